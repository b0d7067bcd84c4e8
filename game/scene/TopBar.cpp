/*
 * Lays out the gameplay screen's top bar and hands its live pieces to TopHUD. BuildTopBar makes a
 * canvas on the screen, then a shade, a notch-adjusted safe area, and inside that the bar, the
 * counters, the settings button, the save notice and the name pill. Pieces that the HUD updates
 * are stored in its fields; the shade and the name pill's parts go back to the caller in
 * TopBarParts. Children count their offsets from the top edge of the strip they sit in, so most
 * positions are negative constants.
 */
#include "game/scene/TopBar.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/NotchDisplayAdjustment.h"
#include "game/interface/Style.h"
#include "game/interface/bars/TopHUD.h"
#include "game/scene/Art.h"
#include "game/shell/GameplayScreenHandler.h"

namespace game {

using namespace engine;

namespace {

// Over the world, under the camera's controls, the calendar, the bottom bar and popups.
constexpr int kTopBarCanvasOrder = 4;
constexpr float kBarHeight = 200;
constexpr float kEdgeInset = 36;
constexpr float kCounterHeight = 84;
constexpr float kCounterTop = 26;
constexpr float kIconSize = 72;
// Comes to 26 + 84 + 6 = 116, so the rates fill 116 to 166 below the top and end 34 above the
// bar's lower edge at 200.
constexpr float kRateTop = kCounterTop + kCounterHeight + 6;
constexpr float kRateHeight = 50;
constexpr float kGearSize = 104;
// Taller than the bar, so that it also lies behind the name pill, which ends at 230 + 96 = 326.
constexpr float kShadeHeight = 380;
constexpr float kAboveTop = 300;
// Leaves 24 between the name pill's lower edge at 326 and the notice. A taller bar or pill needs
// this moved by hand, as it is not derived from them.
constexpr float kNoticeTop = 350;
constexpr float kNoticeWidth = 600;
constexpr float kNoticeHeight = 60;

constexpr float kNamePillTop = kBarHeight + 30;
constexpr float kNamePillHeight = 96;
constexpr float kNamePillWidth = 520;
constexpr float kRenameSize = 76;

// Spans the screen's width, `height` high, its top `top` below the screen's top edge.
void TopStrip(SceneObject& object, float height, float top = 0) {
    RectTransform& rect = RectTransform::Of(object);
    // With the anchors at both upper corners, a width delta of 0 means the parent's full width. A
    // negative top lifts the strip above the parent's edge.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -top});
}

// The object is the chip alone. Its rate text is a sibling under the bar, so hiding or moving the
// chip does not take the rate with it.
struct Counter {
    SceneObject* object;
    Text* value;
};

// A counter chip: the icon at its left end, the amount beside it; the rate under it.
Counter BuildCounter(SceneObject& bar, const char* name, float left, float width, const char* icon,
                     Text** rate) {
    Image& chip = CreateImage(bar, name, Color::White());
    art::PillImage(chip, Color::FromRgb(0xF1F5FA), kCounterHeight);
    chip.SetRaycastTarget(false);
    RectTransform::Of(chip.Owner())
        .Place({0, 1}, {width, kCounterHeight}, {left, -kCounterTop}, {0, 1});

    Image& mark = CreateImage(chip.Owner(), "Icon", Color::White(), LoadSprite(icon));
    mark.SetRaycastTarget(false);
    mark.SetPreserveAspect(true);
    // The centre lies at 6 + 36 = 42, which leaves 6 at the chip's left end, the same as above and
    // below the icon: (84 - 72) / 2.
    RectTransform::Of(mark.Owner())
        .Place({0, 0.5f}, {kIconSize, kIconSize}, {6 + kIconSize / 2, 0});

    Text& value = CreateText(chip.Owner(), "Value", "0");
    style::Apply(value, style::counterText);
    value.SetAlignment(HAlign::Center, VAlign::Middle);
    value.SetWrap(false);
    value.SetRaycastTarget(false);
    // The icon ends 78 from the left and the text starts at 84, so a centred amount cannot run
    // under it unless it is wider than its box.
    RectTransform::Of(value.Owner()).Stretch(kIconSize + 12, 0, 18, 0);

    // A null pointer means that the counter has no rate, as with prestige. Otherwise the new
    // text's address is written straight into the caller's field.
    if (rate) {
        Text& perSec = CreateText(bar, std::string(name) + "Rate", "+0/s");
        style::Apply(perSec, style::smallText.Colored(style::positiveColor));
        perSec.SetWeight(FontWeight::Bold);
        perSec.SetAlignment(HAlign::Center, VAlign::Middle);
        perSec.SetWrap(false);
        perSec.SetRaycastTarget(false);
        // Starts past the icon and ends at the chip's right edge. For cash, with left 36 and width
        // 300, that is 108 to 336.
        RectTransform::Of(perSec.Owner())
            .Place({0, 1}, {width - kIconSize, kRateHeight}, {left + kIconSize, -kRateTop}, {0, 1});
        *rate = &perSec;
    }
    return {&chip.Owner(), &value};
}

// The button is taller than the counters, so its top is raised by half the difference to line up
// the centres: it spans 16 to 120 and a counter 26 to 110, both centred on 68.
Button& BuildSettingsButton(SceneObject& bar) {
    ButtonParts parts = CreateButton(bar, "SettingsButton", "", style::accentColor);
    art::PillImage(*parts.face, style::accentColor, kGearSize);
    parts.label->Owner().SetActive(false);
    RectTransform::Of(parts.button->Owner())
        .Place({1, 1}, {kGearSize, kGearSize},
               {-kEdgeInset, -kCounterTop + (kGearSize - kCounterHeight) / 2}, {1, 1});
    art::DropShadow(parts.button->Owner());
    Image& gear =
        CreateImage(parts.button->Owner(), "Icon", Color::White(), LoadSprite("art/ui/gear.svg"));
    // The icon takes no touches, so a tap on it reaches the button underneath.
    gear.SetRaycastTarget(false);
    RectTransform::Of(gear.Owner()).Place({0.5f, 0.5f}, {64, 64});
    return *parts.button;
}

// "My School" with the pencil that renames it, in a white pill.
void BuildNamePill(SceneObject& canvas, TopBarParts& out) {
    // The caller passes the safe area as canvas, so the pill moves below a notch together with the
    // bar.
    Image& pill = CreateImage(canvas, "SchoolName", Color::White());
    art::PillImage(pill, Color::FromRgb(0xFFFFFF, 0.95f), kNamePillHeight);
    pill.SetRaycastTarget(false);
    RectTransform::Of(pill.Owner())
        .Place({0, 1}, {kNamePillWidth, kNamePillHeight}, {kEdgeInset, -kNamePillTop}, {0, 1});
    art::DropShadow(pill.Owner());

    Text& name = CreateText(pill.Owner(), "NameText", "");
    style::Apply(name, style::counterText.Sized(40));
    name.SetAlignment(HAlign::Center, VAlign::Middle);
    name.SetWrap(false);
    name.SetRaycastTarget(false);
    // Comes to (96 - 76) / 2 = 10, the margin between the button and the pill's edge. The text
    // stops 76 + 20 = 96 from the right, which leaves another 10 before the button.
    const float inset = (kNamePillHeight - kRenameSize) / 2;
    RectTransform::Of(name.Owner()).Stretch(28, 0, kRenameSize + inset * 2, 0);

    ButtonParts rename = CreateButton(pill.Owner(), "RenameButton", "", style::accentColor);
    art::PillImage(*rename.face, style::accentColor, kRenameSize);
    rename.label->Owner().SetActive(false);
    RectTransform::Of(rename.button->Owner())
        .Place({1, 0.5f}, {kRenameSize, kRenameSize}, {-inset - kRenameSize / 2, 0});
    Image& pencil = CreateImage(rename.button->Owner(), "Icon", Color::White(),
                                LoadSprite("art/ui/pencil.svg"));
    pencil.SetRaycastTarget(false);
    RectTransform::Of(pencil.Owner()).Place({0.5f, 0.5f}, {48, 48});

    out.namePill = &pill.Owner();
    out.schoolName = &name;
    out.rename = rename.button;
}

// Under the name and the calendar, in the loss colour; hidden while writes succeed.
SceneObject& BuildSaveNotice(SceneObject& safe) {
    Image& pill = CreateImage(safe, "SaveNotice", Color::White());
    art::PillImage(pill, style::negativeColor, kNoticeHeight);
    pill.SetRaycastTarget(false);
    RectTransform::Of(pill.Owner())
        .Place({0.5f, 1}, {kNoticeWidth, kNoticeHeight}, {0, -kNoticeTop}, {0.5f, 1});
    art::DropShadow(pill.Owner());
    Text& text = CreateText(pill.Owner(), "Text", "Progress can't be saved right now");
    style::Apply(text, style::smallText.Colored(Color::White()));
    text.SetWeight(FontWeight::Bold);
    text.SetAlignment(HAlign::Center, VAlign::Middle);
    text.SetWrap(false);
    text.SetRaycastTarget(false);
    RectTransform::Of(text.Owner()).Stretch(24, 0, 24, 0);
    // Starts hidden; the HUD gets the object in saveNotice and can switch it on.
    pill.Owner().SetActive(false);
    return pill.Owner();
}

}  // namespace

TopBarParts BuildTopBar(GameplayScreenHandler& gameplayScreen) {
    SceneObject& screen = gameplayScreen.Owner();
    Canvas& canvas = CreateCanvas(screen.GetRuntime(), "TopBar", &screen);
    canvas.SetSortingOrder(kTopBarCanvasOrder);
    canvas.Owner().AddComponent<CanvasHandler>();  // tablets scale by height
    auto& hud = canvas.Owner().AddComponent<TopHUD>();
    // Read once while building, so the screen's dateTimeManager has to be set before this call.
    hud.dateTimeManager = gameplayScreen.dateTimeManager;

    // The shade lets the name and the calendar read over the school; the bottom bar
    // hides it outside the school area.
    Image& shade = CreateImage(canvas.Owner(), "TopBackground", Color::White(),
                               LoadSprite("art/ui/top_shade.svg"));
    shade.SetRaycastTarget(false);
    TopStrip(shade.Owner(), kShadeHeight);

    // Everything but the shade moves down below a notch.
    SceneObject& safe = CreateUiObject(canvas.Owner(), "SafeArea");
    TopStrip(safe, kShadeHeight);
    safe.AddComponent<NotchDisplayAdjustment>();
    // The bar's upper corners reach well past the screen's top edge, so only the lower
    // ones round, also when a notch moves it down.
    Image& bar = CreateImage(safe, "Bar", style::panelColor, art::Panel());
    bar.SetType(ImageType::Sliced);
    // The image is 200 + 300 = 500 high and starts 300 above the safe area, so its lower edge
    // still falls at 200.
    TopStrip(bar.Owner(), kBarHeight + kAboveTop, -kAboveTop);
    art::DropShadow(bar.Owner(), 8);
    SceneObject& content = CreateUiObject(safe, "Counters");
    // The counters get a strip of their own at the plain bar height, because the bar's rect starts
    // 300 higher and would shift every offset measured from its top.
    TopStrip(content, kBarHeight);

    const float gap = 22;
    // The chips span 36 to 336, 358 to 648 and 670 to 860. The settings button takes the last 140
    // at the right, so the row needs a canvas at least 1000 wide.
    const float cashWidth = 300, enrollWidth = 290, prestigeWidth = 190;
    float left = kEdgeInset;
    // Passing the addresses of the HUD's rate fields lets BuildCounter set them directly; the
    // remaining pointers are copied over below.
    Counter cash =
        BuildCounter(content, "Cash", left, cashWidth, "art/ui/coin.svg", &hud.perSecCoinText);
    left += cashWidth + gap;
    Counter enroll = BuildCounter(content, "Enroll", left, enrollWidth, "art/ui/students.svg",
                                  &hud.perSecEnrollText);
    left += enrollWidth + gap;
    Counter prestige =
        BuildCounter(content, "Prestige", left, prestigeWidth, "art/ui/star.svg", nullptr);

    hud.cash = cash.object;
    hud.coinText = cash.value;
    hud.enroll = enroll.object;
    hud.enrollText = enroll.value;
    hud.prestige = prestige.object;
    hud.prestigeText = prestige.value;
    hud.settingButton = &BuildSettingsButton(content);
    hud.saveNotice = &BuildSaveNotice(safe);

    TopBarParts out;
    out.hud = &hud;
    out.shade = &shade;
    BuildNamePill(safe, out);
    return out;
}

}  // namespace game
