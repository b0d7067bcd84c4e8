/*
 * Plays the opening lessons in the order a new player meets them: the welcome, a teacher's
 * profile, the resource panel, then the question, answer and closing boxes around the first life
 * event. Each lesson starts from where the one before it ended, so the later tests first run the
 * Follow helpers, main before core. Waiting is done by advancing the app until a condition holds
 * or a time limit runs out, and the checks read what is on screen together with the calendar,
 * dragging and the stored phase.
 */
#include <vector>

#include "TutorialScene.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "game/calendar/EventMsgHolder.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/TeacherQnARewardPopup.h"
#include "game/interface/bars/TopHUD.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/persistence/PrefsData.h"
#include "game/staff/TeacherProfile.h"

namespace tutorial_test {
namespace {

using game::PrefsData;

constexpr const char* kFlowText =
    "You're the new principal! You currently have two teachers, appearing in hierarchy under each grade.";
constexpr const char* kProfilerText =
    "Teachers have individual IQ, Reputation, and Skill, which affect the student enrollment and income per student.";
constexpr const char* kQuestionText = "Oh seems like a teacher has a problem.";
constexpr const char* kAnswerText = "The teacher's IQ, Reputation, and Skill, will be impacted by your decision.";

class OpeningTutorialsTest : public TutorialScene {
protected:
    // No phase is set here, so the welcome plays once the principal is chosen; the step gives it a
    // frame to start.
    void SetUp() override {
        TutorialScene::SetUp();
        ASSERT_TRUE(test::ChoosePrincipal(*app));
        app->Step();
    }
    // Through the welcome and the profile, up to the resource panel.
    void FollowMainTutorial() {
        // The step between the two presses is needed: the profile and its box open only after the
        // welcome's box has been answered, and the second press is meant for that box.
        Continue();
        app->Step();
        Continue();
    }
    // Through the panel and the icons' flight.
    void FollowCoreTutorial() {
        Press(Tutorial().resContinueButton);
        // A failed ASSERT in a helper leaves only the helper, so the calling test would go on and
        // fail at its own next check.
        ASSERT_TRUE(app->AdvanceUntil([this] { return !CanvasOn(); }, 5));
    }
    // Runs until the calendar opens a life event, following its question box on the way
    // when there is one.
    game::TeacherLifeEventPopup* NextEvent() {
        if (!app->AdvanceUntil([this] { return Open<game::TeacherLifeEventPopup>() || BoxShown(); }, 60))
            return nullptr;
        if (BoxShown()) {
            Continue();
            app->AdvanceUntil([this] { return Open<game::TeacherLifeEventPopup>() != nullptr; }, 5);
        }
        return Open<game::TeacherLifeEventPopup>();
    }
    std::vector<game::EventMsgHolder*> Answers(game::TeacherLifeEventPopup& popup) const {
        // Collects the answer rows below the strip; the result is empty for an event that offers
        // no answers.
        return popup.messageStripHolder->Owner().GetComponentsInChildren<game::EventMsgHolder>();
    }
};

TEST_F(OpeningTutorialsTest, TheWelcomeShowsTheChartThenTheSecondTeachersProfileAndClosesIt) {
    EXPECT_TRUE(CanvasOn());
    EXPECT_TRUE(CalendarPaused());
    EXPECT_FALSE(CanDrag());
    // The canvas is up at once but the box follows a little later, hence the wait of up to a
    // second.
    ASSERT_TRUE(app->AdvanceUntil([this] { return BoxShown(); }, 1));
    EXPECT_EQ(BoxText(), kFlowText);
    Continue();
    app->Step();

    // The second figure's profile is open under the second box.
    auto* profile = Open<game::TeacherProfilePopup>();
    ASSERT_NE(profile, nullptr);
    // Guards the index 1 below, since a roster with fewer than two teachers would be read past its
    // end.
    ASSERT_GE(Roster().teacherObjects.size(), 2u);
    EXPECT_EQ(profile->teachersData, Roster().teacherObjects[1]->teacher);
    EXPECT_EQ(game::TutorialManager::profilePopup.Get(), profile);
    EXPECT_EQ(BoxText(), kProfilerText);
    EXPECT_FALSE(Tutorial().flowMask->ActiveInHierarchy());
    EXPECT_TRUE(Tutorial().profilerMask->ActiveInHierarchy());
    // The profile's own close button is under the overlay.
    EXPECT_FALSE(engine::ClickButton(*app, profile->closeBtn->Owner().Path()));

    Continue();
    app->Step();
    EXPECT_EQ(Open<game::TeacherProfilePopup>(), nullptr);
    // The popup count has to return to zero too, not just the profile's object disappear.
    EXPECT_EQ(game::PopupManager::PupupCount, 0);
    EXPECT_TRUE(CalendarPaused());
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(Tutorial().profilerMask->ActiveInHierarchy());
    EXPECT_TRUE(Tutorial().resourcePopup->ActiveInHierarchy()) << "the core lesson follows";
}

TEST_F(OpeningTutorialsTest, TheResourcePanelKeepsTheBarsValuesOfItsStartAndItsIconsFlyToTheBar) {
    game::TutorialManager& t = Tutorial();
    const game::TopHUD& bar = *t.topHUD;
    FollowMainTutorial();
    // A copy of the bar's texts, taken before the test alters the bar, in the same order as the
    // panel lambda lists its own so that the two vectors compare item by item.
    const std::vector<std::string> shown = {bar.coinText->PlainText(), bar.perSecCoinText->PlainText(),
                                            bar.enrollText->PlainText(), bar.perSecEnrollText->PlainText(),
                                            bar.prestigeText->PlainText()};
    // Reads the labels afresh on each call, which lets the same comparison be made again after the
    // bar has changed.
    auto panel = [&t] {
        return std::vector<std::string>{t.cashText->PlainText(), t.cashTextPerSec->PlainText(),
                                        t.enrollText->PlainText(), t.enrollTextPerSec->PlainText(),
                                        t.prestigeText->PlainText()};
    };
    EXPECT_EQ(panel(), shown);
    // The bar moves on under the panel; the panel does not.
    bar.coinText->SetText("9.99K");
    // The button grows in last, so its full scale marks the panel as complete and ready to be
    // pressed.
    ASSERT_TRUE(app->AdvanceUntil([&t] { return t.resContinueButton->Owner().LocalScale().x >= 1; }, 5));
    EXPECT_EQ(panel(), shown);
    EXPECT_EQ(t.resourceMaskImage->LocalScale().x, 1);

    Press(t.resContinueButton);
    struct Flight {
        engine::SceneObject* icon;
        engine::SceneObject* line;
        engine::SceneObject* counter;
    };
    // Listed in the order the icons leave. The loop waits for each flight to finish before it
    // looks at the next, so a different order could miss a landing.
    const Flight flights[] = {{t.cashObj, t.moneyContainer, bar.cash},
                              {t.enrollObj, t.enrollContainer, bar.enroll},
                              {t.prestigeObj, t.prestigeContainer, bar.prestige}};
    for (const Flight& f : flights) {
        // The target is the icon inside the counter, not the counter itself, and a distance below
        // 1 counts as arrival.
        const engine::Vec2 to = f.counter->Find("Icon")->Position();
        // The panel's line is hidden first, then the icon lands, then the icon is hidden; each
        // wait begins where the previous one stopped.
        ASSERT_TRUE(app->AdvanceUntil([&f] { return !f.line->ActiveSelf(); }, 5)) << f.line->Name();
        // It lands on the counter's icon, then goes.
        ASSERT_TRUE(app->AdvanceUntil([&f, to] { return (f.icon->Position() - to).Length() < 1; }, 2))
            << f.icon->Name() << " never reached the bar";
        ASSERT_TRUE(app->AdvanceUntil([&f] { return !f.icon->ActiveSelf(); }, 1)) << f.icon->Name();
    }
    ASSERT_TRUE(app->AdvanceUntil([this] { return !CanvasOn(); }, 2));
    EXPECT_FALSE(t.resourcePopup->ActiveSelf());
    EXPECT_TRUE(CanDrag());
    EXPECT_FALSE(CalendarPaused());
}

TEST_F(OpeningTutorialsTest, TheFirstLifeEventComesWithItsThreeBoxesAndTheSecondWithNone) {
    FollowMainTutorial();
    FollowCoreTutorial();

    // The question comes before the popup, over the figure the camera went to.
    ASSERT_TRUE(app->AdvanceUntil([this] { return BoxShown() || Open<game::TeacherLifeEventPopup>(); }, 30));
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), kQuestionText);
    EXPECT_EQ(Open<game::TeacherLifeEventPopup>(), nullptr);
    Continue();
    EXPECT_FALSE(CanvasOn());
    ASSERT_TRUE(app->AdvanceUntil([this] { return Open<game::TeacherLifeEventPopup>() != nullptr; }, 5));
    auto* event = Open<game::TeacherLifeEventPopup>();
    // The list is taken while the popup is open, because its rows are needed for the tap below.
    const auto answers = Answers(*event);
    ASSERT_FALSE(answers.empty()) << "the first event is a question with answers";

    // The answer: the box over the outcome, whose OK waits under the overlay.
    Tap(answers[0]->onClockBtn);
    auto* reward = Open<game::TeacherQnARewardPopup>();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), kAnswerText);
    EXPECT_TRUE(CalendarPaused());
    // Time passes before the click is tried, so the refusal is checked on an outcome that has been
    // open for a while and not just in its first frame.
    app->Advance(0.6);
    EXPECT_FALSE(engine::ClickButton(*app, reward->okButton->Owner().Path()));
    Continue();
    EXPECT_FALSE(CanvasOn());

    // The end: the big box with its own text, once the outcome is accepted.
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 0);
    Tap(reward->okButton);
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 1);
    EXPECT_TRUE(CanvasOn());
    EXPECT_TRUE(BigBoxShown());
    EXPECT_NE(Tutorial().bigtutorialBox->GetComponentInChildren<engine::Text>(), nullptr);
    // The closing box has its own button, so Continue, which serves the ordinary box, is not used
    // here.
    Press(Tutorial().bigTutorialBoxButton);
    EXPECT_FALSE(CanvasOn());
    EXPECT_FALSE(BigBoxShown());
    EXPECT_FALSE(CalendarPaused());
    EXPECT_TRUE(CanDrag());

    // The next event: no box before, while or after it is answered.
    bool lessonShown = false;
    ASSERT_TRUE(app->AdvanceUntil(
        [&] {
            // The flag latches: once the canvas has been seen on it stays true, so a box that
            // opens and closes again before the event arrives is still caught.
            lessonShown = lessonShown || CanvasOn();
            return Open<game::TeacherLifeEventPopup>() != nullptr;
        },
        60));
    EXPECT_FALSE(lessonShown);
    event = Open<game::TeacherLifeEventPopup>();
    // The second event may come without answers, in which case there is nothing to tap and the
    // test ends here.
    if (const auto next = Answers(*event); !next.empty()) {
        Tap(next[0]->onClockBtn);
        EXPECT_FALSE(CanvasOn());
        // An answer need not lead to an outcome popup, so its OK is tapped only if one is open.
        if (auto* outcome = Open<game::TeacherQnARewardPopup>()) Tap(outcome->okButton);
        EXPECT_FALSE(CanvasOn());
    }
}

}  // namespace
}  // namespace tutorial_test
