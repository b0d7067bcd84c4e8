/*
 * Runs the calendar as one coroutine that steps days until the story timer is used up and then
 * tries to open the next life event. Start and pause arrive as shared events, connected while the
 * component is enabled: start replaces the running routine, while pause only sets a flag that the
 * routine checks. The progress in elapsedTime survives a restart, so a pause does not cost the
 * player the days already waited. Each day step moves the date, announces month and year ends,
 * saves and redraws the label.
 */
#include "game/calendar/DateTimeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/calendar/StoryCursor.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/model/CalendarRules.h"
#include "game/shell/TutorialCalls.h"
#include "game/camera/CameraController.h"
#include "game/content/values/SceneValues.h"
#include "game/content/TeacherKind.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Metronome.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/staff/TeacherProfile.h"

namespace game {

using namespace engine;

void DateTimeManager::SetValues(const CalendarValues& values) {
    incrementFrequency = values.incrementFrequency;
}

void DateTimeManager::Awake() { ShowDate(); }

void DateTimeManager::OnEnable() {
    startConnection_ = startDateTimer.Connect([this] { StartDateTimeProgression(); });
    pauseConnection_ = pauseDateTimer.Connect([this] { StopDateTimeProgression(); });
    if (timerStartAndPause)
        toggleConnection_ = timerStartAndPause->onClick.Connect([this] { ToggleStartAndPause(); });
    // Without a saved date the values set on the scene stay in force.
    if (auto saved = DBRepo::GetSavedDate()) {
        day = saved->day;
        month = saved->month;
        year = saved->year;
        // A restored school shows its own date from the first frame, not the scene's.
        ShowDate();
    }
}

// The events are shared statics, so a connection left open would let a start raised elsewhere
// reach a disabled calendar.
void DateTimeManager::OnDisable() {
    startConnection_.Reset();
    pauseConnection_.Reset();
    toggleConnection_.Reset();
}

void DateTimeManager::Update() {
    // The flag is shared and can change without a call to this class, so the icon is matched to it
    // every frame.
    if (stateIcon) stateIcon->SetSprite(isPaused ? playSprite : pauseSprite);
}

void DateTimeManager::ShowDate() {
    if (dateUpdateText) dateUpdateText->SetText(DateText(day, month, year));
}

void DateTimeManager::StartDateTimeProgression() {
    curruntSequence = std::max(0, DBRepo::GetQnASequenceNumber());
    // Without this stop, two routines would step the date side by side.
    daySequence.Stop();
    // Zero means that no day of the current wait has passed. With a timer of 3 and a frequency of
    // 0.375 the wait is eight days; a restart after two finds 0.75 here, keeps the timer and
    // leaves six.
    if (elapsedTime == 0) timer = GetSequentialTimer();
    isPaused = false;
    daySequence = StartRoutine(DaySequence());
}

// The routine stays alive and idles in its loop. It looks at the flag only between days, so a day
// already being waited for still completes.
void DateTimeManager::StopDateTimeProgression() { isPaused = true; }

float DateTimeManager::GetSequentialTimer() {
    // Counted up before use, so the first draw passes 1.
    ++timerSequenceCount;
    return SequentialTimer(DBRepo::GetQnASequenceNumber(), timerSequenceCount);
}

void DateTimeManager::UpdateIncrementFrequency(float newFrequency) {
    incrementFrequency = ClampIncrementFrequency(newFrequency);
}

// Flips the flag without raising an event, so no routine is started or replaced.
void DateTimeManager::ToggleStartAndPause() { isPaused = !isPaused; }

void DateTimeManager::IncrementDay() {
    // Moves the three fields in place, so listeners to the events below run when the new date is
    // set but not yet saved.
    const DayStep step = StepDay(day, month, year);
    if (step.monthEnded) monthlySalaryDeduct.Raise();
    if (step.yearEnded) {
        yearChangeTrigger.Raise();
        TeacherManager::addNewGradeAndSchool.Raise();
    }
    DBRepo::SaveDate(DateS{day, month, year});
    ShowDate();
}

Routine DateTimeManager::DaySequence() {
    const double dayWait = incrementFrequency;
    // Days keep to their pace at any frame length; the frame after each step falls
    // within the next day's wait.
    Metronome days;
    while (timer > elapsedTime) {
        if (isPaused || !area_flags::isMainGameArea) {
            days.Restart();
            // Giving up the frame is essential here, as the loop would otherwise spin without end
            // while paused.
            co_await NextFrame();
            continue;
        }
        co_await days.Next(dayWait);
        IncrementDay();
        elapsedTime += incrementFrequency;
        co_await NextFrame();
    }
    // Marks the wait as finished, so the next start draws a new timer. It has to precede every
    // path below that raises startDateTimer.
    elapsedTime = 0;
    curruntSequence = NextSequenceNumber(curruntSequence);
    TeacherManager* roster = story::Roster();
    TeacherProfile* figure = roster ? roster->GetTeacherWithMatchedQnASequnce(curruntSequence) : nullptr;
    std::shared_ptr<QnA> event = figure ? roster->GetTeacherMatchedQnASequnce(curruntSequence) : nullptr;
    if (!figure || !event) {
        // The skip raises startDateTimer, whose handler stops this routine and starts another, so
        // nothing may follow but the return.
        SkipSequence(curruntSequence);
        co_return;
    }
    pauseDateTimer.Raise();
    Require(Finder::cameraController, "Finder.cameraController").FocusOnMainTeacher(figure->Owner().Position());
    co_await Wait(0.5);
    // A new player's first event comes with the tutorial's lesson, once there is a
    // tutorial to give it.
    if (PrefsData::TutorialPhase.Get() == 0 && tutorial_calls::QnATutirial.HasSubscribers()) {
        // Cleared before the lesson is raised, so that an earlier click cannot end the wait below.
        tutorial_flags::userClicked = false;
        tutorial_calls::QnATutirial.Raise();
        co_await Until([] { return tutorial_flags::userClicked; });
    }
    if (!figure->IsPrincipal()) {
        SceneObject* self = &figure->Owner();
        // Growing and shrinking take 0.2 seconds each, so the half-second wait below outlasts the
        // whole pulse.
        TweenScale(self, 1.2f, 0.2).SetEase(Ease::OutQuad).OnComplete([self] {
            TweenScale(self, 1.f, 0.2).SetEase(Ease::OutQuad);
        });
        co_await Wait(0.5);
    }
    // The player may have left the school during the waits above; the popup holds back until it is
    // shown again.
    co_await Until([] { return area_flags::isMainGameArea; });
    // With no popup there is no answer to wait for, so the clock is started again here.
    if (!OpenLifeEvent(*figure, event)) startDateTimer.Raise();
}

void DateTimeManager::SkipSequence(int number) {
    // Saved first because the start handler reads this number back as the current one; with the
    // old number still stored, the same event would be looked up again.
    DBRepo::SetQnASequenceNumber(number);
    Log::Info("this sequence is skipes " + std::to_string(number));
    pauseDateTimer.Raise();
    startDateTimer.Raise();
}

// A follow-up that nobody on staff owns is passed over as a data error and the calendar
// starts again, instead of waiting for an answer that never comes.
void DateTimeManager::GetFollowUpQnA() { story::OpenFollowUp(); }

bool DateTimeManager::OpenLifeEvent(TeacherProfile& figure, const std::shared_ptr<QnA>& event) {
    if (TeacherLifeEventPopup::Open(figure, event, false)) return true;
    Log::Error("The life event " + std::to_string(curruntSequence) +
               " cannot open: the scene has no life-event popup");
    return false;
}

void DateTimeManager::DeclareReferences(ReferenceList& list) const {
    list.Add("dateUpdateText", dateUpdateText);
    list.Add("timerStartAndPause", timerStartAndPause);
    list.Add("stateIcon", stateIcon);
    list.Add("playSprite", playSprite.get());
    list.Add("pauseSprite", pauseSprite.get());
}

}  // namespace game
