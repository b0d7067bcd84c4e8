#pragma once
// The school's clock: while it runs and the school is shown it moves the date on one
// day every `incrementFrequency` seconds, announces month and year ends, and paces the
// story, taking the next life-event number after 3, 7 and then 9 seconds of running and
// opening that event on the teacher who owns it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Sprite.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/model/CalendarState.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/TeacherManager.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class TeacherProfile;
struct QnA;
struct CalendarValues;

class DateTimeManager : public engine::Behaviour, public HasSceneReferences {
public:
    engine::Text* dateUpdateText = nullptr;  // set on the scene
    int day = 1;
    int month = 1;
    int year = 2024;
    float incrementFrequency = 0.375f;  // set on the scene
    float timer = 0;
    float elapsedTime = 0;
    engine::RoutineHandle daySequence;
    engine::Button* timerStartAndPause = nullptr;  // set on the scene
    // Shared with the figures, which read and set it.
    bool& isPaused = calendar_state::isPaused;
    engine::Image* stateIcon = nullptr;  // set on the scene
    engine::SpriteRef playSprite;        // set on the scene
    engine::SpriteRef pauseSprite;       // set on the scene
    // Shared with the life-event popups, which move it on through conversations.
    int& curruntSequence = calendar_state::curruntSequence;
    int timerSequenceCount = 0;

    static inline engine::Event<>& startDateTimer = calendar_events::startDateTimer;
    static inline engine::Event<>& pauseDateTimer = calendar_events::pauseDateTimer;
    static inline engine::Event<>& monthlySalaryDeduct = calendar_events::monthlySalaryDeduct;
    static inline engine::Event<>& yearChangeTrigger = calendar_events::yearChangeTrigger;

    void SetValues(const CalendarValues& values);

    void StartDateTimeProgression();
    void StopDateTimeProgression();
    void GetFollowUpQnA();
    void UpdateIncrementFrequency(float newFrequency);
    void ToggleStartAndPause();
    // One day on: month and year ends, the saved date, the label.
    void IncrementDay();
    float GetSequentialTimer();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine DaySequence();
    // Skips a number nobody on staff owns: saved, logged, and the calendar starts over.
    void SkipSequence(int number);
    // Opens the life-event popup on the figure; false when the scene cannot open it.
    bool OpenLifeEvent(TeacherProfile& figure, const std::shared_ptr<QnA>& event);
    void ShowDate();

    engine::Connection startConnection_;
    engine::Connection pauseConnection_;
    engine::Connection toggleConnection_;
};

}  // namespace game
