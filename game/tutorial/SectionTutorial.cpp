// The section-head lesson, once the enrolment first reaches 10000: an alert, the arrow at
// the section tab, then the area's slot, its add button and the picker uncovered one
// after another while the game's own buttons are held.
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/sections/TeacherSelection.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/tutorial/LessonSteps.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using namespace engine;
using namespace lesson_steps;

namespace {

const std::string kSectionAlertText =
    "The enrollments in your school have increased it is now time to hire a section head";
const std::string kNewHeadText = "Reach the student enrollment target to unlock new sections.";
constexpr float kNewHeadY = -50;

constexpr double kTextPanelGrow = 0.5;

SectionHeadManager* Heads() {
    auto* screen = Finder::gameplayScreenHandler;
    return screen ? screen->sectionHeadManager : nullptr;
}

// The lesson's slot is the first section's, the one that opens first.
bool FirstSlotOffersAdd() {
    SectionHeadManager* heads = Heads();
    SectionHead* slot = heads && !heads->sectionHeads.empty() ? heads->sectionHeads.front() : nullptr;
    return slot && slot->addPanel && slot->addPanel->ActiveInHierarchy() && slot->addButton &&
           slot->addButton->IsInteractable();
}

bool PickerOffersSomeone() {
    SectionHeadManager* heads = Heads();
    TeacherSelectPopup* picker = heads ? heads->TeacherSelectPopup() : nullptr;
    if (!picker || !picker->Owner().ActiveInHierarchy()) return false;
    for (TeacherSelection* row : picker->pool)
        if (row && row->Owner().ActiveInHierarchy()) return true;
    return false;
}
constexpr double kGrow = 0.8;
constexpr double kSettle = 0.9;

}  // namespace

void TutorialManager::ShowSectionTutorial() { StartRoutine(SectionTutorial()); }

Routine TutorialManager::SectionTutorial() {
    sectionLessonRunning_ = true;
    co_await Until(NothingOpen);

    PauseCalendar();
    ShowAlert(kSectionAlertText);
    // Unlocks the section tab whatever the enrolment, before the arrow points at it.
    PrefsData::IsSectionHead.Set(true);
    co_await WaitForUserClick();
    co_await Until(NothingOpen);

    ToggleTutorialMode(true, sectionButtonObj);
    SetDrag(false);
    userClicked = false;
    Button& next = Require(sectionContinueButton, "TutorialManager.sectionContinueButton");
    next.onClick.AddListener([] { userClicked = true; });
    PauseCalendar();
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(true);
    Require(sectionPopup, "TutorialManager.sectionPopup").SetActive(true);
    Grow(textPanel, "TutorialManager.textPanel", kTextPanelGrow);
    Bob(arrow, "TutorialManager.arrow");
    co_await WaitForUserClick();  // the section tab

    ToggleTutorialMode(false, sectionButtonObj);
    SwitchOff(textPanel, "TutorialManager.textPanel");
    SwitchOff(arrow, "TutorialManager.arrow");
    KillTweens(arrow);
    DBRepo::SetCanInterectButton(false);
    Grow(sectionMask, "TutorialManager.sectionMask", kGrow);
    co_await Wait(kSettle);

    Grow(textPanel2, "TutorialManager.textPanel2", kGrow);
    co_await Wait(kSettle);

    Grow(&next.Owner(), "TutorialManager.sectionContinueButton", kGrow);
    co_await WaitForUserClick();  // the continue button

    OverlayBlocks(blackOverlay, true);
    next.onClick.RemoveAllListeners();
    SwitchOff(sectionMask, "TutorialManager.sectionMask");
    SwitchOff(textPanel2, "TutorialManager.textPanel2");
    SwitchOff(sectionPopup, "TutorialManager.sectionPopup");
    // An outcome answered while the alert was up can take the enrolment back under the
    // slot's mark: with no add button to press (or nobody in the picker) the lesson lets
    // the player go, rather than hold every button for a press that cannot come.
    if (FirstSlotOffersAdd()) {
        Grow(sectionAddMask, "TutorialManager.sectionAddMask", kGrow);
        co_await Wait(kSettle);

        OverlayBlocks(blackOverlay, false);
        co_await WaitForUserClick();  // the slot's add button opens the picker

        OverlayBlocks(blackOverlay, true);
        Shrink(sectionAddMask, "TutorialManager.sectionAddMask");
        if (PickerOffersSomeone()) {
            Grow(sectionChooseMask, "TutorialManager.sectionChooseMask", kGrow);
            co_await Wait(kSettle);

            OverlayBlocks(blackOverlay, false);
            co_await WaitForUserClick();  // a teacher chosen in the picker

            OverlayBlocks(blackOverlay, true);
            Shrink(sectionChooseMask, "TutorialManager.sectionChooseMask");
            ShowTutorialBoxWithButton(sectionNewHeadMask, kNewHeadText, kNewHeadY);
            co_await WaitForUserClick();
            SwitchOff(tutorialBoxPopup, "TutorialManager.tutorialBoxPopup");
        }
    }

    Shrink(sectionNewHeadMask, "TutorialManager.sectionNewHeadMask");
    StartCalendar();
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(false);
    SetDrag(true);
    DBRepo::SetCanInterectButton(true);
    sectionLessonRunning_ = false;
}

}  // namespace game
