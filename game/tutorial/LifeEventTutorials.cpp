// The lessons of a new player's first life event (its question, its answer, its end) and
// the box that announces each new grade.
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Require.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using namespace engine;

namespace {

const std::string kQuestionText = "Oh seems like a teacher has a problem.";
const std::string kAnswerText =
    "The teacher's IQ, Reputation, and Skill, will be impacted by your decision.";
const std::string kNewGradeText = "Congratulations you have unlocked a new grade";
// Height of the text box for each lesson, handed to the box together with its mask and text.
constexpr float kQuestionY = -150;
constexpr float kAnswerY = -420;
constexpr float kEndY = 0;
constexpr float kNewGradeY = -250;

}  // namespace

// Starts the lesson and returns without waiting for the click, so code after the call must not
// assume the lesson is over. The three methods below work the same way.
void TutorialManager::ShowQnATutorial() {
    StartRoutine(QnATutorial());
}

void TutorialManager::ShowResultTutorial() {
    StartRoutine(ResultTutorial());
}

void TutorialManager::ShowEndQnATutorial() {
    StartRoutine(EndQnATutorial());
}

void TutorialManager::ShowNewGradePopup() {
    StartRoutine(NewGradeTutorial());
}

// Leaves the calendar alone, unlike the other lessons here. Dragging is off until the click, so a
// routine stopped while waiting would leave it off.
Routine TutorialManager::QnATutorial() {
    SetDrag(false);
    // Checked once here; the lines after the wait use the pointer directly.
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(true);
    ShowTutorialBoxWithButton(qnaMask, kQuestionText, kQuestionY);
    co_await WaitForUserClick();
    qnaMask->SetActive(false);
    TutorialCanvas->SetActive(false);
    tutorialBoxPopup->SetActive(false);
    SetDrag(true);
}

// Pauses the calendar and does not start it again: time stands still after this lesson until
// something else, such as EndQnATutorial, starts it.
Routine TutorialManager::ResultTutorial() {
    SetDrag(false);
    PauseCalendar();
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(true);
    ShowTutorialBoxWithButton(restultMask, kAnswerText, kAnswerY);
    co_await WaitForUserClick();
    restultMask->SetActive(false);
    tutorialBoxPopup->SetActive(false);
    TutorialCanvas->SetActive(false);
    SetDrag(true);
}

// Closes the life event lessons and sets the calendar going again.
Routine TutorialManager::EndQnATutorial() {
    SetDrag(false);
    PauseCalendar();
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(true);
    ShowBigTutorialBoxWithButton(qnaMask, kFirstEventEndText, kEndY);
    co_await WaitForUserClick();
    TutorialCanvas->SetActive(false);
    // This lesson uses the big box, which is a separate object from the one the other lessons put
    // away.
    bigTutorialBoxPopup->SetActive(false);
    StartCalendar();
    SetDrag(true);
}

Routine TutorialManager::NewGradeTutorial() {
    SetDrag(false);
    PauseCalendar();
    ShowTutorialBoxWithButton(gradeUolockMask, kNewGradeText, kNewGradeY);
    co_await WaitForUserClick();
    tutorialBoxPopup->SetActive(false);
    TutorialCanvas->SetActive(false);
    // Hidden by scale rather than switched off, so the mask stays active and has to be scaled up
    // to be seen again.
    gradeUolockMask->SetLocalScale(0);
    // The announcement can end while a popup is open; the calendar then stays paused here.
    if (PopupManager::PupupCount == 0) StartCalendar();
    SetDrag(true);
    // Cleared last, so the flag drops only after the box is gone and dragging is back.
    isShowingGrade = false;
}

}  // namespace game
