// The section-head and campus lessons on the real scene, started by the top bar as the
// enrolment passes their thresholds, and walked the way a player walks them: every press
// goes through the pointer system, so a control the overlay or a mask covers cannot be
// pressed.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/calendar/DateTimeManager.h"
#include "game/calendar/model/CalendarState.h"
#include "game/camera/CameraController.h"
#include "game/campus/BuilderHirePopup.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/campus/MapTimeManager.h"
#include "game/interface/MessagePopup.h"
#include "game/interface/PopupManager.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/interface/bars/TopHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/scene/SchoolFixture.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/sections/TeacherSelection.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/TutorialFlags.h"
#include "game/tutorial/TutorialManager.h"
#include "game/interface/TestPopup.h"

using namespace game;

namespace {

struct Screen {
    int width, height;
};

// Brings a running school to the point just before the growth lessons. Each test then raises the
// enrolment through ReachEnrolment and moves on by taps and waits. Much of the state involved is
// static, so SetUp and TearDown both put it back to known values.
class GrowthLessonsTest : public ::testing::Test {
protected:
    // Declared before the app, and so still alive whenever the app is destroyed.
    engine::ScopedServices services;
    engine::LogCapture log;
    // Optional so that it can be built in SetUp, once the static flags are set and a derived
    // fixture has chosen its screen size.
    std::optional<engine::HeadlessApp> app;
    TeacherManager* roster = nullptr;
    Screen screen{1080, 1920};

    void SetUp() override {
        calendar_state::isPaused = true;
        PopupManager::PupupCount = 0;
        // The step is 0.01 seconds, so 100 calls of Step make one second of game time.
        app.emplace(0.01, screen.width, screen.height);
        roster = school_test::StartGameplay(*app);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // roster and the tutorial without checking them again.
        ASSERT_NE(roster, nullptr);
        ASSERT_NE(Lessons(), nullptr);
        school_test::NewSchool(*roster);
        school_test::Hire(*roster, SchoolCatagory::ELEMENTARY_SCHOOL, 3);
        // Past the opening lessons: the first life event has been rewarded.
        PrefsData::TutorialPhase.Set(1);
        // Enabled only after the phase is stored, so the lessons do not run with an earlier phase.
        Lessons()->SetEnabled(true);
        // Gives the tests a popup they can open under the settings type and close at will, to
        // stand in the way of a lesson.
        test::AddTestPopupTemplate(PopupType::settings);
        app->Advance(1.1);
    }
    void TearDown() override {
        // The app goes first, so nothing is still running when the flags are reset. The statics
        // outlive it and would otherwise carry over into the next test in the same process.
        app.reset();
        StateManager::curruntState = nullptr;
        calendar_state::isPaused = true;
        PopupManager::PupupCount = 0;
        area_flags::isMainGameArea = area_flags::isOnSectionArea = area_flags::isonMapArea = false;
        tutorial_flags::userClicked = false;
        tutorial_flags::isShowingGrade = false;
    }

    static TutorialManager* Lessons() { return TutorialManager::Instance(); }
    static TutorialManager& T() { return *TutorialManager::Instance(); }

    // The enrolment reaches `enroll` in the phase before a lesson; the top bar hears it.
    void ReachEnrolment(double enroll, int phase) {
        // Outside the event timer's last second, when the top bar starts no lesson.
        DateTimeManager& calendar = *Finder::gameplayScreenHandler->dateTimeManager;
        calendar.timer = 9;
        calendar.elapsedTime = 0;
        // Pass the phase before the lesson wanted: 1 leads to the section lesson and phase 2, 2
        // leads to the campus lesson and phase 3.
        PrefsData::TutorialPhase.Set(phase);
        DBRepo::SetEnroll(enroll);
        // The event carries no values, so the phase and the enrolment must both be stored before
        // it is raised.
        GameplayScreenHandler::OnEnrollUpdate.Raise();
        app->Step();
    }

    template <class T>
    T* OpenPopup() const {
        // Gives the first open popup of type T, or null. An empty handle yields a null pointer,
        // which the cast passes on as null, so it is skipped.
        for (auto& p : Finder::popupManager->popupsOpened)
            if (auto* t = dynamic_cast<T*>(p.Get())) return t;
        return nullptr;
    }

    std::string AlertText() const {
        auto* alert = OpenPopup<MessagePopup>();
        // A fixed text for no alert makes a failed comparison readable and avoids dereferencing
        // null.
        return alert ? alert->messageText->PlainText() : "(no alert)";
    }

    // Presses through the pointer system and reports whether the press got through, so an expected
    // failure is how the tests prove that something covers a control. A null object counts as a
    // failed press.
    engine::UiActionResult Tap(const engine::SceneObject* object) {
        if (!object) return {false, "no such object"};
        return engine::ClickButton(*app, object->Path());
    }
    engine::UiActionResult Tap(const engine::Button* button) {
        return Tap(button ? &button->Owner() : nullptr);
    }

    // Asks for the exact final scale. An object at scale 0.5 is neither Grown nor Hidden, so both
    // checks fail in the middle of an animation.
    static bool Grown(const engine::SceneObject* o) {
        return o && o->ActiveInHierarchy() && o->LocalScale().x == 1.f;
    }
    // Either way of hiding counts: an inactive object or one shrunk to zero. A null object counts
    // as hidden too.
    static bool Hidden(const engine::SceneObject* o) {
        return !o || !o->ActiveInHierarchy() || o->LocalScale().x == 0.f;
    }

    SectionHead& FirstSlot() const {
        return *Finder::gameplayScreenHandler->sectionHeadManager->sectionHeads.at(0);
    }
    TeacherSelectPopup& Picker() const {
        return *Finder::gameplayScreenHandler->sectionHeadManager->TeacherSelectPopup();
    }
    BuildingHandler& Cafeteria() const {
        // The data pointer is tested first because a building may have none.
        for (BuildingHandler* b : Finder::gameplayScreenHandler->mapManager->buildingLists)
            if (b->buildingData && b->buildingData->buildingType == BuildingType::cafe) return *b;
        // Returning a reference leaves no way to say "none", and gtest turns the exception into a
        // failed test.
        throw std::runtime_error("no cafeteria on the map");
    }
};

// The masks follow what they uncover on any screen: the reference phone, a taller phone
// and a tablet, which the interface fits by its height.
class GrowthLessonsOnScreen : public GrowthLessonsTest, public ::testing::WithParamInterface<Screen> {
protected:
    // Runs after the base members are built and before SetUp, which reads the size when it creates
    // the app.
    GrowthLessonsOnScreen() { screen = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Screens, GrowthLessonsOnScreen,
                         ::testing::Values(Screen{1080, 1920}, Screen{1080, 2400}, Screen{1536, 2048}),
                         [](const auto& screenInfo) {
                             // Turns the size into the case name, such as 1080x2400, so a failure
                             // shows its screen at once.
                             return std::to_string(screenInfo.param.width) + "x" + std::to_string(screenInfo.param.height);
                         });

// Walks the whole section lesson: alert, arrow at the tab, mask over the sections, add button,
// picker, closing box. At each stage one press that must fail comes before the one that must work,
// which shows both the cover and the opening in it.
TEST_P(GrowthLessonsOnScreen, SectionLessonWaitsForPopupsThenWalksTheAddButtonAndThePicker) {
    auto* blocker = dynamic_cast<test::TestPopup*>(Finder::popupManager->ShowPopup(PopupType::settings, true));
    ASSERT_NE(blocker, nullptr);
    ReachEnrolment(10000, 1);
    // The phase moves on as soon as the threshold is heard, before the alert can open. It
    // therefore says that the lesson is due, not that the player has seen it.
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 2);
    app->Advance(2);
    EXPECT_EQ(OpenPopup<MessagePopup>(), nullptr) << "the lesson waits while a popup is open";
    EXPECT_FALSE(PrefsData::IsSectionHead.Get());

    blocker->Close();
    app->Advance(0.6);  // the alert has grown in
    EXPECT_EQ(AlertText(), "The enrollments in your school have increased it is now time to hire a section head");
    EXPECT_EQ(OpenPopup<MessagePopup>()->titleText->PlainText(), "Alert");
    // At 10000 exactly the enrolment alone would keep the tab locked; the lesson's flag opens it.
    EXPECT_TRUE(PrefsData::IsSectionHead.Get());
    EXPECT_TRUE(DBRepo::CanInterectButton());
    ASSERT_TRUE(Tap(OpenPopup<MessagePopup>()->closeButton));
    app->Advance(0.6);

    ASSERT_TRUE(T().TutorialCanvas->ActiveInHierarchy());
    EXPECT_TRUE(Grown(T().textPanel));
    EXPECT_FALSE(Finder::cameraController->canDrag);
    EXPECT_TRUE(calendar_state::isPaused);
    // The arrow bobs up by 100 and back, and keeps at it.
    float highest = -1e9f, lowest = 1e9f, lateHigh = -1e9f, lateLow = 1e9f;
    // Three seconds of steps. The separate late range covers only the last second, so an arrow
    // that bobbed once and then stopped would fail.
    for (int i = 0; i < 300; ++i) {
        app->Step();
        const float y = T().arrow->LocalPosition().y;
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
        if (i >= 200) lateHigh = std::max(lateHigh, y), lateLow = std::min(lateLow, y);
    }
    // The tolerance allows for steps that fall just beside the exact top or bottom of the
    // movement.
    EXPECT_NEAR(highest - lowest, 100, 2);
    EXPECT_GT(lateHigh - lateLow, 90) << "still bobbing after two seconds";
    EXPECT_FALSE(Tap(Finder::bottomHUD->mainMenu)) << "the overlay covers the other tabs";
    ASSERT_TRUE(Tap(Finder::bottomHUD->sectionMenu)) << "the section tab is lifted above the overlay";
    app->Step();
    EXPECT_TRUE(area_flags::isOnSectionArea);
    EXPECT_FALSE(DBRepo::CanInterectButton()) << "the game's buttons are held";
    EXPECT_FALSE(T().arrow->ActiveSelf());

    // Long enough for the mask, its text and the continue button to reach full size; all three are
    // checked before the button is pressed.
    app->Advance(2.8);
    ASSERT_TRUE(Grown(T().sectionMask));
    ASSERT_TRUE(Grown(T().textPanel2));
    ASSERT_TRUE(Grown(&T().sectionContinueButton->Owner()));
    // Held: the settings button and the tabs do nothing even when reached.
    Finder::topHUD->ShowSettingsPopup();
    EXPECT_EQ(PopupManager::PupupCount, 0);
    // Invoked directly, which goes round the overlay: this proves that the handler itself refuses
    // while the lesson holds the buttons.
    Finder::bottomHUD->mainMenu->onClick.Invoke();
    EXPECT_TRUE(area_flags::isOnSectionArea);
    ASSERT_TRUE(Tap(T().sectionContinueButton));

    app->Step();
    EXPECT_FALSE(T().sectionPopup->ActiveSelf());
    EXPECT_FALSE(Tap(FirstSlot().addButton)) << "covered until the mask has grown";
    app->Advance(1);
    ASSERT_TRUE(Grown(T().sectionAddMask));
    ASSERT_TRUE(Tap(FirstSlot().addButton));
    ASSERT_TRUE(Picker().Owner().ActiveInHierarchy());

    app->Step();
    // The same row is tapped before and after the mask grows, so the difference in outcome comes
    // from the cover and not from the choice of row.
    TeacherSelection* row = Picker().pool.at(0);
    ASSERT_TRUE(row->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Tap(row->selectBtn)) << "covered until the picker's mask has grown";
    app->Advance(1);
    ASSERT_TRUE(Grown(T().sectionChooseMask));
    // Held: the picker's close does nothing while the lesson runs.
    Picker().OnClose();
    // The picker has to stay open, since the lesson's next step is a choice made in it. The choice
    // itself then closes it and unlocks the slot.
    EXPECT_TRUE(Picker().Owner().ActiveSelf());
    ASSERT_TRUE(Tap(row->selectBtn));
    EXPECT_TRUE(FirstSlot().unlockedPanel->ActiveInHierarchy());
    EXPECT_FALSE(Picker().Owner().ActiveSelf());

    app->Advance(2.6);
    EXPECT_TRUE(Hidden(T().sectionChooseMask));
    EXPECT_TRUE(Grown(T().sectionNewHeadMask));
    EXPECT_EQ(T().tutorialBoxText->PlainText(), "Reach the student enrollment target to unlock new sections.");
    // The choice alone does not end the lesson; the buttons stay held until the box's own button
    // is pressed.
    EXPECT_FALSE(DBRepo::CanInterectButton());
    ASSERT_TRUE(Tap(T().TutorialBoxButton));
    app->Step();

    // Whatever the lesson took is given back together: overlay, mask, buttons, camera drag and
    // calendar. The real tap on a tab then shows that nothing invisible is left on top.
    EXPECT_FALSE(T().TutorialCanvas->ActiveSelf());
    EXPECT_TRUE(Hidden(T().sectionNewHeadMask));
    EXPECT_TRUE(DBRepo::CanInterectButton());
    EXPECT_TRUE(Finder::cameraController->canDrag);
    EXPECT_FALSE(calendar_state::isPaused);
    ASSERT_TRUE(Tap(Finder::bottomHUD->mainMenu)) << "the tabs answer again";
    EXPECT_TRUE(area_flags::isMainGameArea);
}

TEST_P(GrowthLessonsOnScreen, CampusLessonWaitsForTheGradeBoxAndForTheMapTabToOpenThenBuildsTheCafeteria) {
    PrefsData::IsSectionHead.Set(true);
    // Enough to pay for the cafeteria. With too little cash the lesson ends early, which a later
    // test covers.
    DBRepo::SetCash(1e6);
    // Raised before the enrolment changes, so the lesson finds the box already showing when it
    // comes due.
    tutorial_flags::isShowingGrade = true;
    ReachEnrolment(25000, 2);
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 3);
    app->Advance(2);
    EXPECT_EQ(OpenPopup<MessagePopup>(), nullptr) << "the lesson waits while the new-grade box shows";

    tutorial_flags::isShowingGrade = false;
    app->Advance(0.6);
    EXPECT_EQ(AlertText(), "Students lack healthy meals. Add a cafeteria to improve nutrition and focus.");
    ASSERT_TRUE(Tap(OpenPopup<MessagePopup>()->closeButton));
    app->Advance(1);
    ASSERT_TRUE(T().mapArrow->ActiveInHierarchy());
    EXPECT_TRUE(Grown(T().mapTextPanel));

    // At 25000 exactly the tab stays locked, so the lesson waits on it.
    EXPECT_FALSE(Finder::bottomHUD->map->IsInteractable());
    // Here the press fails because the tab is locked, unlike the presses that fail because of a
    // cover.
    EXPECT_FALSE(Tap(Finder::bottomHUD->map));
    app->Advance(2);
    EXPECT_FALSE(area_flags::isonMapArea);
    EXPECT_TRUE(T().mapArrow->ActiveInHierarchy());
    // One student more unlocks the tab. No enrolment event is raised this time; a single step is
    // enough for the tab to change.
    DBRepo::SetEnroll(25001);
    app->Step();
    ASSERT_TRUE(Tap(Finder::bottomHUD->map));
    app->Step();
    ASSERT_TRUE(area_flags::isonMapArea);
    EXPECT_FALSE(T().mapArrow->ActiveSelf());
    EXPECT_FALSE(DBRepo::CanInterectButton());

    BuildingHandler& cafe = Cafeteria();
    app->Advance(0.3);
    EXPECT_FALSE(Tap(cafe.buyBtn)) << "covered while the camera glides to the cafeteria";
    // By now the camera has to stand on the cafeteria within 0.01 and the mask has to be open,
    // since the buy button can be pressed only through it.
    app->Advance(2.4);
    ASSERT_TRUE(Grown(T().cafeMask));
    ASSERT_TRUE(Grown(T().teacherSelectPopup));
    const engine::Vec2 cafeAt = T().cafeteriaTransform->Position();
    const engine::Vec2 cameraAt = Finder::cameraController->mainCamera->Owner().Position();
    EXPECT_NEAR(cameraAt.x, cafeAt.x, 0.01);
    EXPECT_NEAR(cameraAt.y, cafeAt.y, 0.01);
    ASSERT_TRUE(Tap(cafe.buyBtn));
    auto* builders = OpenPopup<BuilderHirePopup>();
    ASSERT_NE(builders, nullptr);

    app->Step();
    BuilderHire* builder = builders->Owner().GetComponentsInChildren<BuilderHire>().at(0);
    EXPECT_FALSE(Tap(builder->button)) << "covered until the builders' mask has grown";
    app->Advance(2.6);
    ASSERT_TRUE(Grown(T().cafeTeacherChooseMask));
    ASSERT_TRUE(Grown(T().upgradePopup));
    ASSERT_TRUE(Tap(builder->button));
    ASSERT_TRUE(cafe.buildingData->isTimerRunning);
    // Shortened to 2 seconds so that the building is finished within the test. After the next 1.5
    // seconds it is still under way, and a further second takes it past its end.
    cafe.buildingData->buildTimer = 2;
    app->Step();
    EXPECT_TRUE(Finder::gameplayScreenHandler->mapTimeManager->IsPaused())
        << "no building event opens under the lesson";

    app->Advance(1.5);
    EXPECT_TRUE(Grown(T().cafeBuildMask));
    EXPECT_TRUE(Grown(T().ChoosePopup));
    EXPECT_TRUE(Hidden(T().upgradePopup));
    app->Advance(1);
    ASSERT_FALSE(cafe.buildingData->isTimerRunning);
    // The timer ran out about half a second ago, so the mask must still be up at this point.
    EXPECT_TRUE(T().cafeBuildMask->ActiveInHierarchy()) << "the lesson waits a second past the timer";

    // 5.1 seconds in all, from the one-second wait after the timer to the point where the camera
    // has reached the playground and the closing box shows.
    app->Advance(1 + 0.8 + 0.8 + 2.5);
    EXPECT_TRUE(Hidden(T().cafeBuildMask));
    EXPECT_EQ(T().tutorialBoxText->PlainText(), "Build more facilities for the school to earn more.");
    EXPECT_TRUE(T().tutorialBoxPopup->ActiveInHierarchy());
    // The lesson is recorded as done only when the closing box goes, not when the cafeteria is
    // finished.
    EXPECT_FALSE(PrefsData::IsMapOnBoarding.Get());
    EXPECT_FALSE(DBRepo::CanInterectButton());
    const engine::Vec2 playAt = T().playgroundTransform->Position();
    EXPECT_NEAR(Finder::cameraController->mainCamera->Owner().Position().y, playAt.y, 0.01);

    // Nobody presses: the box goes by itself after 5 seconds.
    app->Advance(5.2);
    // 5.2 seconds leaves a small margin over the 5 that the box stays up.
    EXPECT_FALSE(T().tutorialBoxPopup->ActiveSelf());
    EXPECT_FALSE(T().TutorialCanvas->ActiveSelf());
    EXPECT_TRUE(Hidden(T().buildMorePopup));
    EXPECT_TRUE(PrefsData::IsMapOnBoarding.Get());
    EXPECT_TRUE(DBRepo::CanInterectButton());
    EXPECT_TRUE(Finder::cameraController->canDrag);
    // With the lesson done the map announces the buildings the school can afford.
    app->Advance(2.5);
    // The number of alerts is not fixed, so they are closed one by one, with time for the next to
    // grow in. The assertion also ends the test when a tap fails, which keeps the loop from
    // running forever.
    while (auto* alert = OpenPopup<MessagePopup>()) {
        ASSERT_TRUE(Tap(alert->closeButton));
        app->Advance(0.6);
    }
    EXPECT_FALSE(Finder::gameplayScreenHandler->mapTimeManager->IsPaused()) << "the map's clock goes on";
    ASSERT_TRUE(Tap(Finder::bottomHUD->mainMenu)) << "the tabs answer again";
}

// A lesson that can no longer get the press it waits for lets the player go instead of
// holding every button.
TEST_F(GrowthLessonsTest, SectionLessonEndsWhenAnOutcomeClosedItsSlotAgain) {
    ReachEnrolment(10000, 1);
    app->Advance(0.6);
    // Below the 10000 that opened the lesson, so the first slot locks again while the alert is
    // still up.
    DBRepo::SetEnroll(9000);  // an outcome answered under the alert
    OpenPopup<MessagePopup>()->closeButton->onClick.Invoke();
    app->Advance(0.6);
    // The tab still opens at 9000, because the flag set with the alert keeps it unlocked.
    ASSERT_TRUE(Tap(Finder::bottomHUD->sectionMenu));
    app->Advance(2.8);
    // With this panel hidden, the press that the lesson would wait for next cannot come.
    EXPECT_FALSE(FirstSlot().addPanel->ActiveInHierarchy());
    ASSERT_TRUE(Tap(T().sectionContinueButton));
    app->Advance(1);
    EXPECT_FALSE(T().TutorialCanvas->ActiveSelf());
    // The mask for the add button must not remain, or it would cover the screen with no lesson
    // left to take it away.
    EXPECT_TRUE(Hidden(T().sectionAddMask));
    EXPECT_TRUE(DBRepo::CanInterectButton());
    // The flag outlives the broken-off lesson, so the section tab stays usable.
    EXPECT_TRUE(PrefsData::IsSectionHead.Get());
    ASSERT_TRUE(Tap(Finder::bottomHUD->mainMenu));
}

TEST_F(GrowthLessonsTest, CampusLessonEndsWhenTheSchoolCannotPayForTheCafeteria) {
    // Too little for the cafeteria, while the enrolment of 25001 is just enough to unlock the map
    // tab. The lesson thus gets as far as the map before it finds that it cannot go on.
    DBRepo::SetCash(100);
    ReachEnrolment(25001, 2);
    app->Advance(0.6);
    OpenPopup<MessagePopup>()->closeButton->onClick.Invoke();
    app->Advance(1);
    ASSERT_TRUE(Tap(Finder::bottomHUD->map));
    app->Advance(3);
    EXPECT_FALSE(T().TutorialCanvas->ActiveSelf());
    EXPECT_TRUE(Hidden(T().cafeMask));
    // Recorded as done although nothing was built.
    EXPECT_TRUE(PrefsData::IsMapOnBoarding.Get()) << "the lesson is over for good";
    EXPECT_TRUE(DBRepo::CanInterectButton());
    EXPECT_TRUE(Finder::cameraController->canDrag);
}

// A life event already under way opens while the calendar is paused: the lesson's arrow
// and overlay come only once it is answered, else they would cover it.
TEST_F(GrowthLessonsTest, ALessonGoesOnOnlyOnceAPopupThatOpenedUnderItsAlertIsClosed) {
    // Plenty of cash, so a lesson that stands still here is waiting for the popup and has not
    // ended for want of money.
    DBRepo::SetCash(1e6);
    ReachEnrolment(25001, 2);
    app->Advance(0.6);
    // Opened while the lesson's alert is still up, so closing the alert leaves one popup open.
    auto* event = dynamic_cast<test::TestPopup*>(Finder::popupManager->ShowPopup(PopupType::settings, true));
    ASSERT_NE(event, nullptr);
    OpenPopup<MessagePopup>()->closeButton->onClick.Invoke();
    app->Advance(2);
    // Two seconds would be ample for the overlay and arrow to appear; after the popup closes they
    // are expected within one.
    EXPECT_FALSE(T().TutorialCanvas->ActiveSelf());
    EXPECT_FALSE(T().mapArrow->ActiveSelf());
    event->Close();
    app->Advance(1);
    EXPECT_TRUE(T().mapArrow->ActiveInHierarchy());
    ASSERT_TRUE(Tap(Finder::bottomHUD->map));
}

TEST_F(GrowthLessonsTest, CampusLessonWaitsForASectionLessonTheEnrolmentOutgrew) {
    ReachEnrolment(10000, 1);
    app->Advance(0.6);
    OpenPopup<MessagePopup>()->closeButton->onClick.Invoke();
    app->Advance(0.6);
    ASSERT_TRUE(T().arrow->ActiveInHierarchy());
    // The player leaves the arrow waiting while the school grows past the campus's mark.
    ReachEnrolment(30000, 2);
    // The phase already stands at the campus lesson, yet the section lesson is still waiting for
    // its tab. The two overlap here, and only the older one may show itself.
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 3);
    app->Advance(3);
    EXPECT_EQ(OpenPopup<MessagePopup>(), nullptr);
    EXPECT_FALSE(T().mapArrow->ActiveSelf());

    // The section lesson, walked to its end, hands over to the campus lesson.
    Finder::bottomHUD->sectionMenu->onClick.Invoke();
    // The section lesson is walked by direct invocation, with the same waits as in the full walk.
    // What covers what is proved there; here only the order of the two lessons matters.
    app->Advance(2.8);
    T().sectionContinueButton->onClick.Invoke();
    app->Advance(1);
    FirstSlot().addButton->onClick.Invoke();
    app->Advance(1);
    Picker().pool.at(0)->selectBtn->onClick.Invoke();
    app->Advance(2.6);
    T().TutorialBoxButton->onClick.Invoke();
    // No new enrolment event is raised after the section lesson ends, so the campus alert must
    // come from the lesson that was already waiting.
    app->Advance(0.6);
    EXPECT_EQ(AlertText(), "Students lack healthy meals. Add a cafeteria to improve nutrition and focus.");
}

}  // namespace
