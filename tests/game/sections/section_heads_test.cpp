// The section-head area on the real scene: the slots' locks and panels, appointing a
// head through the picker and removing it, the values a head brings, and the picker's
// candidates and pooled rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/calendar/model/CalendarState.h"
#include "game/content/ContentManifest.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/interface/bars/TopHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/scene/SchoolFixture.h"
#include "game/sections/FireConfirmPopup.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/SectionHeadRating.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/sections/TeacherSelection.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/TutorialFlags.h"
#include "game/staff/model/FigureTexts.h"

using namespace game;

namespace {

// Each test gets its own headless app with the gameplay scene running, and works on the scene's
// real slots, picker and confirmation panel. The helpers press buttons by invoking their click
// handlers, which skips hit testing; the test that goes tap by tap uses ClickButton instead.
class SectionHeadsTest : public ::testing::Test {
protected:
    // Declared ahead of the app, so the services exist before it is built and are still there when
    // TearDown destroys it.
    engine::ScopedServices services;
    engine::LogCapture log;
    // Optional so that SetUp can set the pause flag before the app is built, and TearDown can
    // destroy the app before the static flags are put back.
    std::optional<engine::HeadlessApp> app;
    // Borrowed from the running game, like the manager below; neither may be used once TearDown
    // has reset the app.
    TeacherManager* roster = nullptr;
    SectionHeadManager* manager = nullptr;

    // The pointers and the slot count are asserted here because the helpers dereference them
    // unchecked. A fatal failure in SetUp makes gtest skip the test body, but TearDown still runs.
    void SetUp() override {
        calendar_state::isPaused = true;
        app.emplace();
        roster = school_test::StartGameplay(*app);
        ASSERT_NE(roster, nullptr);
        manager = Finder::gameplayScreenHandler->sectionHeadManager;
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->sectionHeads.size(), 3u);
    }
    // These flags are statics and would carry over into the next test of the same process. The app
    // goes first, so none of its objects is still running when the state pointer and the flags
    // change.
    void TearDown() override {
        app.reset();
        StateManager::curruntState = nullptr;
        calendar_state::isPaused = true;
        tutorial_flags::userClicked = false;
        area_flags::isMainGameArea = area_flags::isOnSectionArea = area_flags::isonMapArea = false;
    }

    // Index 0 is elementary, 1 junior high and 2 senior high, an order the first test pins down.
    // An index past the end throws from at() instead of reading stray memory.
    SectionHead& Slot(std::size_t i) const { return *manager->sectionHeads.at(i); }
    TeacherSelectPopup& Picker() const { return *manager->TeacherSelectPopup(); }
    FireConfirmPopup& Confirm() const { return *manager->FirePopup(); }
    // "locked", "add", "head" for each panel shown, in that order.
    static std::string Panels(const SectionHead& s) {
        // Every name carries a trailing space, so expected strings need it too: a locked slot that
        // still has a head gives "locked head ", and a slot with no panel on gives an empty
        // string.
        std::string out;
        if (s.lockedPanel->ActiveSelf()) out += "locked ";
        if (s.addPanel->ActiveSelf()) out += "add ";
        if (s.unlockedPanel->ActiveSelf()) out += "head ";
        return out;
    }
    // The pool also keeps rows that are switched off for later use, so its size says nothing about
    // what the player sees. The result is a separate vector in pool order, which stays valid while
    // a click changes the rows.
    std::vector<TeacherSelection*> ShownRows() const {
        std::vector<TeacherSelection*> out;
        for (auto* row : Picker().pool)
            if (row->Owner().ActiveSelf()) out.push_back(row);
        return out;
    }
    // The slot's add button, then the row of `teacher` in the picker.
    void AppointThroughPicker(SectionHead& slot, const std::shared_ptr<TeachersData>& teacher) {
        // Opening the picker is what fills the rows, so this click has to come before ShownRows is
        // asked.
        slot.addButton->onClick.Invoke();
        for (auto* row : ShownRows())
            if (row->TeacherData() == teacher) return row->selectBtn->onClick.Invoke();
        // Reached only when no shown row holds this very teacher object. FAIL leaves just this
        // helper, so the calling test still goes on to its own checks.
        FAIL() << "the picker does not list the teacher";
    }
    // Writes the three stats and nothing else. The teacher's perstige and enrollValue keep their
    // old numbers until the area is initialised or the picker lists the teacher again, and several
    // tests rely on that gap.
    void SetStats(TeachersData& t, float iq, float persona, float skill) {
        t.subjectStatdnQnAData->iQ = iq;
        t.subjectStatdnQnAData->persona = persona;
        t.subjectStatdnQnAData->skill = skill;
    }
};

TEST_F(SectionHeadsTest, TheSlotsComeFromTheSceneValuesInDisplayOrder) {
    std::string error;
    SceneValues authored;
    // The values file is loaded a second time, apart from the scene, so the slots are compared
    // with what was authored and not with themselves.
    ASSERT_TRUE(LoadSceneValues(engine::AssetPaths::Resolve(content_files::kSceneValues), authored, error)) << error;
    const auto& slots = authored.sectionHeadManager.sectionHeads;
    ASSERT_EQ(slots.size(), 3u);
    // The kinds are written out here instead of being read from the file, so a reordering of the
    // authored slots fails the test even though file and scene would still agree.
    const SectionHeadType types[] = {SectionHeadType::elementrySectionHead, SectionHeadType::juniorHighSectionHead,
                                     SectionHeadType::seniorHighSectionHead};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Slot(i).sectionHead, types[i]);
        EXPECT_EQ(Slot(i).unlockThreshold, slots[i].unlockThreshold);
        EXPECT_EQ(Slot(i).teacherFilter, slots[i].teacherFilter);
    }
    EXPECT_EQ(Finder::gameplayScreenHandler->sectionHeadManager->Owner().Name(), "SectionArea");
}

// The threshold itself counts as reached: one below it stays locked, while the exact number and
// half a pupil above it both open the slot.
TEST_F(SectionHeadsTest, ASlotUnlocksAtExactlyItsThreshold) {
    school_test::NewSchool(*roster);
    for (std::size_t i = 0; i < 3; ++i) {
        SectionHead& slot = Slot(i);
        struct Case {
            double enroll;
            bool unlocked;
        };
        for (const Case c : {Case{slot.unlockThreshold - 1.0, false}, Case{double(slot.unlockThreshold), true},
                             Case{slot.unlockThreshold + 0.5, true}}) {
            // The enrolment is stored first and Init then draws the panels from it. The same slot
            // goes from locked to open within one loop, so no panel may be left on from the case
            // before.
            DBRepo::SetEnroll(c.enroll);
            manager->Init();
            EXPECT_EQ(slot.isUnlock, c.unlocked) << i << " at " << c.enroll;
            EXPECT_EQ(Panels(slot), c.unlocked ? "add " : "locked ") << i << " at " << c.enroll;
        }
    }
    DBRepo::SetEnroll(39999);
    manager->Init();
    EXPECT_EQ(Slot(1).unlockAtText->GetText(), "40K");
    EXPECT_EQ(Slot(0).addSectionTitleText->GetText(), "Head of elementary");
    EXPECT_EQ(Slot(1).lockedSectionTitleText->GetText(), "Head of junior high");
    // This slot has no head, so its unlocked panel is off, yet the title on it is already filled
    // in.
    EXPECT_EQ(Slot(2).unlockedSectionTitleText->GetText(), "Head of senior high");
}

// The lock follows the enrolment and the head panel follows the appointment, independently of each
// other. A school that shrinks therefore keeps its head in a locked slot, and the fire button
// there still works.
TEST_F(SectionHeadsTest, AFilledSlotBelowItsThresholdShowsBothPanelsAndCanStillBeEmptied) {
    school_test::NewSchool(*roster);
    DBRepo::SetCanSaveData(true);
    DBRepo::SetEnroll(Slot(1).unlockThreshold);
    manager->Init();
    const auto teacher = roster->inGameTeachers.at(1);
    AppointThroughPicker(Slot(1), teacher);
    EXPECT_EQ(teacher->sectionHead, SectionHeadType::juniorHighSectionHead);

    // One below the threshold is the smallest drop that locks the slot again; the teacher's own
    // data is left alone.
    DBRepo::SetEnroll(Slot(1).unlockThreshold - 1);
    manager->Init();
    EXPECT_EQ(Panels(Slot(1)), "locked head ");
    EXPECT_EQ(Slot(1).teacherNameText->GetText(), *teacher->Info->name);

    Slot(1).fireButton->onClick.Invoke();
    ASSERT_TRUE(Confirm().Owner().ActiveSelf());
    // The fire button asks first: it opens the confirmation without bringing up the picker, and
    // the teacher is released only by the confirm button.
    EXPECT_FALSE(Picker().Owner().ActiveSelf());
    EXPECT_EQ(Confirm().confirmText->GetText(), "Are you sure you want to remove the teacher from the section head?");
    Confirm().confirmBtn->onClick.Invoke();
    EXPECT_FALSE(Confirm().Owner().ActiveSelf());
    EXPECT_EQ(teacher->sectionHead, SectionHeadType::none);
    // With the head gone only the lock is left. The add panel stays off because the enrolment is
    // still below the threshold.
    EXPECT_EQ(Panels(Slot(1)), "locked ");
    // The teacher stays on the staff.
    EXPECT_NE(std::find(roster->inGameTeachers.begin(), roster->inGameTeachers.end(), teacher),
              roster->inGameTeachers.end());
}

TEST_F(SectionHeadsTest, AppointingAndRemovingAHeadSaveTheRosterAtOnceAndReopeningShowsTheAddPanel) {
    school_test::NewSchool(*roster);
    DBRepo::SetCanSaveData(true);
    DBRepo::SetEnroll(1e6);
    manager->Init();
    AppointThroughPicker(Slot(0), roster->inGameTeachers.at(2));
    // Read back through DBRepo and not from the roster in memory, with no frame stepped since the
    // click, so the click itself must have stored the change. The saved list keeps roster order,
    // hence the same index 2.
    ASSERT_EQ(DBRepo::GetCharacterListData()->at(2)->sectionHead, SectionHeadType::elementrySectionHead);

    Slot(0).fireButton->onClick.Invoke();
    Confirm().confirmBtn->onClick.Invoke();
    const auto saved = DBRepo::GetCharacterListData();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at(2)->sectionHead, SectionHeadType::none);
    // A second Init stands for reopening the area, where a removed head must not come back.
    manager->Init();
    EXPECT_EQ(Panels(Slot(0)), "add ");
}

TEST_F(SectionHeadsTest, TheCloseButtonsOfBothPanelsCloseThemAndThePickerHoldsWhileTheTutorialHoldsTheButtons) {
    school_test::NewSchool(*roster);
    DBRepo::SetEnroll(1e6);
    manager->Init();
    AppointThroughPicker(Slot(0), roster->inGameTeachers.at(1));
    Slot(0).fireButton->onClick.Invoke();
    // Closing the confirmation is a refusal, so the teacher must still hold the section
    // afterwards.
    Confirm().closeBtn->onClick.Invoke();
    EXPECT_FALSE(Confirm().Owner().ActiveSelf());
    EXPECT_EQ(roster->inGameTeachers.at(1)->sectionHead, SectionHeadType::elementrySectionHead);

    // Each slot button switches the other panel off.
    Slot(0).fireButton->onClick.Invoke();
    Slot(1).addButton->onClick.Invoke();
    EXPECT_TRUE(Picker().Owner().ActiveSelf());
    EXPECT_FALSE(Confirm().Owner().ActiveSelf());
    EXPECT_TRUE(tutorial_flags::userClicked);

    // With the button flag off, a press on the close button does nothing and the picker stays
    // open. The same press works once the flag is back on, which shows that the flag alone held
    // it.
    DBRepo::SetCanInterectButton(false);
    Picker().closeBtn->onClick.Invoke();
    EXPECT_TRUE(Picker().Owner().ActiveSelf());
    DBRepo::SetCanInterectButton(true);
    Picker().closeBtn->onClick.Invoke();
    EXPECT_FALSE(Picker().Owner().ActiveSelf());
}

TEST_F(SectionHeadsTest, AHeadsValuesFollowItsCurrentStatsEachTimeTheAreaOpens) {
    school_test::NewSchool(*roster);
    // Each band reads lowest mean, highest mean, enrolment, prestige. A mean of 50 falls in 1 to
    // 59 and so brings enrolment 3 and prestige 4; note that enrolment stands before prestige
    // here, while the cases below list prestige first.
    roster->hireAndEnrollValues = {{-100, -1, -2, -5}, {0, 0, 0, 0}, {1, 59, 3, 4}, {60, 100, 1000, 2500}};
    DBRepo::SetEnroll(1e6);
    manager->Init();
    auto& head = *roster->inGameTeachers.at(1);
    SetStats(head, 40, 50, 60);  // mean 50
    AppointThroughPicker(Slot(0), roster->inGameTeachers.at(1));
    EXPECT_EQ(head.perstige, 4);
    EXPECT_EQ(head.enrollValue, 3);

    struct Case {
        float stat;
        int prestige, enroll;
        const char* prestigeText;
        const char* enrollText;
        bool positive;
    };
    // Zero counts as positive: it gets a plus sign and the positive colour. At 70 the band from 60
    // to 100 gives prestige 2500, shown as "+2.5K", and enrolment 1000, shown as "+1K/s".
    const Case cases[] = {
        {70, 2500, 1000, "+2.5K", "+1K/s", true},
        {0, 0, 0, "+0", "+0/s", true},
        {-30, -5, -2, "-5", "-2/s", false},
    };
    for (const Case& c : cases) {
        // With all three stats equal the mean is the stat itself, so each case names its band
        // directly.
        SetStats(head, c.stat, c.stat, c.stat);
        manager->Init();
        EXPECT_EQ(head.perstige, c.prestige) << c.stat;
        EXPECT_EQ(head.enrollValue, c.enroll) << c.stat;
        EXPECT_EQ(Slot(0).teacherIncomeText->GetText(), c.prestigeText) << c.stat;
        EXPECT_EQ(Slot(0).teacherEnrollText->GetText(), c.enrollText) << c.stat;
        const engine::Color want = c.positive ? Slot(0).positiveColor : Slot(0).negativeColor;
        EXPECT_EQ(Slot(0).teacherIncomeText->GetColor(), want) << c.stat;
        EXPECT_EQ(Slot(0).teacherEnrollText->GetColor(), want) << c.stat;
    }
    // Different stats show that each label reads its own one, and 62.5 that a fraction is kept
    // while 61 gets no decimal point.
    SetStats(head, 61, 62.5f, 63);
    manager->Init();
    EXPECT_EQ(Slot(0).teacherIQText->GetText(), "61");
    EXPECT_EQ(Slot(0).teacherPersonaText->GetText(), "62.5");
    EXPECT_EQ(Slot(0).teacherAgeText->GetText(), std::to_string(head.Info->age));
    EXPECT_NE(Slot(0).teacherIcon->GetSprite(), nullptr);
}

// The player's road, tap by tap through the pointer system, by the objects' names.
TEST_F(SectionHeadsTest, APlayerAppointsAndRemovesAHeadWithTaps) {
    school_test::NewSchool(*roster);
    DBRepo::SetEnroll(1e6);
    // The section tab unlocks during a frame, after the enrolment is high enough; without this
    // step the first tap below would find it locked.
    app->Step();
    const std::string area = "Game/GameplayScreen/SectionArea/SafeArea/Background/";
    const std::string slot = area + "JuniorHighSectionHead/";
    const std::string picker = area + "TeacherSelectPopup/Picker/Card/";
    // Reports the reason for a failed tap and also returns the outcome, so that ASSERT_TRUE can
    // stop the test at the first tap that does not land.
    auto click = [&](const std::string& path) {
        const auto result = engine::ClickButton(*app, path);
        EXPECT_TRUE(result) << result.message;
        return bool(result);
    };
    ASSERT_TRUE(click("Game/GameplayScreen/BottomBar/Tabs/SectionTab"));
    ASSERT_TRUE(click(slot + "AddPanel/AddButton"));
    // The principal sits at roster index 0 and is not listed, which leaves the teachers at 1 and
    // 2. The second row, TeacherSelection2, is therefore the teacher at index 2.
    ASSERT_EQ(ShownRows().size(), 2u);
    ASSERT_TRUE(click(picker + "List/Viewport/Content/TeacherSelection2/SelectButton"));
    EXPECT_EQ(roster->inGameTeachers.at(2)->sectionHead, SectionHeadType::juniorHighSectionHead);
    EXPECT_EQ(engine::LabelText(app->GetRuntime(), slot + "UnlockedPanel/Name"), *roster->inGameTeachers.at(2)->Info->name);

    EXPECT_FALSE(engine::ClickButton(*app, slot + "AddPanel/AddButton"));  // the add panel is gone
    ASSERT_TRUE(click(slot + "UnlockedPanel/FireButton"));
    ASSERT_TRUE(click(area + "FireConfirmPopup/Confirm/Card/CloseButton"));
    // The card's close button left the appointment in place, so the fire button can be tapped
    // again.
    EXPECT_EQ(roster->inGameTeachers.at(2)->sectionHead, SectionHeadType::juniorHighSectionHead);
    ASSERT_TRUE(click(slot + "UnlockedPanel/FireButton"));
    ASSERT_TRUE(click(area + "FireConfirmPopup/Confirm/Card/ConfirmButton"));
    EXPECT_EQ(roster->inGameTeachers.at(2)->sectionHead, SectionHeadType::none);

    // The picker's close mark, and the slots cannot be pressed through an open panel.
    ASSERT_TRUE(click(slot + "AddPanel/AddButton"));
    EXPECT_FALSE(engine::ClickButton(*app, area + "ElementarySectionHead/AddPanel/AddButton"));
    ASSERT_TRUE(click(picker + "TitleBar/CloseButton"));
    EXPECT_FALSE(Picker().Owner().ActiveSelf());
}

// The bottom bar's section tab is how the player opens the area.
TEST_F(SectionHeadsTest, EachOpeningThroughTheSectionTabRedrawsTheSlotsAndTheTopBarShowsTheHeadsShare) {
    school_test::NewSchool(*roster);
    DBRepo::SetEnroll(1e6);
    // A saved prestige of 50 gives the top bar a known base, to which the head's share is added.
    DBRepo::SetPrestige(50);
    app->Step();  // the tab unlocks
    BottomHUD& bar = *Finder::bottomHUD;
    ASSERT_TRUE(bar.sectionMenu->IsInteractable());
    bar.sectionMenu->onClick.Invoke();
    ASSERT_TRUE(area_flags::isOnSectionArea);
    // The tab shows and hides the area through the canvas group on the manager's own object, with
    // alpha 1 for open and 0 for away.
    EXPECT_EQ(bar.sectionArea, manager->Owner().GetComponent<engine::CanvasGroup>());
    EXPECT_EQ(bar.sectionArea->Alpha(), 1);
    EXPECT_EQ(Panels(Slot(0)), "add ");

    auto head = roster->inGameTeachers.at(1);
    SetStats(*head, 95, 95, 95);
    AppointThroughPicker(Slot(0), head);
    // Kept from the high stats of 95, to prove further down that the rating really changed.
    const int first = head->perstige;
    SetStats(*head, 5, 5, 5);  // the head's stats fall while the area is away
    bar.mainMenu->onClick.Invoke();
    EXPECT_EQ(bar.sectionArea->Alpha(), 0);
    bar.sectionMenu->onClick.Invoke();
    // Guards the next checks: if means of 95 and 5 brought the same prestige, a slot that was
    // never redrawn would pass them as well.
    EXPECT_NE(head->perstige, first);
    // All three stats are 5, so 5 is also the mean that the roster's lookup takes.
    EXPECT_EQ(head->perstige, roster->GetPerstige(5));
    EXPECT_EQ(Slot(0).teacherIncomeText->GetText(), SignedAmountText(head->perstige));
    EXPECT_EQ(Finder::topHUD->prestigeText->GetText(), std::to_string(50 + head->perstige));

    // Removed, the head no longer adds to the top bar at the next opening.
    Slot(0).fireButton->onClick.Invoke();
    Confirm().confirmBtn->onClick.Invoke();
    // Leaving and coming back is what makes the top bar count again, so its text is read only
    // after the second opening.
    bar.mainMenu->onClick.Invoke();
    bar.sectionMenu->onClick.Invoke();
    EXPECT_EQ(Finder::topHUD->prestigeText->GetText(), "50");
}

TEST_F(SectionHeadsTest, AHeadCountsInThePrestigeAndEnrolmentRateOnlyWhileItIsAHead) {
    school_test::NewSchool(*roster);
    DBRepo::SetEnroll(1e6);
    manager->Init();
    // Both baselines are taken before the picker opens, because listing a teacher already writes
    // perstige and enrollValue into its data.
    const float enrollBefore = roster->PerSecEnrollCalculation();
    const int prestigeBefore = roster->PerstigeCalculation();
    auto teacher = roster->inGameTeachers.at(2);
    // Listed in the picker: rated, but not yet counted.
    Slot(2).addButton->onClick.Invoke();
    // A rating of zero would make the two checks that follow pass whether or not the teacher was
    // counted.
    ASSERT_NE(teacher->perstige, 0);
    EXPECT_EQ(roster->PerstigeCalculation(), prestigeBefore);
    EXPECT_FLOAT_EQ(roster->PerSecEnrollCalculation(), enrollBefore);

    AppointThroughPicker(Slot(2), teacher);
    // The total rises by exactly the teacher's own rating, and falls back to the baseline once the
    // head is removed.
    EXPECT_EQ(roster->PerstigeCalculation(), prestigeBefore + teacher->perstige);
    EXPECT_FLOAT_EQ(roster->PerSecEnrollCalculation(), enrollBefore + float(teacher->enrollValue));

    Slot(2).fireButton->onClick.Invoke();
    Confirm().confirmBtn->onClick.Invoke();
    EXPECT_EQ(roster->PerstigeCalculation(), prestigeBefore);
    EXPECT_FLOAT_EQ(roster->PerSecEnrollCalculation(), enrollBefore);
}

TEST_F(SectionHeadsTest, AnAppointmentFillsTheSlotAndClosesThePicker) {
    school_test::NewSchool(*roster);
    DBRepo::SetEnroll(1e6);
    manager->Init();
    const auto teacher = roster->inGameTeachers.at(1);
    AppointThroughPicker(Slot(1), teacher);
    // The slot holds the same shared teacher object as the roster, not a copy, so later changes to
    // its stats reach the slot.
    EXPECT_EQ(Slot(1).TeachersData(), teacher);
    EXPECT_EQ(Panels(Slot(1)), "head ");
    EXPECT_FALSE(Picker().Owner().ActiveSelf());
    EXPECT_TRUE(tutorial_flags::userClicked);
    EXPECT_EQ(Slot(1).unlockedSectionTitleText->GetText(), "Head of junior high");
    // Any teacher may head any section, whatever the slot's kind.
    EXPECT_NE(teacher->subjectStatdnQnAData->teacher, Slot(1).teacherFilter);
}

TEST_F(SectionHeadsTest, ThePickerListsEveryTeacherWhoHeadsNoSectionButThePrincipal) {
    school_test::GrowSchool(*roster, 11, 3);
    DBRepo::SetEnroll(1e6);
    manager->Init();
    auto& staff = roster->inGameTeachers;
    // The sections are set straight on the data, without the picker, so the picker must leave
    // teachers out by that field alone.
    staff.at(2)->sectionHead = SectionHeadType::juniorHighSectionHead;
    staff.at(5)->sectionHead = SectionHeadType::seniorHighSectionHead;
    Slot(0).addButton->onClick.Invoke();
    // Built in roster order from index 1, since the principal stands at 0. The comparison below
    // checks both who is listed and in which order.
    std::vector<std::shared_ptr<TeachersData>> want;
    for (std::size_t i = 1; i < staff.size(); ++i)
        if (i != 2 && i != 5) want.push_back(staff[i]);
    std::vector<std::shared_ptr<TeachersData>> listed;
    for (auto* row : ShownRows()) {
        listed.push_back(row->TeacherData());
        // Each row has to know which section it appoints to, here that of the slot whose add
        // button opened the picker.
        EXPECT_TRUE(row->isSectionHead);
        EXPECT_EQ(row->sectionHeadType, SectionHeadType::elementrySectionHead);
        EXPECT_EQ(row->teacherNameText->GetText(), *row->TeacherData()->Info->name);
    }
    EXPECT_EQ(listed, want);
    // Rows follow the container's order, so the list reads in roster order.
    EXPECT_EQ(ShownRows().front()->Owner().SiblingIndex(), 0);
}

TEST_F(SectionHeadsTest, ThePickerReusesItsPooledRowsAndOpensEmptyWhenNobodyIsFree) {
    school_test::GrowSchool(*roster, 11, 4);
    DBRepo::SetEnroll(1e6);
    manager->Init();
    // The rows as they are before the picker has ever opened in this test; they must be used up
    // before new ones are made.
    const std::vector<TeacherSelection*> placed = Picker().pool;
    ASSERT_FALSE(placed.empty());
    // Everyone but the principal is free here.
    const std::size_t candidates = roster->inGameTeachers.size() - 1;
    // The school must have more candidates than there are placed rows, or the pool would have no
    // need to grow and the next checks would prove little.
    ASSERT_GT(candidates, placed.size());

    Slot(0).addButton->onClick.Invoke();
    EXPECT_EQ(ShownRows().size(), candidates);
    EXPECT_EQ(Picker().pool.size(), candidates);
    // New rows go behind the placed ones, so the first part of the pool is still the same objects.
    EXPECT_TRUE(std::equal(placed.begin(), placed.end(), Picker().pool.begin()));
    const std::vector<TeacherSelection*> grown = Picker().pool;

    // Fewer candidates: the first rows again, the rest switched off, nothing new.
    for (std::size_t i = 3; i < roster->inGameTeachers.size(); ++i)
        roster->inGameTeachers[i]->sectionHead = SectionHeadType::seniorHighSectionHead;
    Slot(0).addButton->onClick.Invoke();
    EXPECT_EQ(Picker().pool, grown);
    const auto shown = ShownRows();
    // Only the teachers at index 1 and 2 are still free. They take the first two rows, and the
    // pool keeps its full length with the others switched off.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], grown[0]);
    EXPECT_EQ(shown[1], grown[1]);
    EXPECT_EQ(shown[0]->TeacherData(), roster->inGameTeachers[1]);

    // Many teachers share one section here, which the game's own buttons would not bring about;
    // for the picker it matters only that the field is not none.
    for (auto& t : roster->inGameTeachers)
        if (!t->subjectStatdnQnAData->isPrinciple) t->sectionHead = SectionHeadType::seniorHighSectionHead;
    Slot(0).addButton->onClick.Invoke();
    EXPECT_TRUE(Picker().Owner().ActiveSelf());
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(Picker().pool, grown);
}

TEST_F(SectionHeadsTest, OnlyThePrincipalOnStaffOpensThePickerEmpty) {
    // The whole staff is replaced without NewSchool, so the principal is the only entry and the
    // picker has no one to offer.
    roster->inGameTeachers = {school_test::MakePrincipal()};
    DBRepo::SetEnroll(1e6);
    manager->Init();
    EXPECT_EQ(Panels(Slot(0)), "add ");
    Slot(0).addButton->onClick.Invoke();
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(SectionHeadsTest, ACandidateIsRatedByTheBandOfItsMeanTruncatedTowardZero) {
    school_test::NewSchool(*roster);
    // Neighbouring bands that differ, so the wrong one shows.
    roster->hireAndEnrollValues = {{-100, -12, -9, -9}, {-11, -11, -3, -4}, {-10, 10, 0, 0},
                                   {11, 11, 3, 4},      {12, 100, 9, 9}};
    struct Case {
        float iq, persona, skill;
        int band, prestige, enroll;
        const char* earning;
    };
    // The sum 34 over three is 11.33, which truncates to 11; rounding up would land in the band
    // from 12. The mirrored case gives -11.33 and must become -11, where rounding down would give
    // -12 and bring -9 instead of -4 and -3.
    const Case cases[] = {
        {10, 11, 13, 11, 4, 3, "+4"},
        {-10, -11, -13, -11, -4, -3, "-4"},
    };
    DBRepo::SetEnroll(1e6);
    manager->Init();
    auto teacher = roster->inGameTeachers.at(1);
    for (const Case& c : cases) {
        SetStats(*teacher, c.iq, c.persona, c.skill);
        EXPECT_EQ(MeanBand(MeanStat(*teacher->subjectStatdnQnAData)), c.band);
        // Opening the picker again rates the candidate from its new stats, and no appointment is
        // needed for that.
        Slot(0).addButton->onClick.Invoke();
        TeacherSelection* row = ShownRows().at(0);
        ASSERT_EQ(row->TeacherData(), teacher);
        // The row keeps the mean with its fraction; the truncation applies only to the choice of
        // band.
        EXPECT_NEAR(row->meanValue, (c.iq + c.persona + c.skill) / 3, 1e-4);
        EXPECT_EQ(teacher->perstige, c.prestige);
        EXPECT_EQ(teacher->enrollValue, c.enroll);
        EXPECT_EQ(row->teacherEarningText->PlainText(), std::string("Perstige: ") + c.earning);
        EXPECT_EQ(row->teacherIQText->GetText(), ShortNumberText(c.iq));
    }
}

}  // namespace
