// The school calendar on the real scene: the day step and its events, the event timers,
// skipped numbers, an event left open across a restart, and when days pass.
#include <gtest/gtest.h>

#include <string>

#include "CalendarScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/calendar/model/CalendarRules.h"
#include "game/shell/TutorialCalls.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"
#include "game/staff/TeacherProfile.h"

using namespace game;

namespace {

class CalendarTest : public test::CalendarScene {};

// One day step: the date before it, the date after it, the label to show and the events in the
// order they must be raised. An empty list means that none may be raised.
struct DayCase {
    int day, month, year;
    int nextDay, nextMonth, nextYear;
    const char* label;
    std::vector<std::string> events;
};

TEST_F(CalendarTest, TheDayStepRaisesMonthThenYearThenGradeAndSavesTheDateAfterThem) {
    Choose();
    const std::vector<DayCase> cases = {
        {15, 6, 2024, 16, 6, 2024, "6/16/2024", {}},
        {30, 4, 2024, 1, 5, 2024, "5/1/2024", {"month"}},
        {30, 1, 2024, 31, 1, 2024, "1/31/2024", {}},
        {28, 2, 2023, 1, 3, 2023, "3/1/2023", {"month"}},
        {28, 2, 2024, 29, 2, 2024, "2/29/2024", {}},
        {29, 2, 2024, 1, 3, 2024, "3/1/2024", {"month"}},
        {28, 2, 2000, 29, 2, 2000, "2/29/2000", {}},
        {28, 2, 2100, 1, 3, 2100, "3/1/2100", {"month"}},
        {31, 12, 2024, 1, 1, 2025, "1/1/2025", {"month", "year", "grade"}},
    };
    DateTimeManager& calendar = Calendar();
    // The loop sets the date and steps the day by hand, so the calendar's own progress is stopped
    // first.
    calendar.StopDateTimeProgression();
    std::vector<std::string> seen;
    std::optional<DateS> savedAtGrade;
    auto month = DateTimeManager::monthlySalaryDeduct.Connect([&] { seen.push_back("month"); });
    auto year = DateTimeManager::yearChangeTrigger.Connect([&] { seen.push_back("year"); });
    auto grade = TeacherManager::addNewGradeAndSchool.Connect([&] {
        seen.push_back("grade");
        // Reads the store from inside the event, which is the only moment that tells whether the
        // date is saved before or after the year's events.
        savedAtGrade = DBRepo::GetSavedDate();
    });
    for (const DayCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year));
        // The store gets the starting date as well as the calendar. Otherwise it would still hold
        // 3/1/2100 from the case before when the year ends, and the check on the date saved at
        // that moment would fail.
        DBRepo::SaveDate({c.day, c.month, c.year});
        calendar.day = c.day;
        calendar.month = c.month;
        calendar.year = c.year;
        seen.clear();
        calendar.IncrementDay();
        EXPECT_EQ(seen, c.events);
        EXPECT_EQ(calendar.day, c.nextDay);
        EXPECT_EQ(calendar.month, c.nextMonth);
        EXPECT_EQ(calendar.year, c.nextYear);
        EXPECT_EQ(DateLabel(), c.label);
        const auto saved = DBRepo::GetSavedDate();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->day, c.nextDay);
        EXPECT_EQ(saved->month, c.nextMonth);
        EXPECT_EQ(saved->year, c.nextYear);
    }
    // The year's events came before the date was written.
    ASSERT_TRUE(savedAtGrade);
    // Still 2024 and December, although the calendar ends that step at 1/1/2025.
    EXPECT_EQ(savedAtGrade->year, 2024);
    EXPECT_EQ(savedAtGrade->month, 12);
    // The roster heard the year too: the school opened its second grade.
    EXPECT_EQ(Roster().GetPrincipalData()->schoolLevel.front()->gradeCount, 2);
}

// The time from each start to the number it takes, when the timer is `timer` seconds:
// its days at their length, from the frame after the start to the frame that reaches
// the last one's end.
void ExpectTimerRan(double ranFor, float timer, float frequency, double frame = 0.01) {
    // The timer ends with a whole day, so the expected time is the day count times the day length.
    // With days of 0.375 seconds a 3-second timer takes 8 days, and at 0.01-second frames it may
    // run from 3.00 to 3.02 seconds: one frame of slack at each end, plus a hair for rounding.
    const int steps = DayStepsForTimer(timer, frequency);
    EXPECT_GE(ranFor, steps * frequency - 1e-6) << timer;
    EXPECT_LE(ranFor, steps * frequency + 2 * frame + 1e-6) << timer;
}

// Each round notes the latest start and its timer, then waits for the next pause, which marks the
// moment the number is taken. The fourth round shows that the timer stays at 9 after the third
// draw.
TEST_F(CalendarTest, ANewStoryTakesItsFirstNumbersAfterThreeSevenAndNineSeconds) {
    Choose();
    const float frequency = Calendar().incrementFrequency;
    std::vector<float> timers;
    std::vector<double> ran;
    while (timers.size() < 4) {
        // Choosing the principal must already have started the calendar, and reading the last
        // start needs one to exist.
        ASSERT_FALSE(starts.empty());
        const double started = starts.back();
        timers.push_back(Calendar().timer);
        const std::size_t before = pauses.size();
        ASSERT_TRUE(app->AdvanceUntil([&] { return pauses.size() > before; }, 30));
        ran.push_back(pauses.back() - started);
        // A skipped number restarts at once; a taken one waits for its answer.
        if (Calendar().isPaused) {
            // The popup may open some frames after the pause, so it is waited for before it is
            // answered. Answer raises the start that the next round reads as its latest.
            ASSERT_GE(NextEvent(), 1);
            Answer();
        }
    }
    EXPECT_EQ(timers, (std::vector<float>{3, 7, 9, 9}));
    for (std::size_t i = 0; i < timers.size(); ++i) ExpectTimerRan(ran[i], timers[i], frequency);
}

TEST_F(CalendarTest, AStoryPastItsThirdNumberWaitsNineSecondsFromTheStart) {
    // Opened separately so that the number can be stored before Choose sets the calendar going.
    // Choose opens the scene itself only when there is none yet.
    Open();
    DBRepo::SetQnASequenceNumber(4);
    Choose();
    // The first draw would give 3 seconds in a new story; the stored 4 is past three, so it is 9
    // at once.
    EXPECT_EQ(Calendar().timer, 9);
    EXPECT_EQ(Calendar().curruntSequence, 4);
    const double started = starts.back();
    ASSERT_TRUE(app->AdvanceUntil([&] { return !pauses.empty(); }, 30));
    ExpectTimerRan(pauses.back() - started, 9, Calendar().incrementFrequency);
    EXPECT_EQ(Calendar().curruntSequence, 5);
}

// The days and the event timer keep their pace however long the frames are: a long
// frame's overshoot is made up by the next day, and the frame after each day falls
// within the next one's wait.
class CalendarFrameTest : public test::CalendarScene, public ::testing::WithParamInterface<double> {};

TEST_P(CalendarFrameTest, DaysAndTheEventTimerKeepTheirPaceAtAnyFrameLength) {
    // Set before Open, which hands the frame length to the app as it builds it.
    frameSeconds = GetParam();
    Open();
    DBRepo::SetQnASequenceNumber(4);
    Choose();
    const float frequency = Calendar().incrementFrequency;
    const double started = starts.back();
    ASSERT_TRUE(app->AdvanceUntil([&] { return !pauses.empty(); }, 30));
    ExpectTimerRan(pauses.back() - started, 9, frequency, frameSeconds);
    // The story starts on 1/1/2024, so the day of the month is one more than the steps taken. With
    // days of 0.375 seconds, 9 seconds are 24 steps and the label reads 1/25/2024.
    EXPECT_EQ(DateLabel(), "1/" + std::to_string(1 + DayStepsForTimer(9, frequency)) + "/2024");
}

// The longest frame does not always divide a day evenly. A day of 0.375 seconds, for instance,
// would end at the second frame, at 0.5, and the next day has to make up the 0.125 seconds.
INSTANTIATE_TEST_SUITE_P(FrameLengths, CalendarFrameTest, ::testing::Values(0.01, 0.05, 0.25));

TEST_F(CalendarTest, ANumberNobodyOwnsIsSavedLoggedAndTheCalendarGoesOn) {
    Choose();
    int unowned = 0;
    // Looks for the lowest number from 4 up that no teacher on the roster has; the loop stops at
    // the first one, and 0 means none was found.
    for (int n = 4; n <= kLastSequenceNumber && !unowned; ++n)
        if (!Roster().GetTeacherWithMatchedQnASequnce(n)) unowned = n;
    ASSERT_NE(unowned, 0) << "a new school owns every number";
    // Stored as one less, so that the next number the calendar takes is the unowned one. The pause
    // and start that follow make the running calendar pick the stored number up.
    DBRepo::SetQnASequenceNumber(unowned - 1);
    DateTimeManager::pauseDateTimer.Raise();
    DateTimeManager::startDateTimer.Raise();
    EXPECT_EQ(Calendar().curruntSequence, unowned - 1);
    // Counted after the start raised by hand, so the one more expected below is the calendar's own
    // restart after the skip.
    const std::size_t startsBefore = starts.size();
    ASSERT_TRUE(app->AdvanceUntil([&] { return DBRepo::GetQnASequenceNumber() == unowned; }, 30));
    EXPECT_TRUE(log.Contains("this sequence is skipes " + std::to_string(unowned)));
    EXPECT_EQ(starts.size(), startsBefore + 1);  // started again at once
    EXPECT_FALSE(Calendar().isPaused);
    EXPECT_EQ(OpenEvent(), nullptr);
    EXPECT_EQ(Calendar().timer, 9);  // a fresh timer
}

TEST_F(CalendarTest, AFollowUpNobodyOwnsIsSkippedAndTheCalendarStartsAgain) {
    Choose();
    int unowned = 0;
    for (int n = 4; n <= kLastSequenceNumber && !unowned; ++n)
        if (!Roster().GetTeacherWithMatchedQnASequnce(n)) unowned = n;
    ASSERT_NE(unowned, 0);
    // The calendar is stopped and the number set by hand, then the follow-up is asked for
    // directly. No frame runs after that, so the save, the log line and the restart must all
    // happen within the call.
    Calendar().StopDateTimeProgression();
    Calendar().curruntSequence = unowned - 1;
    Calendar().GetFollowUpQnA();
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), unowned);
    EXPECT_TRUE(log.Contains("this sequence is skipes " + std::to_string(unowned)));
    EXPECT_FALSE(Calendar().isPaused);
    EXPECT_EQ(OpenEvent(), nullptr);
}

TEST_F(CalendarTest, AnEventLeftOpenIsOfferedAgainAfterARestartAndTheDateCarriesOn) {
    Choose();
    // Puts the roster in the store, which is what makes the later Open restore the school instead
    // of starting a new one.
    TeacherManager::saveCharacterData.Raise();
    const int first = NextEvent();
    ASSERT_GE(first, 1);
    Answer();
    const int left = NextEvent();
    // Greater, not exactly one more, since numbers without an owner may be skipped in between.
    ASSERT_GT(left, first);
    const int saved = DBRepo::GetQnASequenceNumber();
    // The open event's number is not saved until it is answered. That is why it can be offered
    // again after a restart.
    EXPECT_LT(saved, left);
    const auto date = DBRepo::GetSavedDate();
    ASSERT_TRUE(date);

    Open();  // the game closed with the event open, and started again
    // No choice of principal appears, as the school was restored.
    EXPECT_EQ(test::OpenFirstStartChoice(), nullptr);
    EXPECT_EQ(Calendar().day, date->day);
    EXPECT_EQ(Calendar().month, date->month);
    EXPECT_EQ(Calendar().year, date->year);
    EXPECT_EQ(DateLabel(), DateText(date->day, date->month, date->year));
    EXPECT_EQ(Calendar().curruntSequence, saved);
    // The calendar resumes from the saved number and passes over the same unowned ones, so it
    // arrives at the very event that was left open.
    EXPECT_EQ(NextEvent(), left);
}

TEST_F(CalendarTest, DaysPassOnlyWhileTheSchoolIsShownAndTheCalendarRuns) {
    Choose();
    DateTimeManager& calendar = Calendar();
    const std::string path = calendar.timerStartAndPause->Owner().Path();
    app->Step();
    EXPECT_EQ(calendar.stateIcon->GetSprite(), calendar.pauseSprite);

    // A day already under way still ends; none begins after it.
    area_flags::isMainGameArea = false;
    // One day length and two frames let the day under way finish, so the date read next is one
    // that should no longer move.
    app->Advance(calendar.incrementFrequency + 0.02);
    std::string date = DateLabel();
    app->Advance(2);
    EXPECT_EQ(DateLabel(), date);
    area_flags::isMainGameArea = true;
    app->Advance(0.5);
    EXPECT_NE(DateLabel(), date);

    ASSERT_TRUE(engine::ClickButton(*app, path));
    EXPECT_TRUE(calendar.isPaused);
    app->Advance(calendar.incrementFrequency + 0.02);
    EXPECT_EQ(calendar.stateIcon->GetSprite(), calendar.playSprite);
    // Read once the last day has ended, because the event timer must stand still during the pause
    // along with the date.
    const float elapsed = calendar.elapsedTime;
    date = DateLabel();
    app->Advance(2);
    EXPECT_EQ(DateLabel(), date);
    EXPECT_EQ(calendar.elapsedTime, elapsed);

    ASSERT_TRUE(engine::ClickButton(*app, path));
    EXPECT_FALSE(calendar.isPaused);
    app->Advance(0.5);
    EXPECT_NE(DateLabel(), date);

    // A pause and a start keep the timer: the number comes after the seconds still due.
    const int draws = calendar.timerSequenceCount;
    DateTimeManager::pauseDateTimer.Raise();
    DateTimeManager::startDateTimer.Raise();
    EXPECT_EQ(calendar.timerSequenceCount, draws);
    EXPECT_EQ(calendar.timer, 3);
    const std::size_t before = pauses.size();
    ASSERT_TRUE(app->AdvanceUntil([&] { return pauses.size() > before; }, 30));
    // Taking the number sets the elapsed time back to 0, but the next timer is not drawn yet.
    EXPECT_EQ(calendar.elapsedTime, 0);
    EXPECT_EQ(calendar.timerSequenceCount, draws);
}

TEST_F(CalendarTest, ATakenEventWaitsForTheSchoolToBeShownBeforeItOpens) {
    Choose();
    // The first pause means the number has been taken; hiding the school from here on holds back
    // only its popup.
    ASSERT_TRUE(app->AdvanceUntil([&] { return !pauses.empty(); }, 30));
    area_flags::isMainGameArea = false;
    app->Advance(3);
    EXPECT_EQ(OpenEvent(), nullptr);
    area_flags::isMainGameArea = true;
    app->Step(2);
    // The popup is the owner's, filled with the event of the number taken.
    TeacherLifeEventPopup* popup = OpenEvent();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->teacherProfile, Roster().GetTeacherWithMatchedQnASequnce(Calendar().curruntSequence));
    // The stored question goes through the same apostrophe replacement as the popup's text, since
    // the raw text could differ in that character alone.
    EXPECT_EQ(popup->QuestionText->PlainText(),
              Utils::ReplaceWithAsciiApostrophe(Roster().GetTeacherMatchedQnASequnce(Calendar().curruntSequence)->question));
    EXPECT_TRUE(Calendar().isPaused);
}

TEST_F(CalendarTest, ANewPlayersFirstEventWaitsForTheTutorialsClickOnceThereIsATutorial) {
    int lessons = 0;
    // Being connected is what makes a tutorial exist here. The other tests in this suite connect
    // none, and their events open without setting the click themselves.
    auto tutorial = tutorial_calls::QnATutirial.Connect([&] { ++lessons; });
    Choose();
    ASSERT_EQ(PrefsData::TutorialPhase.Get(), 0);
    ASSERT_TRUE(app->AdvanceUntil([&] { return lessons == 1; }, 30));
    // Five seconds without a click must neither open the event nor raise the lesson again, as the
    // final count of 1 confirms.
    app->Advance(5);
    EXPECT_EQ(OpenEvent(), nullptr);
    // The flag is shared by the whole program; the fixture's TearDown sets it back for the next
    // test.
    tutorial_flags::userClicked = true;
    app->Advance(1);
    EXPECT_NE(OpenEvent(), nullptr);
    EXPECT_EQ(lessons, 1);
}

// The limits hold on the calendar itself and not just in the rule: 5 is kept as 1, 0 as 0.01, and
// 0.5 passes unchanged.
TEST_F(CalendarTest, TheSpeedControlKeepsTheDayBetweenAHundredthAndOneSecond) {
    Choose();
    for (auto [asked, kept] : std::vector<std::pair<float, float>>{{5, 1}, {0, 0.01f}, {0.5f, 0.5f}}) {
        Calendar().UpdateIncrementFrequency(asked);
        EXPECT_FLOAT_EQ(Calendar().incrementFrequency, kept) << asked;
    }
}

}  // namespace
