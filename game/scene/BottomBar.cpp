/*
 * Assembles the gameplay screen's tab bar and fills in the BottomHUD that runs it. BuildBottomBar
 * makes the canvas and the bar, loads the tab art into the HUD, builds three tabs from that art,
 * then hands the HUD their parts along with the areas it switches. Those areas are looked up by
 * name or taken from the camera and the top bar, so they have to be built first.
 */
#include "game/scene/BottomBar.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/SpriteLoader.h"
#include "engine/world/SpriteRenderer.h"
#include "game/camera/CameraController.h"
#include "game/campus/MapTimeManager.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/Style.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/scene/Art.h"
#include "game/scene/CalendarPill.h"
#include "game/scene/CampusMap.h"
#include "game/scene/SectionArea.h"
#include "game/scene/TopBar.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"

namespace game {

using namespace engine;

namespace {

// Above the world, the camera's controls and the calendar; under the popups.
constexpr int kBottomBarCanvasOrder = 7;
constexpr float kBarHeight = 210;
constexpr float kTabWidth = 336;
constexpr float kTabHeight = 186;
constexpr float kIconSize = 100;
// Measured from the tab's middle: the 40-unit label spans -84 to -44, and the tab's lower edge is
// at -93.
constexpr float kLabelY = -64;
// The grounds stay under everything drawn on them, the shown one in front.
constexpr int kFrontGroundOrder = -100;
constexpr int kBackGroundOrder = -101;

// The 44-pixel border keeps the corners unstretched at the tab's drawn size; the active, inactive
// and locked grounds share it.
SpriteRef TabSprite(const char* file) {
    SpriteOptions o;
    o.border = {44, 44, 44, 44};
    return LoadSprite(file, o);
}

// What BuildTab hands back for the HUD. The pointers only refer to parts of the scene; lockTag and
// unlockAt stay null for a tab built without a lock.
struct TabParts {
    Button* button;
    Image* background;
    Image* icon;
    SceneObject* blip;
    SceneObject* lockTag = nullptr;
    Text* unlockAt = nullptr;
};

// A red dot with a white rim at the icon's upper right; it rides with the icon.
SceneObject& BuildBlip(SceneObject& icon) {
    Image& rim = CreateImage(icon, "Blip", Color::White(), LoadSprite("art/ui/disc.svg"));
    rim.SetRaycastTarget(false);
    RectTransform::Of(rim.Owner()).Place({1, 1}, {36, 36}, {-12, -12});
    Image& dot =
        CreateImage(rim.Owner(), "Dot", style::negativeColor, LoadSprite("art/ui/disc.svg"));
    dot.SetRaycastTarget(false);
    // Five units in on every side, the 36-unit rim leaves a dot 26 across.
    RectTransform::Of(dot.Owner()).Stretch(5, 5, 5, 5);
    // Starts hidden; switching the rim off hides the dot too, as its child.
    rim.Owner().SetActive(false);
    return rim.Owner();
}

// "10K" with a padlock, on a dark pill at the icon's lower right.
void BuildLockTag(SceneObject& tab, TabParts& out) {
    Image& tag = CreateImage(tab, "LockTag", Color::White());
    art::PillImage(tag, style::textColor, 46);
    tag.SetRaycastTarget(false);
    // The tag spans x -9 to 109 and y -25 to 21 around the tab's middle, so it reaches well past
    // the 100-unit icon's right edge at 50.
    RectTransform::Of(tag.Owner()).Place({0.5f, 0.5f}, {118, 46}, {50, -2});
    Image& lock = CreateImage(tag.Owner(), "Lock", Color::White(), LoadSprite("art/ui/lock.svg"));
    lock.SetRaycastTarget(false);
    RectTransform::Of(lock.Owner()).Place({0, 0.5f}, {28, 28}, {24, 1});
    Text& at = CreateText(tag.Owner(), "UnlockAt", "");
    style::Apply(at, style::smallText.Sized(27).Colored(Color::White()));
    at.SetWeight(FontWeight::Black);
    at.SetAlignment(HAlign::Center, VAlign::Middle);
    at.SetWrap(false);
    at.SetRaycastTarget(false);
    // The padlock ends at 24 + 14 = 38, where the text begins; with 8 kept free at the right, 72
    // of the 118 units are left for it.
    RectTransform::Of(at.Owner()).Stretch(38, 0, 8, 0);
    out.lockTag = &tag.Owner();
    out.unlockAt = &at;
}

// anchorX is the tab's centre as a share of the bar's width. CreateButton supplies the button,
// face and label, which are restyled here before the icon, the blip and, if lockable, the lock tag
// are added.
TabParts BuildTab(SceneObject& bar, const char* name, const char* label, float anchorX,
                  const char* iconFile, const SpriteRef& background, bool lockable) {
    ButtonParts parts = CreateButton(bar, name, label, Color::White());
    RectTransform::Of(parts.button->Owner()).Place({anchorX, 0.5f}, {kTabWidth, kTabHeight});
    parts.face->SetSprite(background);
    parts.face->SetType(ImageType::Sliced);
    // A locked tab keeps its own grey look instead of fading out.
    ColorBlock colors;
    colors.disabled = Color(1, 1, 1, 1);
    parts.button->SetColors(colors);

    Text& text = *parts.label;
    style::Apply(text, style::smallText.Sized(28));
    text.SetWeight(FontWeight::Bold);
    text.SetAlignment(HAlign::Center, VAlign::Middle);
    text.SetWrap(false);
    RectTransform::Of(text.Owner()).Place({0.5f, 0.5f}, {kTabWidth - 20, 40}, {0, kLabelY});

    Image& icon = CreateImage(parts.button->Owner(), "Icon", Color::White(), LoadSprite(iconFile));
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    RectTransform::Of(icon.Owner())
        .Place({0.5f, 0.5f}, {kIconSize, kIconSize}, {0, BottomHUD::kInactiveIconY});

    TabParts out{parts.button, parts.face, &icon, &BuildBlip(icon.Owner())};
    if (lockable) BuildLockTag(parts.button->Owner(), out);
    return out;
}

}  // namespace

// A second call would add another canvas, HUD and set of CanvasGroups, so call it once per screen.
BottomHUD& BuildBottomBar(GameplayScreenHandler& gameplayScreen, CameraController& camera,
                          const TopBarParts& topBar) {
    SceneObject& screen = gameplayScreen.Owner();
    Canvas& canvas = CreateCanvas(screen.GetRuntime(), "BottomBar", &screen);
    canvas.SetSortingOrder(kBottomBarCanvasOrder);
    canvas.Owner().AddComponent<CanvasHandler>();  // tablets scale by height
    auto& hud = canvas.Owner().AddComponent<BottomHUD>();

    // The bar's lower corners reach past the screen's bottom edge, so only the upper ones round.
    Image& bar = CreateImage(canvas.Owner(), "Bar", style::panelColor, art::Panel());
    bar.SetType(ImageType::Sliced);
    RectTransform& rect = RectTransform::Of(bar.Owner());
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    // 270 tall and lowered by 60, the bar shows its upper 210 units.
    rect.SetSizeDelta({0, kBarHeight + 60});
    rect.SetAnchoredPosition({0, -60});
    // A negative distance casts the shadow upward, over the world above the bar.
    art::DropShadow(bar.Owner(), -8);
    // The tabs hang on their own 210-unit strip rather than on the bar, whose middle is at 75
    // instead of 105; anchored to the bar they would sit 30 units lower.
    SceneObject& tabs = CreateUiObject(canvas.Owner(), "Tabs");
    RectTransform& tabsRect = RectTransform::Of(tabs);
    tabsRect.SetAnchors({0, 0}, {1, 0});
    tabsRect.SetPivot({0.5f, 0});
    tabsRect.SetSizeDelta({0, kBarHeight});

    // Loaded before the tabs are built, because BuildTab takes its first ground from these fields.
    hud.BUD_ActiveSprite = TabSprite("art/ui/tab_active.svg");
    hud.BUD_InActiveSprite = TabSprite("art/ui/tab_inactive.svg");
    hud.BUD_LockedSprite = TabSprite("art/ui/tab_locked.svg");
    hud.sectionMenu_UnlockedSprite = LoadSprite("art/ui/tab_sections.svg");
    hud.sectionMenu_LockedSprite = LoadSprite("art/ui/tab_sections_locked.svg");
    hud.map_UnlockedSprite = LoadSprite("art/ui/tab_campus.svg");
    hud.map_LockedSprite = LoadSprite("art/ui/tab_campus_locked.svg");

    // Centres at 1/6, 1/2 and 5/6 put each tab in the middle of a third of the bar: on a width of
    // 1080 units a third is 360, leaving 24 between tabs. School starts with the active ground,
    // the other two with the locked one.
    const TabParts school = BuildTab(tabs, "SchoolTab", "School", 1 / 6.f, "art/ui/tab_school.svg",
                                     hud.BUD_ActiveSprite, false);
    const TabParts sections =
        BuildTab(tabs, "SectionTab", "Section heads", 0.5f, "art/ui/tab_sections_locked.svg",
                 hud.BUD_LockedSprite, true);
    const TabParts campus = BuildTab(tabs, "CampusTab", "Campus", 5 / 6.f,
                                     "art/ui/tab_campus_locked.svg", hud.BUD_LockedSprite, true);
    hud.mainMenu = school.button;
    hud.mainMenuBG = school.background;
    hud.mainMenuIcon = school.icon;
    hud.mainBlip = school.blip;
    hud.sectionMenu = sections.button;
    hud.sectionBG = sections.background;
    hud.sectionIcon = sections.icon;
    hud.sectionHeadBlip = sections.blip;
    hud.sectionLockedTag = sections.lockTag;
    hud.sectionUnlockAtText = sections.unlockAt;
    hud.map = campus.button;
    hud.mapBG = campus.background;
    hud.mapIcon = campus.icon;
    hud.mapBlip = campus.blip;
    hud.mapLockedTag = campus.lockTag;
    hud.mapUnlockAtText = campus.unlockAt;

    hud.mainGameArea =
        Require(gameplayScreen.gameAreaObj, "gameAreaObj").GetComponent<SpriteRenderer>();
    // Set by BuildCameraRig; null when the campus ground was not found there.
    hud.mapArea = camera.mapSpriteRenderer;
    hud.frontSortingOrder = kFrontGroundOrder;
    hud.backSortingOrder = kBackGroundOrder;
    hud.topBgRenderer = topBar.shade;
    hud.topBG = topBar.shade ? &topBar.shade->Owner() : nullptr;
    hud.nameObj = topBar.namePill;
    hud.schoolNameText = topBar.schoolName;
    hud.nameChangeBtn = topBar.rename;

    if (SceneObject* sectionArea = screen.Find(kSectionAreaName))
        hud.sectionArea = sectionArea->GetComponent<CanvasGroup>();
    // The school calendar's display fades with its canvas.
    if (SceneObject* display = screen.Find(kCalendarCanvasName))
        hud.mainGameTimerCanvasGroup = &display->AddComponent<CanvasGroup>();
    if (SceneObject* display = screen.Find(kMapCalendarCanvasName))
        hud.mapGameTimerCanvasGroup = &display->AddComponent<CanvasGroup>();
    // The map clock is given the HUD's own CanvasGroup, so both act on the same fade.
    if (hud.mapGameTimerCanvasGroup)
        if (auto* clock = screen.GetComponent<MapTimeManager>()) clock->display = hud.mapGameTimerCanvasGroup;
    // These paths must match the names given in BuildCameraRig; renaming an object there would
    // leave its field null here.
    hud.zoomObject = screen.Find("CameraControls/ZoomControls");
    hud.recenterObject = screen.Find("CameraControls/RecenterButton");
    hud.recenterButton = hud.recenterObject ? hud.recenterObject->GetComponent<Button>() : nullptr;
    return hud;
}

}  // namespace game
