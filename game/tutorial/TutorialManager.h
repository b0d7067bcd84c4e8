#pragma once
// The onboarding: an overlay canvas with text boxes, masks over what they talk about,
// arrows and hint panels, and the scripted lessons built from a few blocks (two waits,
// two boxes, lifting a control above the overlay). The rest of the game tells it that
// the player did the expected thing through the click flag, and starts its lessons
// through the tutorial calls.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/shell/SceneReferences.h"
#include "game/shell/SingletonMono.h"
#include "game/shell/TutorialFlags.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class TeacherProfilePopup;
class TopHUD;

class TutorialManager : public SingletonMono<TutorialManager>, public HasSceneReferences {
public:
    // Set on the scene: the overlay and the two boxes.
    engine::SceneObject* TutorialCanvas = nullptr;
    engine::Image* blackOverlay = nullptr;  // catches touches while its raycast target is on
    engine::SceneObject* tutorialBoxPopup = nullptr;
    engine::SceneObject* tutorialBox = nullptr;
    engine::Button* TutorialBoxButton = nullptr;
    engine::Text* tutorialBoxText = nullptr;
    engine::SceneObject* bigTutorialBoxPopup = nullptr;
    engine::SceneObject* bigtutorialBox = nullptr;  // carries its own text
    engine::Button* bigTutorialBoxButton = nullptr;

    // The shared flags, named as the tutorial's own.
    static inline bool& userClicked = tutorial_flags::userClicked;
    static inline bool& isShowingGrade = tutorial_flags::isShowingGrade;
    static inline engine::Weak<TeacherProfilePopup>& profilePopup = tutorial_flags::profilePopup;

    // Set on the scene: the opening lessons' masks.
    engine::SceneObject* flowMask = nullptr;
    engine::SceneObject* profilerMask = nullptr;
    engine::SceneObject* qnaMask = nullptr;
    engine::SceneObject* restultMask = nullptr;
    engine::SceneObject* gradeUolockMask = nullptr;
    // The resource panel of the core lesson.
    engine::SceneObject* resourceMaskImage = nullptr;
    engine::SceneObject* resourcePopup = nullptr;
    engine::Button* resContinueButton = nullptr;
    engine::SceneObject* moneyContainer = nullptr;
    engine::SceneObject* enrollContainer = nullptr;
    engine::SceneObject* prestigeContainer = nullptr;
    engine::SceneObject* cashObj = nullptr;
    engine::SceneObject* enrollObj = nullptr;
    engine::SceneObject* prestigeObj = nullptr;
    engine::Text* cashText = nullptr;
    engine::Text* cashTextPerSec = nullptr;
    engine::Text* enrollText = nullptr;
    engine::Text* enrollTextPerSec = nullptr;
    engine::Text* prestigeText = nullptr;
    TopHUD* topHUD = nullptr;

    // Set on the scene: the section-head lesson.
    engine::SceneObject* sectionButtonObj = nullptr;  // the bottom bar's section tab
    engine::SceneObject* sectionPopup = nullptr;
    engine::SceneObject* textPanel = nullptr;
    engine::SceneObject* arrow = nullptr;
    engine::SceneObject* textPanel2 = nullptr;
    engine::SceneObject* sectionMask = nullptr;
    engine::SceneObject* sectionAddMask = nullptr;
    engine::SceneObject* sectionChooseMask = nullptr;
    engine::SceneObject* sectionNewHeadMask = nullptr;
    engine::Button* sectionContinueButton = nullptr;

    // Set on the scene: the campus-map lesson.
    engine::SceneObject* mapButtonObj = nullptr;  // the bottom bar's map tab
    engine::SceneObject* mapPopup = nullptr;
    engine::SceneObject* mapTextPanel = nullptr;
    engine::SceneObject* mapArrow = nullptr;
    engine::SceneObject* cafeteriaTransform = nullptr;   // on the map
    engine::SceneObject* playgroundTransform = nullptr;  // on the map
    engine::SceneObject* cafeMask = nullptr;
    engine::SceneObject* cafeTeacherChooseMask = nullptr;
    engine::SceneObject* cafeBuildMask = nullptr;
    engine::SceneObject* teacherSelectPopup = nullptr;
    engine::SceneObject* upgradePopup = nullptr;
    engine::SceneObject* ChoosePopup = nullptr;
    engine::SceneObject* buildMorePopup = nullptr;

    // Entry points: each starts its lesson at once; lessons do not queue.
    void ShowMainTutorial();
    void ShowCoreTutorial();
    void ShowQnATutorial();
    void ShowResultTutorial();
    void ShowEndQnATutorial();
    void ShowNewGradePopup();
    // Defined with the section-head and campus lessons.
    void ShowSectionTutorial();
    void ShowMapTutorial();
    void CloseSectionTutorial();
    void CloseMapTutorial();

    // Building blocks of the lessons.
    // Clears the click flag, then waits for it: a click from before does not count.
    engine::Routine WaitForUserClick();
    // As above, or 5 seconds; when the time runs out the flag is set, as if clicked.
    engine::Routine WaitForTimeOrClick();
    // The small box with `text`, `YPos` its vertical anchored position, over `mask`.
    void ShowTutorialBoxWithButton(engine::SceneObject* mask, const std::string& text, float YPos);
    // The big box over `mask`; it shows its own text and needs the canvas already on.
    void ShowBigTutorialBoxWithButton(engine::SceneObject* mask, const std::string& text, float YPos);
    // Lifts `go` above the overlay (pressable from the next frame on), or puts it back.
    void ToggleTutorialMode(bool flag, engine::SceneObject* go);
    void OneFrame(std::function<void()> action);

    void DeclareReferences(ReferenceList& list) const override;

    static constexpr double kWaitForClickSeconds = 5;
    // What the big box carries at the end of the first life event.
    static constexpr const char* kFirstEventEndText =
        "That was great you are ready to manage day to day activities and keep earning and "
        "expanding your school";
    // The lifted control's place above the overlay.
    static constexpr const char* kTutorialLayer = "Tutorial";
    static constexpr int kLiftedSortingOrder = 96;

protected:
    // The scene's manager is the instance while its scene lives: the canvas and the
    // masks it drives belong to that scene, so it does not outlive it.
    void Create() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The lessons, each in the file of its lesson with its entry point.
    engine::Routine MainTutorial();
    engine::Routine CoreTutorial();
    engine::Routine QnATutorial();
    engine::Routine ResultTutorial();
    engine::Routine EndQnATutorial();
    engine::Routine NewGradeTutorial();
    engine::Routine SectionTutorial();
    engine::Routine MapTutorial();
    engine::Routine RunOneFrame(std::function<void()> action);
    // The two boxes' shared part: the button listens, then mask, box and button grow in.
    void GrowBoxIn(engine::SceneObject& mask, engine::SceneObject& popup, engine::SceneObject& box,
                   engine::Button& button, float YPos, double buttonSeconds);

    // The shared steps: drag off and on, the school calendar paused and started.
    void SetDrag(bool on) const;
    void PauseCalendar() const;
    void StartCalendar() const;

    std::vector<engine::Connection> calls_;
    // The campus lesson does not start over the section-head lesson: both wait on the one
    // click flag.
    bool sectionLessonRunning_ = false;
};

}  // namespace game
