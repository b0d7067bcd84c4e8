// The campus lesson, once the enrolment first reaches 25000: an alert, the arrow at the
// map tab, then the cafeteria bought, its builder hired and its construction watched,
// while the game's own buttons are held.
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/camera/CameraController.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapTimeManager.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/tutorial/LessonSteps.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using namespace engine;
using namespace lesson_steps;

namespace {

const std::string kMapAlertText =
    "Students lack healthy meals. Add a cafeteria to improve nutrition and focus.";
const std::string kBuildMoreText = "Build more facilities for the school to earn more.";
constexpr float kBuildMoreY = -180;

constexpr double kGrow = 0.8;
constexpr double kQuickGrow = 0.3;
constexpr double kSettle = 0.9;
constexpr double kShortSettle = 0.8;

// The map's clock stands still while the lesson has the screen: a building event would
// open under the overlay, where the player cannot answer it, and could cover the very
// button the lesson waits for. The map tab, the builder's hire and the end of the build
// each start it again, so it is held after each of them.
void HoldMapClock() { MapTimeManager::pauseMapTimer.Raise(); }

bool ForSale(SceneObject* place) {
    auto* building = place ? place->GetComponent<BuildingHandler>() : nullptr;
    return building && building->buildingData && !building->buildingData->isBought && building->buyBtn &&
           building->buyBtn->IsInteractable();
}

void CentreOn(SceneObject* place, const char* name) {
    Require(Finder::cameraController, "Finder.cameraController")
        .FocusOnMainTeacher(Require(place, name).Position());
}

}  // namespace

void TutorialManager::ShowMapTutorial() { StartRoutine(MapTutorial()); }

Routine TutorialManager::MapTutorial() {
    // Never over the new-grade box, nor over a section-head lesson still waiting for the player.
    co_await Until([this] { return !isShowingGrade && !sectionLessonRunning_; });

    ShowAlert(kMapAlertText);
    co_await WaitForUserClick();
    co_await Until(NothingOpen);

    // The tab itself stays locked while the enrolment is at the threshold: the press
    // waited for comes once it has grown past it.
    ToggleTutorialMode(true, mapButtonObj);
    SetDrag(false);
    PauseCalendar();
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(true);
    Require(mapPopup, "TutorialManager.mapPopup").SetActive(true);
    Require(mapArrow, "TutorialManager.mapArrow").SetActive(true);
    Grow(mapTextPanel, "TutorialManager.mapTextPanel", kGrow);
    Bob(mapArrow, "TutorialManager.mapArrow");
    co_await WaitForUserClick();  // the map tab

    HoldMapClock();
    ToggleTutorialMode(false, mapButtonObj);
    SwitchOff(mapTextPanel, "TutorialManager.mapTextPanel");
    SwitchOff(mapArrow, "TutorialManager.mapArrow");
    KillTweens(mapArrow);
    DBRepo::SetCanInterectButton(false);
    co_await Wait(0.1);

    StartCalendar();
    OverlayBlocks(blackOverlay, true);
    CentreOn(cafeteriaTransform, "TutorialManager.cafeteriaTransform");
    SetDrag(false);
    co_await Wait(kShortSettle);

    Grow(cafeMask, "TutorialManager.cafeMask", kGrow);
    co_await Wait(kShortSettle);

    SetDrag(false);
    Grow(teacherSelectPopup, "TutorialManager.teacherSelectPopup", kGrow);
    co_await Wait(kSettle);

    // A school without the cafeteria's price in hand cannot press its buy button: the
    // lesson lets the player go rather than hold every button for a press that cannot come.
    if (!ForSale(cafeteriaTransform)) {
        Shrink(teacherSelectPopup, "TutorialManager.teacherSelectPopup");
        SwitchOff(cafeMask, "TutorialManager.cafeMask");
    } else {
        OverlayBlocks(blackOverlay, false);
        co_await WaitForUserClick();  // the cafeteria's buy button opens the builder choice

        SetDrag(false);
        Shrink(teacherSelectPopup, "TutorialManager.teacherSelectPopup");
        OverlayBlocks(blackOverlay, true);
        SwitchOff(cafeMask, "TutorialManager.cafeMask");
        co_await Wait(kShortSettle);

        Grow(cafeTeacherChooseMask, "TutorialManager.cafeTeacherChooseMask", kGrow);
        co_await Wait(kShortSettle);

        Grow(upgradePopup, "TutorialManager.upgradePopup", kGrow);
        co_await Wait(kSettle);

        OverlayBlocks(blackOverlay, false);
        co_await WaitForUserClick();  // a builder hired: the construction starts

        HoldMapClock();
        Shrink(cafeTeacherChooseMask, "TutorialManager.cafeTeacherChooseMask");
        Shrink(upgradePopup, "TutorialManager.upgradePopup");
        OverlayBlocks(blackOverlay, true);
        Grow(cafeBuildMask, "TutorialManager.cafeBuildMask", kQuickGrow);
        co_await Wait(0.4);

        Grow(ChoosePopup, "TutorialManager.ChoosePopup", kQuickGrow);
        Shrink(upgradePopup, "TutorialManager.upgradePopup");
        co_await Wait(kSettle);

        OverlayBlocks(blackOverlay, false);
        SetDrag(false);
        co_await WaitForUserClick();  // the build timer, a second after it ran out

        HoldMapClock();
        Shrink(cafeBuildMask, "TutorialManager.cafeBuildMask");
        Shrink(ChoosePopup, "TutorialManager.ChoosePopup");
        OverlayBlocks(blackOverlay, true);
        co_await Wait(kShortSettle);

        CentreOn(playgroundTransform, "TutorialManager.playgroundTransform");
        co_await Wait(kShortSettle);

        SetDrag(false);
        ShowTutorialBoxWithButton(buildMorePopup, kBuildMoreText, kBuildMoreY);
        co_await WaitForTimeOrClick();
    }

    SetDrag(true);
    Shrink(buildMorePopup, "TutorialManager.buildMorePopup");
    SwitchOff(flowMask, "TutorialManager.flowMask");
    SwitchOff(tutorialBoxPopup, "TutorialManager.tutorialBoxPopup");
    PrefsData::IsMapOnBoarding.Set(true);
    DBRepo::SetCanInterectButton(true);
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(false);
    if (PopupManager::PupupCount == 0) MapTimeManager::startMapTimer.Raise();
}

}  // namespace game
