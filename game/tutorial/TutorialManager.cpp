/*
 * Runs the machinery the lessons share: it ties the game's tutorial calls to the lesson starters,
 * puts up the text boxes, lifts a control above the overlay and supplies the waits. A lesson is a
 * routine that shows something, suspends on a wait and goes on once the click flag is set, by a
 * box's button or from elsewhere in the game. That flag is static and single, so two lessons
 * waiting at the same time would both go on at one click. Scene pointers are checked where they
 * are used, not once at the start.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/calendar/DateTimeManager.h"
#include "game/camera/CameraController.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialCalls.h"

namespace game {

using namespace engine;

namespace {

constexpr double kMaskGrowSeconds = 0.8;
constexpr double kBoxGrowSeconds = 0.8;
constexpr double kBigButtonGrowSeconds = 0.9;

// The box's button sets the click flag, and nothing else does through it.
void ListenForClick(Button& button) {
    // The same button serves box after box, so the old listeners go first; otherwise one more
    // would be added at each showing. Any listener put on it elsewhere is lost here too.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([] { TutorialManager::userClicked = true; });
}

}  // namespace

// The first manager to arrive becomes the instance. A second one destroys its whole owner object,
// not just this component.
void TutorialManager::Create() {
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        Destroy(&Owner());
    }
}

// The handlers capture this, so the connections are kept in calls_ and given up in OnDisable. A
// new tutorial call needs its line here, or raising it starts nothing in this manager.
void TutorialManager::OnEnable() {
    calls_.push_back(tutorial_calls::ShowMainTutorial.Connect([this] { ShowMainTutorial(); }));
    calls_.push_back(tutorial_calls::ShowCoreTutorial.Connect([this] { ShowCoreTutorial(); }));
    calls_.push_back(tutorial_calls::QnATutirial.Connect([this] { ShowQnATutorial(); }));
    calls_.push_back(tutorial_calls::ShowResultTutorial.Connect([this] { ShowResultTutorial(); }));
    calls_.push_back(tutorial_calls::ShowEndQnATutorial.Connect([this] { ShowEndQnATutorial(); }));
    calls_.push_back(tutorial_calls::ShowNewGradePopup.Connect([this] { ShowNewGradePopup(); }));
    calls_.push_back(tutorial_calls::ShowSectionTutorial.Connect([this] { ShowSectionTutorial(); }));
    calls_.push_back(tutorial_calls::ShowMapTutorial.Connect([this] { ShowMapTutorial(); }));
}

void TutorialManager::OnDisable() {
    calls_.clear();
}

// Show the control before awaiting this, and expect the flag to be still true afterwards: code
// that reads it without clearing it first sees the old click.
Routine TutorialManager::WaitForUserClick() {
    userClicked = false;
    Log::Info("Waiting for user click...");
    co_await Until([] { return userClicked; });
    Log::Info("User clicked detected!");
}

// Counts down by frame time: at 0.5 s a frame, left goes 4.5, 4.0 and so on, and the tenth frame
// brings it to 0 and ends the wait.
Routine TutorialManager::WaitForTimeOrClick() {
    userClicked = false;
    double left = kWaitForClickSeconds;
    // The frame in which the wait begins is passed over, so its delta, time from before the wait,
    // is not taken off the five seconds.
    co_await NextFrame();
    while (!userClicked) {
        left -= Time::deltaTime;
        if (left <= 0) break;
        co_await NextFrame();
    }
    userClicked = true;
}

// Returns at once while the box is still growing; the lesson then awaits the click itself.
void TutorialManager::ShowTutorialBoxWithButton(SceneObject* mask, const std::string& text,
                                                float YPos) {
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(true);
    SceneObject& cutout = Require(mask, "TutorialManager: the box's mask");
    // GrowBoxIn zeroes only the box and the button. A mask left at full scale by an earlier
    // showing would not be seen to grow without this.
    cutout.SetLocalScale(0);
    Require(tutorialBoxText, "TutorialManager.tutorialBoxText").SetText(text);
    GrowBoxIn(cutout, Require(tutorialBoxPopup, "TutorialManager.tutorialBoxPopup"),
              Require(tutorialBox, "TutorialManager.tutorialBox"),
              Require(TutorialBoxButton, "TutorialManager.TutorialBoxButton"), YPos, kBoxGrowSeconds);
}

void TutorialManager::ShowBigTutorialBoxWithButton(SceneObject* mask, const std::string& /*text*/,
                                                   float YPos) {
    GrowBoxIn(Require(mask, "TutorialManager: the big box's mask"),
              Require(bigTutorialBoxPopup, "TutorialManager.bigTutorialBoxPopup"),
              Require(bigtutorialBox, "TutorialManager.bigtutorialBox"),
              Require(bigTutorialBoxButton, "TutorialManager.bigTutorialBoxButton"), YPos,
              kBigButtonGrowSeconds);
}

void TutorialManager::GrowBoxIn(SceneObject& mask, SceneObject& popup, SceneObject& box, Button& button,
                                float YPos, double buttonSeconds) {
    // Listening before the grow-in: a press while the box still grows counts.
    ListenForClick(button);
    // Both are shrunk before the popup goes on, so neither shows at full size before its turn to
    // grow.
    box.SetLocalScale(0);
    button.Owner().SetLocalScale(0);
    popup.SetActive(true);
    RectTransform::Of(box).SetAnchoredPosition({0, YPos});
    // One after another, this takes 0.8 + 0.8 + 0.8 = 2.4 s for the small box and 2.5 s for the
    // big one, whose button takes 0.9.
    NewSequence(this)
        .Append(TweenScale(&mask, 1.f, kMaskGrowSeconds))
        .Append(TweenScale(&box, 1.f, kBoxGrowSeconds))
        .Append(TweenScale(&button.Owner(), 1.f, buttonSeconds));
}

// Lifting twice is harmless, since each component is added only if absent. Putting back destroys
// both, whoever added them, so `go` should be a control with no Canvas of its own to keep.
void TutorialManager::ToggleTutorialMode(bool flag, SceneObject* go) {
    SceneObject& lifted = Require(go, "TutorialManager: the lifted control");
    Runtime& runtime = lifted.GetRuntime();
    if (flag) {
        if (!lifted.GetComponent<Canvas>()) lifted.AddComponent<Canvas>();
        if (!lifted.GetComponent<GraphicRaycaster>()) lifted.AddComponent<GraphicRaycaster>();
        // The control can be destroyed before the next frame, so the callback holds it weakly. It
        // also looks the Canvas up again, as the control may have been put back in the meantime.
        Weak<SceneObject> target(&lifted);
        OneFrame([target] {
            if (!target) return;
            if (auto* canvas = target->GetComponent<Canvas>()) {
                canvas->SetOverrideSorting(true);
                canvas->SetSortingLayer(kTutorialLayer);
                canvas->SetSortingOrder(kLiftedSortingOrder);
            }
        });
        return;
    }
    // Removed in the reverse order of adding, the raycaster before the canvas.
    if (auto* raycaster = lifted.GetComponent<GraphicRaycaster>()) runtime.Destroy(raycaster);
    if (auto* canvas = lifted.GetComponent<Canvas>()) runtime.Destroy(canvas);
}

void TutorialManager::OneFrame(std::function<void()> action) {
    StartRoutine(RunOneFrame(std::move(action)));
}

// Takes the action by value so that the coroutine's own frame keeps it alive across the wait; a
// reference could outlive the caller's object.
Routine TutorialManager::RunOneFrame(std::function<void()> action) {
    co_await NextFrame();
    // Calling an empty std::function throws, so an empty action is passed over.
    if (action) action();
}

// Only hides things, at once and without tweens: a running lesson routine goes on, and the
// calendar, drag and click flag stay as they are.
void TutorialManager::CloseSectionTutorial() {
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(false);
    Require(sectionPopup, "TutorialManager.sectionPopup").SetActive(false);
    Require(textPanel, "TutorialManager.textPanel").SetLocalScale(0);
    Require(arrow, "TutorialManager.arrow").SetLocalScale(0);
}

void TutorialManager::CloseMapTutorial() {
    Require(TutorialCanvas, "TutorialManager.TutorialCanvas").SetActive(false);
    Require(mapPopup, "TutorialManager.mapPopup").SetActive(false);
    Require(mapArrow, "TutorialManager.mapArrow").SetActive(false);
    Require(mapTextPanel, "TutorialManager.mapTextPanel").SetLocalScale(0);
    // Already checked by the Require on the same pointer above.
    mapArrow->SetLocalScale(0);
}

// Const because the change lands on the shared camera controller, not on the manager.
void TutorialManager::SetDrag(bool on) const {
    Require(Finder::cameraController, "Finder.cameraController").canDrag = on;
}

void TutorialManager::PauseCalendar() const {
    DateTimeManager::pauseDateTimer.Raise();
}

void TutorialManager::StartCalendar() const {
    DateTimeManager::startDateTimer.Raise();
}

// Lists the header's scene pointers under their exact field names, odd spellings included; a new
// one needs its line here. The teacher profile popup is left out, as it comes through the shared
// flags.
void TutorialManager::DeclareReferences(ReferenceList& list) const {
    list.Add("TutorialCanvas", TutorialCanvas);
    list.Add("blackOverlay", blackOverlay);
    list.Add("tutorialBoxPopup", tutorialBoxPopup);
    list.Add("tutorialBox", tutorialBox);
    list.Add("TutorialBoxButton", TutorialBoxButton);
    list.Add("tutorialBoxText", tutorialBoxText);
    list.Add("bigTutorialBoxPopup", bigTutorialBoxPopup);
    list.Add("bigtutorialBox", bigtutorialBox);
    list.Add("bigTutorialBoxButton", bigTutorialBoxButton);
    list.Add("flowMask", flowMask);
    list.Add("profilerMask", profilerMask);
    list.Add("qnaMask", qnaMask);
    list.Add("restultMask", restultMask);
    list.Add("gradeUolockMask", gradeUolockMask);
    list.Add("resourceMaskImage", resourceMaskImage);
    list.Add("resourcePopup", resourcePopup);
    list.Add("resContinueButton", resContinueButton);
    list.Add("moneyContainer", moneyContainer);
    list.Add("enrollContainer", enrollContainer);
    list.Add("prestigeContainer", prestigeContainer);
    list.Add("cashObj", cashObj);
    list.Add("enrollObj", enrollObj);
    list.Add("prestigeObj", prestigeObj);
    list.Add("cashText", cashText);
    list.Add("cashTextPerSec", cashTextPerSec);
    list.Add("enrollText", enrollText);
    list.Add("enrollTextPerSec", enrollTextPerSec);
    list.Add("prestigeText", prestigeText);
    list.Add("topHUD", topHUD);
    list.Add("sectionButtonObj", sectionButtonObj);
    list.Add("sectionPopup", sectionPopup);
    list.Add("textPanel", textPanel);
    list.Add("arrow", arrow);
    list.Add("textPanel2", textPanel2);
    list.Add("sectionMask", sectionMask);
    list.Add("sectionAddMask", sectionAddMask);
    list.Add("sectionChooseMask", sectionChooseMask);
    list.Add("sectionNewHeadMask", sectionNewHeadMask);
    list.Add("sectionContinueButton", sectionContinueButton);
    list.Add("mapButtonObj", mapButtonObj);
    list.Add("mapPopup", mapPopup);
    list.Add("mapTextPanel", mapTextPanel);
    list.Add("mapArrow", mapArrow);
    list.Add("cafeteriaTransform", cafeteriaTransform);
    list.Add("playgroundTransform", playgroundTransform);
    list.Add("cafeMask", cafeMask);
    list.Add("cafeTeacherChooseMask", cafeTeacherChooseMask);
    list.Add("cafeBuildMask", cafeBuildMask);
    list.Add("teacherSelectPopup", teacherSelectPopup);
    list.Add("upgradePopup", upgradePopup);
    list.Add("ChoosePopup", ChoosePopup);
    list.Add("buildMorePopup", buildMorePopup);
}

}  // namespace game
