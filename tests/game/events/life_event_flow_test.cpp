// Life events on the real scene and content: a regular outcome applied only on OK with
// its limits, a follow-up that applies nothing, the calendar-driven hire of a new
// teacher, and a conversation step that nobody on staff owns.
#include "EventsFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/campus/MapManager.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"

using namespace game;
using events_test::EventsTest;
using events_test::RowTexts;

namespace {

// Selects events that end in an ordinary outcome, neither a hire question nor a follow-up. The
// list must not be empty because the first test writes to its first outcome.
bool Regular(const QnA& q) { return !q.isSpecialQna && !q.isFollowUpQna && !q.resultsNrewards.empty(); }

TEST_F(EventsTest, ARegularOutcomeIsShownThenAppliedOnlyOnOkWithinItsLimits) {
    auto event = EventOf(1, Regular);
    ASSERT_NE(event, nullptr);
    // A reference into the figure's own event, so the popup shows what is written here. Resetting
    // the outcome first clears all its other rewards, which leaves exactly three changes to show
    // as rows.
    ResultnReward& outcome = *event->resultsNrewards[0];
    outcome = ResultnReward{};
    outcome.result = "The class loved it.";
    outcome.iQReward = 10;
    outcome.prestigeTotalImpact = 5;
    outcome.cashTotalImpact = -800;
    outcome.resultEmoji = ResultEmoji::happy;
    // The start values sit close to the limits: 95 + 10 and 98 + 5 pass 100, and 500 - 800 falls
    // below 0.
    Stats(1).iQ = 95;
    DBRepo::SetPrestige(98);
    DBRepo::SetCash(500);
    DBRepo::SetEnroll(200);
    // The calendar is not running here, so the test sets the number it would have reached; OK
    // later saves this number.
    story::SetCurrentSequence(event->qnaSequenceNo);
    // Drops any pulses given while the school was set up, so the count at the end belongs to this
    // event alone.
    services.Vibrator().Clear();

    auto* popup = TeacherLifeEventPopup::Open(Figure(1), event, false);
    ASSERT_NE(popup, nullptr);
    app->Step(2);
    EXPECT_EQ(popup->titleText->GetText(), event->title);
    EXPECT_EQ(popup->playerName->GetText(), *Figure(1).teacher->Info->name + " - " + Stats(1).jobTitle);
    EXPECT_EQ(Strips<EventMsgHolder>(*popup).size(), event->answers.size());
    EXPECT_TRUE(Strips<TeacherHire>(*popup).empty());
    // Answer strips get a top padding of 25, hire strips -25; the hire test checks the other
    // value.
    EXPECT_EQ(popup->messageStripHolder->GetPadding().top, 25);
    EXPECT_EQ(roster->curruntSelecetedProfile, &Figure(1));

    Answer(0);
    EXPECT_EQ(Open<TeacherLifeEventPopup>(), nullptr);
    auto* reward = Open<TeacherQnARewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->ansDiscriptionText->GetText(), "The class loved it.");
    EXPECT_FALSE(reward->nextQnAText->Owner().ActiveSelf());
    // The rows show plain sums before any limit: 95 + 10 is 105 and 98 + 5 is 103. The cash total
    // of -300 appears as $300, without its sign.
    EXPECT_EQ(RowTexts(*reward), (std::vector<std::string>{" +10 IQ", "IQ points :  105", "+5 Prestige",
                                                           "Total Prestige :  103", "-$800 Cash",
                                                           "Total Cash :   $300"}));
    // Nothing changes before OK.
    EXPECT_EQ(Stats(1).iQ, 95);
    EXPECT_EQ(DBRepo::GetCash(), 500);
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), 0);

    Ok();
    // Only the stored values are limited: the 105 and 103 shown before become 100 each.
    EXPECT_EQ(Stats(1).iQ, 100);
    EXPECT_EQ(DBRepo::GetPrestige(), 100);
    // The stored total was the sum, -300; the top bar, told of the change, brings a cash
    // below 0 back to 0 and credits one second of the school's rate.
    EXPECT_FLOAT_EQ(float(DBRepo::GetCash()), roster->PerSecCashCalculation() +
                                                  Finder::gameplayScreenHandler->mapManager->PerSecMoneyCalcualtion());
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), event->qnaSequenceNo);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    // The setup zeroes this counter after the school is ready, so the one start comes from OK
    // closing the last popup.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 1);
    // The popup came up, the answer was chosen and the outcome shown: three pulses.
    EXPECT_EQ(services.Vibrator().Calls().size(), 3u);
    // The figure plays a happy emoji.
    bool happy = false;
    // One active emoji is enough; the test does not fix which one of the list is chosen.
    for (auto* e : Figure(1).happyEmojiList) happy = happy || e->ActiveSelf();
    EXPECT_TRUE(happy);
}

TEST_F(EventsTest, WithAnotherPopupOpenOkSavesButDoesNotStartTheCalendar) {
    auto event = EventOf(2, Regular);
    ASSERT_NE(event, nullptr);
    story::SetCurrentSequence(event->qnaSequenceNo);
    TeacherLifeEventPopup::Open(Figure(2), event, false);
    app->Step();
    Answer(0);
    // Opened while the outcome is still up, so one popup remains after OK. The number is saved all
    // the same, but no start is raised while the count is not back at 0.
    ASSERT_NE(Finder::popupManager->ShowPopup(PopupType::message, true), nullptr);
    Ok();
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), event->qnaSequenceNo);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(PopupManager::PupupCount, 1);
}

TEST_F(EventsTest, AFollowUpOpensTheNextEventAndAppliesNothing) {
    auto followUp = EventOf(1, [](const QnA& q) { return q.isFollowUpQna && !q.isSpecialQna; });
    ASSERT_NE(followUp, nullptr);
    // Gives every outcome a cash change, so if an answer applied any of them the 500 set below
    // would move.
    for (auto& r : followUp->resultsNrewards) r->cashTotalImpact = 999;
    DBRepo::SetCash(500);
    // A marker that differs from the cursor: a follow-up moves the cursor on by one but must leave
    // the saved number at 3.
    DBRepo::SetQnASequenceNumber(3);
    const float iq = Stats(1).iQ;
    story::SetCurrentSequence(followUp->qnaSequenceNo);
    TeacherLifeEventPopup::Open(Figure(1), followUp, false);
    app->Step();
    Answer(0);
    EXPECT_EQ(Open<TeacherQnARewardPopup>(), nullptr);
    auto* next = Open<TeacherLifeEventPopup>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(story::CurrentSequence(), followUp->qnaSequenceNo + 1);
    // The new popup must show the event the roster finds for the next number, with no outcome
    // popup in between.
    EXPECT_EQ(next->titleText->GetText(), roster->GetTeacherMatchedQnASequnce(followUp->qnaSequenceNo + 1)->title);
    EXPECT_EQ(DBRepo::GetCash(), 500);
    EXPECT_EQ(Stats(1).iQ, iq);
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), 3);
    EXPECT_EQ(starts, 0);
}

TEST_F(EventsTest, ACalendarDrivenHireAddsTheChosenCandidateWithItsOwnNumbers) {
    // The principal's story asks for a math teacher at 6, then two steps at 7 and 8.
    auto question = roster->GetTeacherMatchedQnASequnce(6);
    ASSERT_NE(question, nullptr);
    // This flag is what makes the popup list candidates to hire instead of answers.
    ASSERT_TRUE(question->isSpecialQna);
    story::SetCurrentSequence(6);
    // A known start for the final step, which shows 20 + 5 = 25 but must leave 20 stored.
    DBRepo::SetPrestige(20);
    auto* popup = TeacherLifeEventPopup::Open(Figure(0), question, false);
    ASSERT_NE(popup, nullptr);
    app->Step();
    EXPECT_EQ(popup->playerName->GetText(), "Principal");
    EXPECT_EQ(popup->messageStripHolder->GetPadding().top, -25);
    EXPECT_TRUE(Strips<EventMsgHolder>(*popup).empty());
    auto strips = Strips<TeacherHire>(*popup);
    ASSERT_EQ(strips.size(), 3u);
    // Each strip shows the numbers of its own answer although the candidates share stats.
    for (std::size_t i = 0; i < 3; ++i) {
        // The numbers in an answer's text stand for IQ, skill, persona and monthly salary, in that
        // order, so each answer must hold at least four. A salary of 1200 would show as -$1200/m.
        const auto numbers = ReadNumbers(question->answers[i]);
        EXPECT_EQ(strips[i]->iqText->GetText(), "IQ : " + std::to_string(numbers[0]));
        EXPECT_EQ(strips[i]->skillText->GetText(), std::to_string(numbers[1]));
        EXPECT_EQ(strips[i]->personaText->GetText(), std::to_string(numbers[2]));
        EXPECT_EQ(strips[i]->incomeText->GetText(), "-$" + std::to_string(numbers[3]) + "/m");
        EXPECT_EQ(strips[i]->incomeText->GetColor(), style::negativeColor);
    }
    // Copied before the tap, because the strips belong to the popup that is about to be answered.
    // The name is compared again on the next step and after the hire.
    const std::string name = *strips[1]->teachersD->Info->name;
    const auto numbers = ReadNumbers(question->answers[1]);

    Hire(1);
    auto* step = Open<TeacherLifeEventPopup>();
    ASSERT_NE(step, nullptr);
    // Hiring moves the cursor from 6 to 7 and opens that step under the candidate's name. The
    // candidate has no figure on the scene yet, so no profile is selected.
    EXPECT_EQ(story::CurrentSequence(), 7);
    EXPECT_EQ(step->playerName->GetText(), name);
    EXPECT_EQ(roster->curruntSelecetedProfile, nullptr);
    Answer(0);
    auto* reward = Open<TeacherQnARewardPopup>();
    ASSERT_NE(reward, nullptr);
    // Another step follows, so the hint for it is visible. This outcome has no rows, and OK leads
    // straight to number 8.
    EXPECT_TRUE(reward->nextQnAText->Owner().ActiveSelf());
    EXPECT_TRUE(RowTexts(*reward).empty());
    Ok();
    EXPECT_EQ(story::CurrentSequence(), 8);
    ASSERT_NE(Open<TeacherLifeEventPopup>(), nullptr);
    // Still the first three: the candidate joins only when the last step is confirmed.
    EXPECT_EQ(roster->inGameTeachers.size(), 3u);
    // The final step's outcome shows its school rows but applies none of them.
    auto last = roster->GetTeacherMatchedQnASequnce(8);
    // Changed while the step's popup is already open, which works because the outcome is read when
    // the answer is tapped.
    last->resultsNrewards[0]->prestigeTotalImpact = 5;
    // Set to show that a hire step makes no row for IQ: only the prestige row is expected below.
    last->resultsNrewards[0]->iQReward = 9;
    Answer(0);
    reward = Open<TeacherQnARewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->nextQnAText->Owner().ActiveSelf());
    EXPECT_EQ(RowTexts(*reward), (std::vector<std::string>{"+5 Perstige", "Total Perstige :  25"}));
    Ok();

    ASSERT_EQ(roster->inGameTeachers.size(), 4u);
    ASSERT_EQ(roster->teacherObjects.size(), 4u);
    const TeachersData& hired = *roster->inGameTeachers.back();
    EXPECT_EQ(hired.Info->name, name);
    EXPECT_EQ(hired.subjectStatdnQnAData->teacher, question->hireTeacher);
    // The candidates share stats, so these four checks show that the hired teacher received the
    // numbers of the chosen answer, the second.
    EXPECT_EQ(hired.subjectStatdnQnAData->iQ, float(numbers[0]));
    EXPECT_EQ(hired.subjectStatdnQnAData->skill, float(numbers[1]));
    EXPECT_EQ(hired.subjectStatdnQnAData->persona, float(numbers[2]));
    EXPECT_EQ(hired.subjectStatdnQnAData->salaryPerMonth, float(numbers[3]));
    EXPECT_EQ(hired.teacherParentRefrenc->schoolLevel, "Elementary");
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), 8);
    EXPECT_EQ(DBRepo::GetPrestige(), 20);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    // The whole chain of steps 6 to 8 restarts the calendar once, at its end.
    EXPECT_EQ(starts, 1);
}

TEST_F(EventsTest, AStepThatNobodyOnStaffOwnsIsLoggedSkippedAndTheCalendarGoesOn) {
    // A hire question whose next number has no owner.
    auto question = roster->GetTeacherMatchedQnASequnce(6);
    ASSERT_NE(question, nullptr);
    // The next step is counted from the cursor, not from the question's own number 6, so this hire
    // looks for 401.
    story::SetCurrentSequence(400);
    TeacherLifeEventPopup::Open(Figure(0), question, false);
    app->Step();
    Hire(0);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    // The number without an owner is saved as done, so the calendar moves past it instead of
    // meeting it again.
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), 401);
    EXPECT_EQ(story::CurrentSequence(), 401);
    EXPECT_EQ(log.Count("Data error"), 1);
    EXPECT_EQ(log.Count("this sequence is skipes 401"), 1);
    EXPECT_EQ(starts, 1);
    // The chosen candidate is dropped along with the skipped step.
    EXPECT_EQ(roster->inGameTeachers.size(), 3u);

    // A follow-up whose next number has no owner.
    auto followUp = EventOf(1, [](const QnA& q) { return q.isFollowUpQna && !q.isSpecialQna; });
    ASSERT_NE(followUp, nullptr);
    story::SetCurrentSequence(500);
    TeacherLifeEventPopup::Open(Figure(1), followUp, false);
    app->Step();
    Answer(0);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), 501);
    // The log and the start counter are not cleared between the two parts, so both totals include
    // the hire above.
    EXPECT_EQ(log.Count("Data error"), 2);
    EXPECT_EQ(starts, 2);
}

}  // namespace

namespace {

engine::Vec2 CentreOf(engine::SceneObject& object) { return engine::RectTransform::Of(object).ScreenRect().Center(); }

TEST_F(EventsTest, HoldingTheHideButtonShowsTheSchoolBehindTheCard) {
    auto event = EventOf(1, Regular);
    ASSERT_NE(event, nullptr);
    auto* popup = TeacherLifeEventPopup::Open(Figure(1), event, false);
    ASSERT_NE(popup, nullptr);
    // The popup must have finished growing before the button's place is measured, or the press
    // could land beside it.
    app->Advance(0.6);
    const engine::Vec2 eye = CentreOf(*popup->hideButton);
    engine::PressScreen(*app, eye);
    // The card vanishes on the press itself, before another frame is stepped, stays hidden for as
    // long as the button is held, and returns on release.
    EXPECT_EQ(popup->canvasGroup->Alpha(), 0);
    app->Advance(0.5);
    EXPECT_EQ(popup->canvasGroup->Alpha(), 0);
    engine::ReleaseScreen(*app, eye);
    EXPECT_EQ(popup->canvasGroup->Alpha(), 1);
    // Still the same event, nothing answered.
    EXPECT_EQ(Open<TeacherLifeEventPopup>(), popup);
}

TEST_F(EventsTest, WithVibrationOffNoPulseIsGiven) {
    // Set before the popup opens, because opening already gives a pulse; with vibration on, this
    // same flow gives three.
    PrefsData::VIBRATION_ENABLED.Set(false);
    auto event = EventOf(1, Regular);
    ASSERT_NE(event, nullptr);
    services.Vibrator().Clear();
    TeacherLifeEventPopup::Open(Figure(1), event, false);
    app->Step();
    Answer(0);
    Ok();
    EXPECT_TRUE(services.Vibrator().Calls().empty());
}

TEST_F(EventsTest, TheCalendarsFirstEventIsAnsweredAndTheCalendarGoesOn) {
    // Starts the real calendar instead of opening a popup by hand; it then has a limited time to
    // bring up its first event.
    calendar_events::startDateTimer.Raise();
    ASSERT_TRUE(app->AdvanceUntil([&] { return Open<TeacherLifeEventPopup>() != nullptr; }, 10));
    auto* popup = Open<TeacherLifeEventPopup>();
    const int number = story::CurrentSequence();
    EXPECT_EQ(number, 1);
    // The calendar stands still while an event is open and runs again only after OK, as checked at
    // the end.
    EXPECT_TRUE(calendar_state::isPaused);
    auto event = roster->GetTeacherMatchedQnASequnce(number);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(popup->titleText->GetText(), event->title);
    EXPECT_EQ(popup->teacherProfile, roster->GetTeacherWithMatchedQnASequnce(number));
    // Taps the second strip, so the first event must offer at least two answers.
    Answer(1);
    Ok();
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), number);
    EXPECT_FALSE(calendar_state::isPaused);
    EXPECT_EQ(PopupManager::PupupCount, 0);
}

}  // namespace
