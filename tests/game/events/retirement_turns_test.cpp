// Retirements that cannot all show at once: teachers reaching the age in the same year,
// a notice due while another popup is open, and a teacher a saved school kept past the age.
#include "EventsFixture.h"

#include "game/calendar/TeacherRetirePopup.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/calendar/DateTimeManager.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"

using namespace game;
using events_test::EventsTest;

namespace {

class RetirementTurnsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        for (auto* f : roster->teacherObjects) f->teacher->Info->age = 30;
    }
    int Age(std::size_t i) const { return Figure(i).teacher->Info->age; }
    // The notice open now, waited for a few frames.
    TeacherRetirePopup* Notice() {
        app->AdvanceUntil([&] { return Open<TeacherRetirePopup>() != nullptr; }, 1);
        return Open<TeacherRetirePopup>();
    }
    // Reads the notice and takes the first candidate through the whole hire chain.
    void HireSuccessor(TeacherRetirePopup& notice) {
        Click(notice.continueButton);
        ASSERT_TRUE(app->AdvanceUntil([&] { return Open<TeacherLifeEventPopup>() != nullptr; }, 3));
        Hire(0);
        Answer(0);
        Ok();
        Answer(0);
        Ok();
        EXPECT_EQ(Open<TeacherLifeEventPopup>(), nullptr);
        EXPECT_EQ(Open<TeacherQnARewardPopup>(), nullptr);
    }
};

TEST_F(RetirementTurnsTest, TwoTeachersReachingTheAgeInOneYearRetireOneAfterTheOtherThatYear) {
    Figure(1).teacher->Info->age = 59;
    Figure(2).teacher->Info->age = 59;
    const auto first = Figure(1).teacher->Info;
    const auto second = Figure(2).teacher->Info;
    calendar_events::yearChangeTrigger.Raise();
    const DateTimeManager& calendar = *Finder::gameplayScreenHandler->dateTimeManager;
    const int year = calendar.year;

    auto* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->teacherProfile, &Figure(1));
    EXPECT_TRUE(calendar_state::isPaused);
    HireSuccessor(*notice);
    EXPECT_NE(Figure(1).teacher->Info, first);
    EXPECT_LT(Age(1), TeacherProfile::kRetirementAge);

    // The second notice follows once the first hire has restarted the calendar.
    notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->teacherProfile, &Figure(2));
    EXPECT_TRUE(calendar_state::isPaused);
    EXPECT_EQ(PopupManager::PupupCount, 1);
    HireSuccessor(*notice);
    EXPECT_NE(Figure(2).teacher->Info, second);
    EXPECT_LT(Age(2), TeacherProfile::kRetirementAge);
    EXPECT_EQ(calendar.year, year);

    // Nobody else is past the age: the calendar runs on without a notice.
    app->Advance(1);
    EXPECT_EQ(Open<TeacherRetirePopup>(), nullptr);
    EXPECT_FALSE(calendar_state::isPaused);
}

TEST_F(RetirementTurnsTest, ATeacherKeptPastTheAgeGetsTheNoticeOnceTheSchoolRuns) {
    // As a saved school brings it back: aged past 60 with no notice pending.
    Figure(2).teacher->Info->age = 63;
    app->Advance(0.5);
    EXPECT_EQ(Open<TeacherRetirePopup>(), nullptr) << "not while the calendar is paused";

    calendar_events::startDateTimer.Raise();
    auto* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->teacherProfile, &Figure(2));
    EXPECT_TRUE(calendar_state::isPaused);
    HireSuccessor(*notice);
    EXPECT_LT(Age(2), TeacherProfile::kRetirementAge);
}

TEST_F(RetirementTurnsTest, ANoticeDueWhileAProfileIsOpenWaitsForItToClose) {
    Figure(1).teacher->Info->age = 59;
    Figure(2).OnTapInterection();
    app->Step();
    ASSERT_EQ(PopupManager::PupupCount, 1);
    calendar_events::yearChangeTrigger.Raise();
    app->Advance(0.5);
    EXPECT_EQ(Open<TeacherRetirePopup>(), nullptr);
    EXPECT_EQ(PopupManager::PupupCount, 1);

    auto* profile = Open<TeacherProfilePopup>();
    ASSERT_NE(profile, nullptr);
    Click(profile->closeBtn);
    auto* notice = Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->teacherProfile, &Figure(1));
}

TEST_F(RetirementTurnsTest, ATeacherWithoutAHireChainIsNotOfferedOverAndOver) {
    Figure(2).teacher->Info->age = 70;
    Stats(2).HireQnAList.clear();
    calendar_events::startDateTimer.Raise();
    app->Advance(1);
    EXPECT_EQ(Open<TeacherRetirePopup>(), nullptr);
    EXPECT_FALSE(calendar_state::isPaused);
}

}  // namespace
