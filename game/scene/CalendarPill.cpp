/*
 * Builds the school calendar's display and the DateTimeManager behind it. The canvas holds a pill
 * with a start/pause button at the left and the date to its right; the manager sits on the
 * gameplay screen itself and receives pointers to the button, icon and date text. BuildBottomBar
 * later finds the canvas by its name, so the calendar has to be built before the bar.
 */
#include "game/scene/CalendarPill.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/calendar/DateTimeManager.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"

namespace game {

using namespace engine;

namespace {

// Over the world and the camera's controls, under the bars and the popups.
constexpr int kHudCanvasOrder = 6;
constexpr float kTopBarHeight = 200;
constexpr float kPillWidth = 330;
constexpr float kPillHeight = 96;
constexpr float kButtonSize = 76;
constexpr float kEdgeInset = 36;

}  // namespace

DateTimeManager& BuildCalendar(SceneObject& gameplayScreen, const CalendarValues& values) {
    Canvas& canvas = CreateCanvas(gameplayScreen.GetRuntime(), kCalendarCanvasName, &gameplayScreen);
    canvas.SetSortingOrder(kHudCanvasOrder);
    canvas.Owner().AddComponent<CanvasHandler>();  // tablets scale by height, as the bars do

    Image& pill = CreateImage(canvas.Owner(), "CalendarPill", Color::White());
    art::PillImage(pill, Color::FromRgb(0xFFFFFF, 0.95f), kPillHeight);
    pill.SetRaycastTarget(false);
    // Pinned by its upper right corner: the top edge is 200 + 30 = 230 units below the canvas's
    // top, the right edge 36 in.
    RectTransform::Of(pill.Owner())
        .Place({1, 1}, {kPillWidth, kPillHeight}, {-kEdgeInset, -kTopBarHeight - 30}, {1, 1});
    art::DropShadow(pill.Owner());

    ButtonParts button = CreateButton(pill.Owner(), "StartPauseButton", "", style::accentColor);
    art::PillImage(*button.face, style::accentColor, kButtonSize);
    button.label->Owner().SetActive(false);
    // (96 - 76) / 2 = 10, the same gap above, below and left of the button, which puts its centre
    // at x 48.
    const float inset = (kPillHeight - kButtonSize) / 2;
    RectTransform::Of(button.button->Owner())
        .Place({0, 0.5f}, {kButtonSize, kButtonSize}, {inset + kButtonSize / 2, 0});
    Image& icon = CreateImage(button.button->Owner(), "StateIcon", Color::White());
    icon.SetRaycastTarget(false);
    RectTransform::Of(icon.Owner()).Place({0.5f, 0.5f}, {52, 52});

    Text& date = CreateText(pill.Owner(), "DateText", "");
    style::Apply(date, style::counterText.Sized(40));
    date.SetAlignment(HAlign::Center, VAlign::Middle);
    date.SetRaycastTarget(false);
    // Starts at 96, 10 units past the button's right edge at 86, and leaves 214 of the pill's 330
    // for the date.
    RectTransform::Of(date.Owner()).Stretch(inset * 2 + kButtonSize, 0, 20, 0);

    auto& calendar = gameplayScreen.AddComponent<DateTimeManager>();
    calendar.SetValues(values);
    calendar.dateUpdateText = &date;
    calendar.timerStartAndPause = button.button;
    calendar.stateIcon = &icon;
    calendar.playSprite = LoadSprite("art/ui/play.svg");
    calendar.pauseSprite = LoadSprite("art/ui/pause.svg");
    return calendar;
}

}  // namespace game
