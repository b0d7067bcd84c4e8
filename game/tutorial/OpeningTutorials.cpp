// The first lessons of a new school: the welcome over the chart with a teacher's profile,
// then the three resources of the top bar.
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/bars/TopHUD.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/TeacherProfile.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

using namespace engine;

namespace {

constexpr double kSettle = 0.1;
constexpr double kGrow = 0.8;
constexpr double kShrinkButton = 0.2;
constexpr double kFly = 0.8;
constexpr std::size_t kProfiledTeacher = 1;  // the second figure: the first grade's first teacher

const std::string kFlowText =
    "You're the new principal! You currently have two teachers, appearing in hierarchy under "
    "each grade.";
const std::string kProfilerText =
    "Teachers have individual IQ, Reputation, and Skill, which affect the student enrollment "
    "and income per student.";
constexpr float kFlowY = -300;
constexpr float kProfilerY = -310;

// Where an icon lands on the top bar: the counter's own icon, or the counter itself.
SceneObject& Landing(SceneObject* counter, const char* what) {
    SceneObject& chip = Require(counter, what);
    SceneObject* icon = chip.Find("Icon");
    return icon ? *icon : chip;
}

// Takes the text as it stands at the call: a later change of the counter does not reach the copy.
// One label serves both checks, so it names the counter and not which of the two sides was
// missing.
void CopyText(Text* to, const Text* from, const char* what) {
    Require(to, what).SetText(Require(from, what).GetText());
}

}  // namespace

void TutorialManager::ShowMainTutorial() {
    // A school past its first event has had its opening lessons.
    if (PrefsData::TutorialPhase.Get() != 0) return;
    StartRoutine(MainTutorial());
}

// Unlike the main lesson this one has no phase check: it starts whenever it is called, by the end
// of MainTutorial or through its tutorial call.
void TutorialManager::ShowCoreTutorial() {
    StartRoutine(CoreTutorial());
}

// Two boxes, each held until the click flag is set, then the core lesson. It ends with the
// calendar paused, drag off and the canvas on; CoreTutorial is what releases all three.
Routine TutorialManager::MainTutorial() {
    PauseCalendar();
    SetDrag(false);
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(true);
    co_await Wait(kSettle);

    ShowTutorialBoxWithButton(flowMask, kFlowText, kFlowY);
    co_await WaitForUserClick();

    SetDrag(false);
    Require(flowMask, "TutorialManager.flowMask").SetActive(false);
    Require(tutorialBoxPopup, "TutorialManager.tutorialBoxPopup").SetActive(false);
    const GameplayScreenHandler& screen =
        Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    const TeacherManager& roster = Require(screen.teacherManager, "GameplayScreenHandler.teacherManager");
    // Index 1 needs at least two figures: a size of 2 passes, a size of 1 or 0 opens no profile,
    // and the box below is shown all the same.
    if (roster.TeacherObjects().size() > kProfiledTeacher)
        Require(roster.TeacherObjects()[kProfiledTeacher], "the second teacher figure").OnTapInterection();
    ShowTutorialBoxWithButton(profilerMask, kProfilerText, kProfilerY);
    co_await WaitForUserClick();

    // The popup is held weakly and may be absent, as when no figure was tapped above; then there
    // is nothing to close.
    if (TeacherProfilePopup* popup = profilePopup.Get()) popup->OnClickOnCloseBtn();
    // Raised again after the close, so that the core lesson begins with the calendar held whatever
    // closing the profile did to it.
    PauseCalendar();
    // Needs no check of its own: ShowTutorialBoxWithButton has already required this pointer.
    tutorialBoxPopup->SetActive(false);
    Require(profilerMask, "TutorialManager.profilerMask").SetActive(false);
    ShowCoreTutorial();
}

Routine TutorialManager::CoreTutorial() {
    const TopHUD& hud = Require(topHUD, "TutorialManager.topHUD");
    // The counters are copied before the canvas goes on, so the panel already carries the current
    // figures when it appears.
    CopyText(cashText, hud.coinText, "the cash counter");
    CopyText(cashTextPerSec, hud.perSecCoinText, "the cash rate");
    CopyText(enrollText, hud.enrollText, "the enrolment counter");
    CopyText(enrollTextPerSec, hud.perSecEnrollText, "the enrolment rate");
    CopyText(prestigeText, hud.prestigeText, "the prestige counter");
    // The wait further down is a plain Until, which does not clear the flag: left set by the
    // profile box's click, it would end that wait at once.
    userClicked = false;
    // A building event's reward can start this lesson with the canvas still off.
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(true);
    co_await Wait(kSettle);

    SceneObject& mask = Require(resourceMaskImage, "TutorialManager.resourceMaskImage");
    SceneObject& panel = Require(resourcePopup, "TutorialManager.resourcePopup");
    Button& button = Require(resContinueButton, "TutorialManager.resContinueButton");
    Sequence growIn = NewSequence(this)
                          .Append(TweenScale(&mask, 1.f, kGrow))
                          .Append(TweenScale(&panel, 1.f, kGrow))
                          .Append(TweenScale(&button.Owner(), 1.f, kGrow));
    co_await WaitFor(growIn);

    // Added only after the grow-in, so a press on the button while it is still growing does
    // nothing.
    button.onClick.AddListener([] { userClicked = true; });
    co_await Until([] { return userClicked; });

    userClicked = false;
    button.onClick.RemoveAllListeners();
    // Kept out of the sequence below, so the button shrinks while the first icon is already
    // flying.
    TweenScale(&button.Owner(), 0.f, kShrinkButton).SetEase(Ease::OutBack);
    Sequence fly = NewSequence(this);
    struct Flight {
        SceneObject* line;
        SceneObject* icon;
        SceneObject* counter;
    };
    const Flight flights[] = {{moneyContainer, cashObj, hud.cash},
                              {enrollContainer, enrollObj, hud.enroll},
                              {prestigeContainer, prestigeObj, hud.prestige}};
    for (const Flight& f : flights) {
        SceneObject* line = &Require(f.line, "TutorialManager: a resource line");
        SceneObject* icon = &Require(f.icon, "TutorialManager: a resource icon");
        // The landing point is read while the sequence is being built, not when that icon's turn
        // comes.
        const Vec2 to = Landing(f.counter, "TopHUD: a counter").Position();
        // The callbacks run long after this pass of the loop, so they capture the pointers by
        // value; a reference to these locals would dangle.
        fly.AppendCallback([line] { line->SetActive(false); })
            .Append(TweenPosition(icon, to, kFly).SetEase(Ease::OutBack))
            .AppendCallback([icon] { icon->SetActive(false); });
    }
    co_await WaitFor(fly);
    co_await Wait(kSettle);

    panel.SetActive(false);
    mask.SetActive(false);
    TutorialCanvas->SetActive(false);
    StartCalendar();
    SetDrag(true);
}

}  // namespace game
