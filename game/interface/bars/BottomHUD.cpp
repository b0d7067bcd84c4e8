/*
 * Switches the gameplay screen between the school, the section heads' panel and the campus map.
 * Each tab handler writes the shared area flags, restyles the three tabs, reorders the two
 * backgrounds and sets the calendars' visibility, so the handlers have to stay in step with one
 * another. Update then runs on those flags: it refreshes the locks of the tabs that are not
 * selected and shows the top background and name only over the school. OnEnable connects the
 * buttons and the school-name event, OnDisable drops them, and Start opens the school's area.
 */
#include "game/interface/bars/BottomHUD.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/camera/CameraController.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/interface/NameChangePopup.h"
#include "game/interface/PopupManager.h"
#include "game/interface/bars/HudTexts.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/sections/SectionHeadManager.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/TeacherProfile.h"

namespace game {

using namespace engine;

namespace {

// The icon's growth ends halfway through its move, as both tweens start together.
constexpr double kIconMoveSeconds = 0.5;
constexpr double kIconScaleSeconds = 0.25;

// Looked up afresh on each call, so no pointer to the roster is kept here that could outlive the
// gameplay screen.
TeacherManager& Roster() {
    auto& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    return Require(screen.teacherManager, "the gameplay screen's TeacherManager");
}

MapManager& Campus() {
    auto& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    return Require(screen.mapManager, "the gameplay screen's MapManager");
}

CameraController& Camera() {
    return Require(Finder::cameraController, "Finder.cameraController");
}

// Stores the connection in the member passed in, because OnDisable needs it to disconnect the
// handler again.
void Connect(Connection& connection, Button* button, const char* name,
             std::function<void()> handler) {
    connection = Require(button, name).onClick.Connect(std::move(handler));
}

void SetShown(SceneObject* object, const char* name, bool shown) {
    Require(object, name).SetActive(shown);
}

}  // namespace

// The handlers capture this, so each connection made here needs its matching Reset in OnDisable.
void BottomHUD::OnEnable() {
    Connect(mainConnection_, mainMenu, "BottomHUD.mainMenu", [this] { OnClickMainBtn(); });
    Connect(sectionConnection_, sectionMenu, "BottomHUD.sectionMenu",
            [this] { OnClickSectionBtn(); });
    Connect(mapConnection_, map, "BottomHUD.map", [this] { OnClickMapBtn(); });
    Connect(recenterConnection_, recenterButton, "BottomHUD.recenterButton",
            [this] { OnClickCameraRecnter(); });
    Connect(nameConnection_, nameChangeBtn, "BottomHUD.nameChangeBtn",
            [this] { OnNameChangeBtnClick(); });
    // The event is shared through bottom_bar_events, so the label can be rewritten by code that
    // holds no pointer to this bar.
    schoolNameConnection_ = updateScoolName.Connect([this] { UpdateScoolName(); });
}

void BottomHUD::OnDisable() {
    mainConnection_.Reset();
    sectionConnection_.Reset();
    mapConnection_.Reset();
    recenterConnection_.Reset();
    nameConnection_.Reset();
    schoolNameConnection_.Reset();
}

// The first area is chosen through the click handler, so the flags, looks, sorting orders and
// calendars are set by the same code as later. The handler's button guard applies here too.
void BottomHUD::Start() {
    OnClickMainBtn();
    UpdateScoolName();
}

// Locks and the top background are polled each frame, not pushed, so a change in enrolment or in
// the area flags shows without an event.
void BottomHUD::Update() {
    UpdateUI();
    ToggleTopBgAndName(isMainGameArea);
}

// Opens the school's area. The camera, the figures and the map are all switched here, the reverse
// of what OnClickMapBtn does.
void BottomHUD::OnClickMainBtn() {
    if (!DBRepo::CanInterectButton()) return;
    // Has to be tested before the flag is set on the next line: it tells a real return to the
    // school from a second tap on the tab already open, which must not restart the floating texts.
    if (!isMainGameArea) RestartFigureFloaters();
    isMainGameArea = true;
    isonMapArea = false;
    isOnSectionArea = false;
    Require(topBgRenderer, "BottomHUD.topBgRenderer").SetEnabled(true);
    Camera().SetToArea(true);
    ActiveLook({mainMenuBG, mainMenuIcon});
    Require(mainGameArea, "BottomHUD.mainGameArea").SetSortingOrder(frontSortingOrder);
    Roster().ActiveObjectParent();
    Campus().DeActiveMap();
    InactiveLook({sectionBG, sectionIcon});
    ShowSectionArea(false);
    InactiveLook({mapBG, mapIcon});
    Require(mapArea, "BottomHUD.mapArea").SetSortingOrder(backSortingOrder);
    ShowCameraControls(true);
    ShowCalendars(1, 0);
    ShowMainGameBlip(false);
}

// Opens the section heads' panel. Unlike the other two handlers it leaves the camera's area, the
// figures and the map's active state as they were, and it puts the school's background in front.
void BottomHUD::OnClickSectionBtn() {
    if (!DBRepo::CanInterectButton()) return;
    // Set only once the guard has let the click through, so a refused tap does not count as one.
    // The main tab does not set it.
    tutorial_flags::userClicked = true;
    isMainGameArea = false;
    isonMapArea = false;
    isOnSectionArea = true;
    Require(topBgRenderer, "BottomHUD.topBgRenderer").SetEnabled(false);
    InactiveLook({mainMenuBG, mainMenuIcon});
    Require(mainGameArea, "BottomHUD.mainGameArea").SetSortingOrder(frontSortingOrder);
    ActiveLook({sectionBG, sectionIcon});
    ShowSectionArea(true);
    InactiveLook({mapBG, mapIcon});
    Require(mapArea, "BottomHUD.mapArea").SetSortingOrder(backSortingOrder);
    ShowCameraControls(false);
    // Runs on each accepted click, including one on the tab that is already open, so Init must
    // bear being repeated.
    Require(Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler").sectionHeadManager,
            "GameplayScreenHandler.sectionHeadManager")
        .Init();
    // The section and map tabs both raise this on each accepted click; the main tab does not.
    TeacherManager::saveCharacterData.Raise();
    ShowCalendars(0, 0);
    ShowSectionHeadBlip(false);
    // The top bar shows the section heads' share at once.
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    // The cash event is not raised along with these two: TopHUD adds the income rate to the stored
    // cash each time it hears that one, so an extra raise would pay an extra share.
    GameplayScreenHandler::OnPrestigeUpdate.Raise();
}

// Opens the campus map. Only two of the three flags are written at the top; isonMapArea keeps its
// old value until the buildings' check further down has read it.
void BottomHUD::OnClickMapBtn() {
    if (!DBRepo::CanInterectButton()) return;
    tutorial_flags::userClicked = true;
    isMainGameArea = false;
    isOnSectionArea = false;
    Camera().SetToArea(false);
    Require(topBgRenderer, "BottomHUD.topBgRenderer").SetEnabled(false);
    InactiveLook({mainMenuBG, mainMenuIcon});
    Require(mainGameArea, "BottomHUD.mainGameArea").SetSortingOrder(backSortingOrder);
    InactiveLook({sectionBG, sectionIcon});
    ShowSectionArea(false);
    ActiveLook({mapBG, mapIcon});
    Require(mapArea, "BottomHUD.mapArea").SetSortingOrder(frontSortingOrder);
    Roster().DeActiveObjectParent();
    Campus().ActiveMap();
    TeacherManager::saveCharacterData.Raise();
    ShowCalendars(0, 1);
    // Restarts the buildings' floating texts only when coming from another area. Setting
    // isonMapArea any earlier would make this test fail every time.
    if (!isonMapArea)
        for (BuildingHandler* building : Campus().BuildingLists())
            if (building) building->ActiveFloatingText();
    isonMapArea = true;
    ShowMapBlip(false);
    // ShowCalendars changes only what is visible; the map's timer gets its start from this event.
    calendar_events::startMapTimer.Raise();
}

// Centres on the first figure in the roster. With an empty roster or a null first entry the camera
// stays where it is.
void BottomHUD::OnClickCameraRecnter() {
    const auto& figures = Roster().TeacherObjects();
    if (figures.empty() || !figures.front()) return;
    Camera().FocusOnMainTeacher(figures.front()->Owner().Position());
}

void BottomHUD::OnNameChangeBtnClick() {
    // Not held by the tutorials' button switch. The calendar holds only while the popup
    // is really open.
    auto* popup =
        dynamic_cast<NameChangePopup*>(Require(Finder::popupManager, "Finder.popupManager")
                                           .ShowPopup(PopupType::nameChangePopup, true));
    // The cast gives null both when no popup came back and when it is of another type; either way
    // the calendar is not paused.
    if (!popup) return;
    popup->Init();
    calendar_events::pauseDateTimer.Raise();
}

// The selected tab is skipped because RefreshLock would replace its active background with the
// inactive one on the next frame. The enrolment is read once, so both tabs are judged by the same
// number.
void BottomHUD::UpdateUI() {
    const double enroll = DBRepo::GetEnroll();
    if (!isonMapArea) RefreshMapLock(enroll);
    if (!isOnSectionArea) RefreshSectionLock(enroll);
}

// An empty stored name is replaced by the default in the store, but the label is still made from
// the empty copy. SchoolNameLabel falls back to the same default, so both agree: "My" is stored
// and "My School" is shown.
void BottomHUD::UpdateScoolName() {
    const std::string stored = DBRepo::GetSchoolName();
    if (stored.empty()) DBRepo::SetSchoolName(kDefaultSchoolName);
    Require(schoolNameText, "BottomHUD.schoolNameText").SetText(SchoolNameLabel(stored));
}

// In this bar the tab handlers only clear the blips, each its own when its area opens.
void BottomHUD::ShowSectionHeadBlip(bool flag) {
    SetShown(sectionHeadBlip, "BottomHUD.sectionHeadBlip", flag);
}
void BottomHUD::ShowMainGameBlip(bool flag) {
    SetShown(mainBlip, "BottomHUD.mainBlip", flag);
}
void BottomHUD::ShowMapBlip(bool flag) {
    SetShown(mapBlip, "BottomHUD.mapBlip", flag);
}

// Update calls this every frame with isMainGameArea, so a different value set by another caller
// lasts only until the next frame.
void BottomHUD::ToggleTopBgAndName(bool flag) {
    SetShown(topBG, "BottomHUD.topBG", flag);
    SetShown(nameObj, "BottomHUD.nameObj", flag);
}

// Marks a tab as selected: the icon rises to 90 and grows to 1.3 times its size. The tweens run to
// fixed targets, so selecting the same tab twice does not add up.
void BottomHUD::ActiveLook(Tab tab) {
    Require(tab.background, "BottomHUD: a tab's background").SetSprite(BUD_ActiveSprite);
    SceneObject* icon = &Require(tab.icon, "BottomHUD: a tab's icon").Owner();
    TweenLocalY(icon, kActiveIconY, kIconMoveSeconds);
    TweenScale(icon, kActiveIconScale, kIconScaleSeconds);
}

// Gives the plain inactive background even to a locked tab. For the section and map tabs the next
// Update puts the locked sprite back through RefreshLock, since their area flags are false by
// then.
void BottomHUD::InactiveLook(Tab tab) {
    Require(tab.background, "BottomHUD: a tab's background").SetSprite(BUD_InActiveSprite);
    SceneObject* icon = &Require(tab.icon, "BottomHUD: a tab's icon").Owner();
    TweenLocalY(icon, kInactiveIconY, kIconMoveSeconds);
    TweenScale(icon, 1.f, kIconScaleSeconds);
}

// The comparison is strict: without the flag, an enrolment of exactly 25000 keeps the map locked
// and 25001 opens it. With the flag set the tab is open at any enrolment.
void BottomHUD::RefreshMapLock(double enroll) {
    RefreshLock(map, {mapBG, mapIcon},
                IsTabUnlocked(PrefsData::IsMapOnBoarding.Get(), enroll, kMapUnlockEnroll),
                mapLockedTag, mapUnlockAtText, kMapUnlockEnroll, map_UnlockedSprite,
                map_LockedSprite);
}

// Same rule with 10000 as the limit. Without the flag the lock follows the current enrolment, so
// it returns if the number falls back.
void BottomHUD::RefreshSectionLock(double enroll) {
    RefreshLock(sectionMenu, {sectionBG, sectionIcon},
                IsTabUnlocked(PrefsData::IsSectionHead.Get(), enroll, kSectionUnlockEnroll),
                sectionLockedTag, sectionUnlockAtText, kSectionUnlockEnroll,
                sectionMenu_UnlockedSprite, sectionMenu_LockedSprite);
}

// Writes the whole look of an unselected tab from one lock state, so the tag, the button and both
// sprites cannot disagree. It leaves the icon's height and scale to the tweens.
void BottomHUD::RefreshLock(Button* button, Tab tab, bool unlocked, SceneObject* tag,
                            Text* unlockAt, double threshold, const SpriteRef& unlockedIcon,
                            const SpriteRef& lockedIcon) {
    Require(tag, "BottomHUD: a tab's lock tag").SetActive(!unlocked);
    Require(button, "BottomHUD: a tab's button").SetInteractable(unlocked);
    Require(tab.background, "BottomHUD: a tab's background")
        .SetSprite(unlocked ? BUD_InActiveSprite : BUD_LockedSprite);
    Require(tab.icon, "BottomHUD: a tab's icon").SetSprite(unlocked ? unlockedIcon : lockedIcon);
    if (!unlocked)
        Require(unlockAt, "BottomHUD: a tab's unlock text")
            .SetText(Utils::FormatNumberWithSuffix(threshold));
}

// The panel is hidden by alpha and not deactivated, so its raycasts must be switched off as well,
// or the invisible panel would go on catching taps. A scene without the panel is accepted.
void BottomHUD::ShowSectionArea(bool shown) {
    if (!sectionArea) return;
    sectionArea->SetAlpha(shown ? 1.f : 0.f);
    sectionArea->SetBlocksRaycasts(shown);
}

// Takes alphas, 1 for shown and 0 for hidden, and neither starts nor stops a timer. The school's
// display is required, the map's is optional.
void BottomHUD::ShowCalendars(float school, float campus) {
    Require(mainGameTimerCanvasGroup, "BottomHUD.mainGameTimerCanvasGroup").SetAlpha(school);
    if (mapGameTimerCanvasGroup) mapGameTimerCanvasGroup->SetAlpha(campus);
}

void BottomHUD::ShowCameraControls(bool shown) {
    SetShown(zoomObject, "BottomHUD.zoomObject", shown);
    SetShown(recenterObject, "BottomHUD.recenterObject", shown);
}

// Entries may be null and are skipped.
void BottomHUD::RestartFigureFloaters() {
    for (TeacherProfile* figure : Roster().TeacherObjects())
        if (figure) figure->ActiveFloatingText();
}

// Each scene pointer and sprite in the header has its line here, the optional ones included; a new
// one needs a line too. Sprites are held in a SpriteRef, hence get().
void BottomHUD::DeclareReferences(ReferenceList& list) const {
    list.Add("mainGameArea", mainGameArea);
    list.Add("mapArea", mapArea);
    list.Add("topBgRenderer", topBgRenderer);
    list.Add("topBG", topBG);
    list.Add("nameObj", nameObj);
    list.Add("sectionArea", sectionArea);
    list.Add("mainGameTimerCanvasGroup", mainGameTimerCanvasGroup);
    list.Add("mapGameTimerCanvasGroup", mapGameTimerCanvasGroup);
    list.Add("zoomObject", zoomObject);
    list.Add("recenterObject", recenterObject);
    list.Add("recenterButton", recenterButton);
    list.Add("mainMenu", mainMenu);
    list.Add("mainMenuBG", mainMenuBG);
    list.Add("mainMenuIcon", mainMenuIcon);
    list.Add("sectionMenu", sectionMenu);
    list.Add("sectionBG", sectionBG);
    list.Add("sectionIcon", sectionIcon);
    list.Add("map", map);
    list.Add("mapBG", mapBG);
    list.Add("mapIcon", mapIcon);
    list.Add("BUD_ActiveSprite", BUD_ActiveSprite.get());
    list.Add("BUD_InActiveSprite", BUD_InActiveSprite.get());
    list.Add("BUD_LockedSprite", BUD_LockedSprite.get());
    list.Add("sectionMenu_UnlockedSprite", sectionMenu_UnlockedSprite.get());
    list.Add("sectionMenu_LockedSprite", sectionMenu_LockedSprite.get());
    list.Add("map_UnlockedSprite", map_UnlockedSprite.get());
    list.Add("map_LockedSprite", map_LockedSprite.get());
    list.Add("mapLockedTag", mapLockedTag);
    list.Add("mapUnlockAtText", mapUnlockAtText);
    list.Add("sectionLockedTag", sectionLockedTag);
    list.Add("sectionUnlockAtText", sectionUnlockAtText);
    list.Add("mainBlip", mainBlip);
    list.Add("sectionHeadBlip", sectionHeadBlip);
    list.Add("mapBlip", mapBlip);
    list.Add("schoolNameText", schoolNameText);
    list.Add("nameChangeBtn", nameChangeBtn);
}

}  // namespace game
