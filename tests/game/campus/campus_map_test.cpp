// The campus map on the real scene: the affordability check and its announcements,
// buying with a builder and the countdown across a restart, the earnings floater, the
// campus income, building heads and their slots, and the map clock's events.
#include <gtest/gtest.h>

#include "CampusScene.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEffect.h"
#include "engine/world/SpriteRenderer.h"
#include "game/camera/CameraController.h"
#include "game/campus/BuilderHirePopup.h"
#include "game/campus/MapBuildingUpgradePatch.h"
#include "game/campus/MapQnAPopup.h"
#include "game/campus/MapTeacherSelectionPopup.h"
#include "game/campus/RemoveTeacherPopup.h"
#include "game/campus/TeacherSelectOnMapPopup.h"
#include "game/interface/MessagePopup.h"
#include "game/sections/TeacherSelection.h"

namespace {

using namespace game;

// Shared set-up for the campus tests. The helpers write straight into the live building records,
// so a test can set a price, a level or an income without playing up to it. Those changes, and
// each reference to a building or popup, belong to the current app: after Open() a test must look
// its buildings up again.
class CampusTest : public test::CampusScene {
protected:
    // Nothing earns but what a test switches on: the teachers and the bought buildings'
    // floaters bring nothing, so the stored cash moves only as the test says.
    void QuietCampus() {
        for (const auto& t : Finder::gameplayScreenHandler->teacherManager->inGameTeachers)
            if (t && t->subjectStatdnQnAData) t->subjectStatdnQnAData->incomePerSec = 0;
        // Only the entry for level 0 is cleared. A test that raises a building's level gives it a
        // known income list through Built.
        for (BuildingHandler* b : Map().buildingLists)
            if (b->buildingData && !b->buildingData->incomePerSec.empty()) b->buildingData->incomePerSec[0] = 0;
    }
    // Every building locked and far out of reach but `keep`.
    void OnlyAffordable(std::initializer_list<std::pair<BuildingType, float>> costs) {
        // Resetting the shown flag matters as much as the price: a building already marked would
        // not be announced again, whatever it costs.
        for (BuildingHandler* b : Map().buildingLists) {
            if (!b->buildingData) continue;
            b->buildingData->unlockCost = 1e12f;
            b->buildingData->isUnlockPopupShown = false;
        }
        for (auto [type, cost] : costs) Building(type).buildingData->unlockCost = cost;
    }
    // A building already built by a hired builder.
    BuildingHandler& Built(BuildingType type, float income = 0) {
        // Skips the purchase and the countdown, so no cash moves. The income list is indexed by
        // level: level 0 brings `income`, level 1 brings 5, level 2 brings 9 and level 3 brings
        // 14. Level and heads stay as they were, so a test that depends on them sets them itself.
        BuildingHandler& b = Building(type);
        BuildingData& r = *b.buildingData;
        r.isBought = true;
        r.isTimerRunning = false;
        r.buildTimer = 0;
        r.builder->Info = std::make_shared<CharacterDetails>();
        r.builder->Info->age = 35;
        r.builder->Info->name = "Bob Stone";
        r.incomePerSec = {income, 5, 9, 14};
        // Brings the panels and the sprite into line with the fields written above.
        b.UIUpdate();
        return b;
    }
    // Takes the buy button's own path, then gives the popup a frame. It throws where a test would
    // use ASSERT, because ASSERT can only return from a void function.
    BuilderHirePopup& OpenBuilders(BuildingHandler& b) {
        b.OnClickBuyBuilding();
        app->Step();
        auto* popup = OpenPopup<BuilderHirePopup>();
        if (!popup) throw std::runtime_error("no builder popup");
        return *popup;
    }
    // The strips come in the order of the builders, so strips[0] goes with cost[0],
    // buildTimeList[0] and builderList[0].
    std::vector<BuilderHire*> Strips(BuilderHirePopup& popup) const {
        return popup.MessageStripHolder()->Owner().GetComponentsInChildren<BuilderHire>();
    }
    // The map shown with its clock paused, and the library affordable with three
    // builders: $500 for 10 s, $900 for 5 s, $1500 for 2 s.
    BuildingHandler& LibraryForSale() {
        // The map has to be shown before the pause, since opening the map tab starts the clock
        // again.
        ShowMap();
        calendar_events::pauseMapTimer.Raise();
        QuietCampus();
        BuildingHandler& library = Building(BuildingType::library);
        library.buildingData->cost = {500, 900, 1500};
        library.buildTimeList = {10, 5, 2};
        // Exactly the unlock cost: equal cash already counts as enough, and the Step lets the buy
        // button take that up.
        DBRepo::SetCash(library.buildingData->unlockCost);
        app->Step();
        return library;
    }
    // What the top bar credits on one cash event, teachers and campus together. Tests add it to
    // the cash they expect wherever an action raises that event.
    float SchoolRate() const {
        return Finder::gameplayScreenHandler->teacherManager->PerSecCashCalculation() + Map().PerSecMoneyCalcualtion();
    }
};

TEST_F(CampusTest, TheCheckWaitsForClosedPopupsAnnouncesAtTheCostOnceAndNeverTheCafeteria) {
    ShowMap();
    calendar_events::pauseMapTimer.Raise();
    // The cafe is by far the cheapest, so it would be the first announced if it were not left out.
    OnlyAffordable({{BuildingType::cafe, 10}, {BuildingType::playGround, 1000}, {BuildingType::library, 1000}});
    PrefsData::IsMapOnBoarding.Set(false);
    DBRepo::SetCash(5000);
    app->Advance(2.5);
    EXPECT_FALSE(Building(BuildingType::playGround).buildingData->isUnlockPopupShown) << "before the map lesson";
    PrefsData::IsMapOnBoarding.Set(true);

    // Half a dollar under the price of 1000, to pin the limit from below; the next amount meets it
    // exactly.
    DBRepo::SetCash(999.5);
    app->Advance(2.5);
    EXPECT_FALSE(Building(BuildingType::playGround).buildingData->isUnlockPopupShown);
    EXPECT_EQ(PopupManager::PupupCount, 0);

    Finder::popupManager->ShowPopup(PopupType::teacherLifeEventPopup, true);
    DBRepo::SetCash(1000);
    app->Advance(5);
    EXPECT_FALSE(Building(BuildingType::playGround).buildingData->isUnlockPopupShown) << "waits for the popup";
    CloseAll();
    // A tenth of a second is enough, so the check goes on as soon as the popup is gone instead of
    // waiting out another round.
    app->Advance(0.1);
    // The first affordable one in map order is announced, the next marked without a message.
    EXPECT_TRUE(Building(BuildingType::playGround).buildingData->isUnlockPopupShown);
    EXPECT_TRUE(Building(BuildingType::library).buildingData->isUnlockPopupShown);
    EXPECT_FALSE(Building(BuildingType::cafe).buildingData->isUnlockPopupShown);
    ASSERT_EQ(PopupManager::PupupCount, 1);
    auto* alert = OpenPopup<MessagePopup>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->messageText->GetText(),
              "Parents notice better outdoor facilities at other schools. Add a playground to stay competitive.");
    EXPECT_EQ(alert->titleText->GetText(), "Alert");
    EXPECT_TRUE(Clock().IsPaused());

    CloseAll();
    // Still below the 1e12 of the other buildings. Within reach are only the playground and the
    // library, both marked by now, and the cafe.
    DBRepo::SetCash(1e9);
    app->Advance(4.5);
    EXPECT_EQ(PopupManager::PupupCount, 0) << "each building is announced once";
    EXPECT_FALSE(Building(BuildingType::cafe).buildingData->isUnlockPopupShown);

    // A building whose message the content lacks is marked and passed over: the player
    // never reads an empty alert.
    BuildingHandler& pool = Building(BuildingType::swimmingPool);
    // With the message gone the pool is the one unmarked building within reach, so the check has
    // to deal with it in this round.
    pool.unlockMessage.clear();
    pool.buildingData->unlockCost = 10;
    pool.buildingData->isUnlockPopupShown = false;
    app->Advance(2.5);
    EXPECT_TRUE(pool.buildingData->isUnlockPopupShown);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_TRUE(log.Contains("No unlock message for the building swimmingPool"));
}

TEST_F(CampusTest, ThePoolAndTheFootballGroundAreAnnouncedInWords) {
    for (BuildingType type : {BuildingType::swimmingPool, BuildingType::footballGround}) {
        ShowMap();
        CloseAll();
        // Called directly, past the check and its conditions on cash and popups. CloseAll before
        // it makes sure that the message found afterwards is the new one.
        Building(type).ShowPopupMessage(type);
        app->Step();
        auto* alert = OpenPopup<MessagePopup>();
        ASSERT_NE(alert, nullptr) << BuildingTypeName(type);
        EXPECT_FALSE(alert->messageText->GetText().empty());
        EXPECT_EQ(alert->messageText->GetText().find("Null"), std::string::npos);
        CloseAll();
    }
}

TEST_F(CampusTest, HiringABuilderPaysItsPriceAndBuildsOnFrameTimeAcrossARestart) {
    BuildingHandler& library = LibraryForSale();
    EXPECT_TRUE(library.buyBtn->Interactable());

    // Closed without a builder: still for sale, and the map clock goes on.
    OpenBuilders(library).Owner().Find("Card/TitleBar/CloseButton")->GetComponent<engine::Button>()->onClick.Invoke();
    app->Step();
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_FALSE(library.buildingData->isBought);
    EXPECT_FALSE(Clock().IsPaused());
    // Closing the popup set the clock going again. It is stopped once more so that no map event
    // opens during the hire.
    calendar_events::pauseMapTimer.Raise();

    BuilderHirePopup& popup = OpenBuilders(library);
    auto strips = Strips(popup);
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[0]->incomeText->GetText(), "$500");
    EXPECT_EQ(strips[2]->buildTimerText->GetText(), "00:02 s");
    EXPECT_TRUE(Clock().IsPaused());
    // Hiring does not compare the price with the cash: below 0 the top bar takes it to 0.
    DBRepo::SetCash(300);
    strips[0]->OnClickHireBtn();
    // 300 - 500 = -200, which is lifted to 0 and then gets one credit of the school's rate, so the
    // rate is all that remains.
    EXPECT_FLOAT_EQ(float(DBRepo::GetCash()), SchoolRate());
    EXPECT_FALSE(Clock().IsPaused());
    const BuildingData& record = *library.buildingData;
    EXPECT_TRUE(record.isBought);
    EXPECT_TRUE(record.isTimerRunning);
    EXPECT_GT(record.builder->Info->age, 0);
    // The hired builder takes over the very data object of the builder whose strip was pressed,
    // not an equal one.
    EXPECT_EQ(record.builder->subjectStatdnQnAData, library.builderList[0]->subjectStatdnQnAData);
    app->Step();
    EXPECT_FALSE(IsOpen(PopupType::BuilderHirePopup));
    EXPECT_TRUE(library.BuildTimerPanel->ActiveSelf());
    EXPECT_FALSE(library.lockedBuyPanel->ActiveSelf());
    EXPECT_EQ(library.buildingHolder->sprite, library.lockedBuilding);

    app->Advance(4);
    // 10 s for the first builder less the 4 s run. The tolerance covers the extra frame stepped
    // above.
    EXPECT_NEAR(record.buildTimer, 6, 0.1);
    EXPECT_EQ(library.buildTimerText->GetText(), BuildingHandler::TimerFormat(record.buildTimer));
    // Stores the record with its remaining seconds. `library` and `record` belong to the app that
    // is about to be replaced and are not used after it.
    MapManager::saveBuildingData.Raise();

    // The saved seconds left go on after a restart; the closed game's time does not count.
    Open();
    ShowMap();
    BuildingHandler& again = Building(BuildingType::library);
    ASSERT_TRUE(again.buildingData->isTimerRunning);
    EXPECT_NEAR(again.buildingData->buildTimer, 6, 0.1);
    EXPECT_TRUE(again.BuildTimerPanel->ActiveSelf());
    // The limit leaves half a second over the 6 s remaining. A countdown that had begun again at
    // 10 s would miss it.
    ASSERT_TRUE(app->AdvanceUntil([&] { return !again.buildingData->isTimerRunning; }, 6.5));
    EXPECT_GT(engine::Time::time, 5.5);
    // The countdown ends on exactly 0, not a fraction of a frame below it.
    EXPECT_EQ(again.buildingData->buildTimer, 0);
    EXPECT_TRUE(again.buildConfeti->IsPlaying());
    EXPECT_TRUE(again.IsFloaterRunning());
    EXPECT_EQ(again.buildingHolder->sprite, again.unlockedBuilding);
    EXPECT_TRUE(again.buildingEarningPanel->ActiveSelf());
    EXPECT_FALSE(again.BuildTimerPanel->ActiveSelf());
    // The finished building is in the store.
    auto saved = DBRepo::GetBuildingListData();
    ASSERT_TRUE(saved);
    for (const auto& b : *saved)
        if (b->buildingType == BuildingType::library) {
            EXPECT_FALSE(b->isTimerRunning);
        }
}

TEST_F(CampusTest, AGameStoppedWithoutSavingKeepsTheHiredBuilderAndAllButASecondOfTheBuild) {
    BuildingHandler& library = LibraryForSale();
    Strips(OpenBuilders(library))[0]->OnClickHireBtn();
    // Taken after the hire, so it already holds the price paid and the credit that came with it.
    const double paid = DBRepo::GetCash();
    app->Advance(4.5);
    // About 5.5 of the 10 seconds. The running countdown is stored only at intervals, so the
    // stored value can be older and therefore higher, but never lower.
    const float left = library.buildingData->buildTimer;

    Open();  // no save event: the game was killed
    const BuildingData& again = *Building(BuildingType::library).buildingData;
    EXPECT_TRUE(again.isBought);
    ASSERT_TRUE(again.builder);
    EXPECT_GT(again.builder->Info->age, 0);
    EXPECT_GE(again.buildTimer, left);
    // At most one save interval is lost, with 0.05 s for the frames around it.
    EXPECT_LE(again.buildTimer, left + float(BuildingHandler::kSaveEverySeconds) + 0.05f);
    // Paid once: neither refunded nor taken again (the restored school earns a little).
    EXPECT_GE(DBRepo::GetCash(), paid);
    // A second payment would fall below the first bound, and a refund would reach this one.
    EXPECT_LT(DBRepo::GetCash(), paid + again.cost[0]);
}

TEST_F(CampusTest, ThePlayerBuysAndStaffsThroughTheBuildingsOwnButtons) {
    ShowMap();
    calendar_events::pauseMapTimer.Raise();
    QuietCampus();
    BuildingHandler& library = Building(BuildingType::library);
    // With no build time the building is finished right after the hire, so its heads button is
    // there 0.2 s later.
    library.buildTimeList = {0, 0, 0};
    DBRepo::SetCash(library.buildingData->unlockCost);
    // The clicks go to real screen positions, so the library must be in view first; the second
    // that follows lets the camera's glide end.
    Finder::cameraController->FocusOnMainTeacher(library.Owner().Position());
    app->Advance(1);
    const std::string panels = "Game/GameplayScreen/MapArea/MapParent/library/Panels/";
    ASSERT_TRUE(engine::ClickButton(*app, panels + "LockedBuyPanel/BuyButton"));
    app->Advance(0.7);
    auto* builders = OpenPopup<BuilderHirePopup>();
    ASSERT_NE(builders, nullptr) << "the buy button takes the tap";
    const std::string strip = "Game/PopupManager/PopupCanvas/WithTransparentBg/BuilderHirePopup/Card/MessageStripHolder/";
    ASSERT_TRUE(engine::ClickButton(*app, strip + "BuilderHire/HireButton"));
    app->Advance(0.2);
    EXPECT_TRUE(library.buildingData->isBought);
    ASSERT_TRUE(engine::ClickButton(*app, panels + "BuildingEarningPanel/AddButton"));
    app->Advance(0.7);
    EXPECT_NE(OpenPopup<MapTeacherSelectionPopup>(), nullptr) << "the heads button takes the tap";
}

TEST_F(CampusTest, AFreeBuilderWithNoBuildTimeBuildsAtOnceAndCostsNothing) {
    ShowMap();
    calendar_events::pauseMapTimer.Raise();
    QuietCampus();
    BuildingHandler& pool = Building(BuildingType::swimmingPool);
    pool.buildingData->cost = {0, 0, 0};
    pool.buildTimeList = {0, 0, 0};
    DBRepo::SetCash(1e7);
    auto strips = Strips(OpenBuilders(pool));
    // A price of 0 shows as a word instead of "$0".
    EXPECT_EQ(strips[1]->incomeText->GetText(), "Buy");
    const double before = DBRepo::GetCash();
    strips[1]->OnClickHireBtn();
    // A free hire still raises the cash event, so the cash grows by one credit even though nothing
    // is paid.
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), before + SchoolRate());
    app->Step();
    app->Step();
    EXPECT_FALSE(pool.buildingData->isTimerRunning);
    EXPECT_EQ(pool.buildingHolder->sprite, pool.unlockedBuilding);
}

TEST_F(CampusTest, TheFloaterCreditsOnlyWhileTheMapIsShownAndItsClockRuns) {
    ShowMap();
    calendar_events::pauseMapTimer.Raise();
    QuietCampus();
    BuildingHandler& library = Built(BuildingType::library, 7);
    DBRepo::SetCash(100);
    // Built sets only the record and the view; the floater has to be started separately.
    library.ActiveFloatingText();
    app->Advance(3);
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 100) << "the clock is paused";
    calendar_events::startMapTimer.Raise();
    // Three payments of 7 make 100 + 21 = 121. The extra 0.05 s lets the third one land and is too
    // short for a fourth.
    app->Advance(3.05);
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 121);
    EXPECT_EQ(library.mainCashText->GetText(), "$7/s");
    EXPECT_EQ(library.flotingText->GetColor().r, library.positiveColor.r);

    ShowSchool();
    app->Advance(1.1);  // the second under way still ends
    // The baseline is read only after the last second has paid out; read earlier, that payment
    // would look like income from a hidden map.
    const double shown = DBRepo::GetCash();
    app->Advance(3);
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), shown) << "the map is hidden";

    // A loss floats in the negative colour and lowers the cash.
    library.buildingData->incomePerSec[0] = -2;
    ShowMap();
    app->Advance(2.05);
    // Two payments of -2 in 2.05 s.
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), shown - 4);
    EXPECT_EQ(library.flotingText->GetColor().r, library.negativeColor.r);
}

TEST_F(CampusTest, TheCampusIncomeCountsTheLevelsIncomeOncePerStaffedBuilding) {
    ShowMap();
    QuietCampus();
    for (BuildingHandler* b : Map().buildingLists)
        if (b->buildingData) b->buildingData->buildingHead.clear();
    // Without heads no building counts, so the sums below come only from the buildings set up
    // here.
    EXPECT_EQ(Map().PerSecMoneyCalcualtion(), 0);
    BuildingHandler& library = Built(BuildingType::library);
    library.buildingData->level = 2;
    // Three heads, yet the library counts its level's 9 once, not 27.
    for (int i = 0; i < 3; ++i) library.buildingData->buildingHead.push_back(std::make_shared<TeachersData>());
    BuildingHandler& lab = Built(BuildingType::scinceLab);
    lab.buildingData->level = 1;
    lab.buildingData->buildingHead.push_back(std::make_shared<TeachersData>());
    Built(BuildingType::auditorium).buildingData->level = 3;  // built, but nobody heads it
    // Library at level 2: 9. Lab at level 1: 5. The auditorium's 14 for level 3 is left out
    // because it has no head.
    EXPECT_FLOAT_EQ(Map().PerSecMoneyCalcualtion(), 9 + 5);

    // The top bar's credit on each cash event holds the campus's share.
    DBRepo::SetCash(50);
    GameplayScreenHandler::OnCashUpdate.Raise();
    // QuietCampus took the teachers' income away, so the whole credit is the campus's 14.
    EXPECT_FLOAT_EQ(float(DBRepo::GetCash()), 50 + 14);
    app->Step();
    EXPECT_TRUE(library.BuildingPanel->ActiveSelf());
    EXPECT_FALSE(Building(BuildingType::auditorium).BuildingPanel->ActiveSelf());
}

TEST_F(CampusTest, HeadsArePricedPaidOrFreeByTheSalaryRuleRemovedWithConfirmationAndSlotsUpgraded) {
    ShowMap();
    calendar_events::pauseMapTimer.Raise();
    QuietCampus();
    BuildingHandler& library = Built(BuildingType::library);
    BuildingData& record = *library.buildingData;
    record.buildingHead.clear();
    record.level = 1;
    record.facaltyCount = 3;
    record.cost = {100, 900, 1500};
    // A single row, so the candidates share its figures: the 4 comes back below as "$4/s" and the
    // 300 as the price.
    Map().hireAndPrestigeValues = {{-100, 100, 4, 300}};

    library.OnClickAddHead();
    app->Step();
    auto* panel = OpenPopup<MapTeacherSelectionPopup>();
    ASSERT_NE(panel, nullptr);
    // Looks the slots up on each call, since hiring, upgrading and removing change them. Keep no
    // slot pointer across such a step. There is one slot per level, while the count text compares
    // the heads with facaltyCount.
    auto slots = [&] { return panel->parentContainor->GetComponentsInChildren<MapBuildingUpgradePatch>(); };
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_TRUE(slots()[0]->addPanel->ActiveSelf());
    EXPECT_EQ(panel->buildingLevel->GetText(), "Level 1");
    EXPECT_EQ(panel->listCountText->GetText(), "0/3");

    slots()[0]->OnClickAddBtn();
    app->Step();
    auto* candidates = OpenPopup<TeacherSelectOnMapPopup>();
    ASSERT_NE(candidates, nullptr);
    EXPECT_EQ(candidates->titleText->GetText(), record.builderTitle);
    std::vector<TeacherSelection*> rows;
    // The pool also keeps rows that are not in use; only the active ones are candidates.
    for (TeacherSelection* r : candidates->pool)
        if (r->Owner().ActiveSelf()) rows.push_back(r);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->hireCash->GetText(), "$300");
    EXPECT_NE(rows[0]->teacherEarningText->GetText().find("$4/s"), std::string::npos);
    EXPECT_EQ(rows[0]->teacher->subjectStatdnQnAData, rows[2]->teacher->subjectStatdnQnAData);
    // The rows checked above share one data object, so this sets the salary for both of them. At
    // 100 it is below the cash in either attempt that follows, so the price is due.
    rows[0]->teacher->subjectStatdnQnAData->salaryPerMonth = 100;

    // One dollar short of the price: the selection must change nothing.
    DBRepo::SetCash(299);
    rows[0]->OnSelectThisTeacher();
    EXPECT_TRUE(record.buildingHead.empty()) << "the school cannot pay the price";
    DBRepo::SetCash(1000);
    // Kept separately because the popup with its row closes, while the same teacher is compared
    // again after the removal.
    auto head = rows[0]->teacher;
    rows[0]->OnSelectThisTeacher();
    ASSERT_EQ(record.buildingHead.size(), 1u);
    EXPECT_EQ(record.buildingHead[0], head);
    EXPECT_EQ(head->buildingHead, BuildingType::library);
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 700);
    app->Step();
    EXPECT_FALSE(IsOpen(PopupType::TeacherSelectOnMapPopup));
    EXPECT_EQ(panel->listCountText->GetText(), "1/3");
    EXPECT_EQ(library.countText->GetText(), "1/3");

    // An upgrade with exactly the slot's price leaves nothing; the new slot is empty.
    DBRepo::SetCash(900);
    app->Step();
    // The next slot costs the entry at the current level: cost[1] = 900 at level 1. Equal cash is
    // enough.
    EXPECT_TRUE(panel->upgradeBtn->Interactable());
    panel->OnClickOnUpgradeBtn();
    app->Step();
    EXPECT_EQ(record.level, 2);
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 0);
    ASSERT_EQ(slots().size(), 2u);
    EXPECT_TRUE(slots()[0]->teacherDetailPanel->ActiveSelf());
    EXPECT_TRUE(slots()[1]->addPanel->ActiveSelf());

    // A head whose salary the school could not pay a month of comes free.
    DBRepo::SetCash(300);
    slots()[1]->OnClickAddBtn();
    app->Step();
    candidates = OpenPopup<TeacherSelectOnMapPopup>();
    ASSERT_NE(candidates, nullptr);
    TeacherSelection* row = nullptr;
    for (TeacherSelection* r : candidates->pool)
        if (r->Owner().ActiveSelf()) row = r;
    ASSERT_NE(row, nullptr);
    // Salary equal to the cash already counts as more than the school can pay. The price of 300
    // could be met exactly, so the unchanged cash shows that the salary decided and not the price.
    row->teacher->subjectStatdnQnAData->salaryPerMonth = 300;
    row->OnSelectThisTeacher();
    EXPECT_EQ(record.buildingHead.size(), 2u);
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 300);
    app->Step();

    // At the faculty count the button stays off whatever the cash.
    record.level = 3;
    // Level 3 equals the faculty count of 3, so there is no further slot to buy. The level goes
    // back to 2 afterwards, because the removal below works on two slots.
    DBRepo::SetCash(1e9);
    app->Step();
    EXPECT_FALSE(panel->upgradeBtn->Interactable());
    EXPECT_EQ(panel->upgradeBg->GetSprite(), panel->inActiveBG);
    record.level = 2;

    // Removal asks first; cancelling keeps the head.
    slots()[0]->OnClickRemoveBtn();
    app->Step();
    ASSERT_NE(OpenPopup<RemoveTeacherPopup>(), nullptr);
    OpenPopup<RemoveTeacherPopup>()->OnClickClose();
    app->Step();
    EXPECT_EQ(record.buildingHead.size(), 2u);
    slots()[0]->OnClickRemoveBtn();
    app->Step();
    OpenPopup<RemoveTeacherPopup>()->OnClickConfrim();
    app->Step();
    ASSERT_EQ(record.buildingHead.size(), 1u);
    // The list closes up, so its first entry is now the second head, while the emptied slot offers
    // its add button.
    EXPECT_NE(record.buildingHead[0], head);
    EXPECT_EQ(head->buildingHead, BuildingType::none);
    EXPECT_TRUE(slots()[0]->addPanel->ActiveSelf());

    panel->OnClickOnCloseBtn();
    app->Step();
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_EQ(library.countText->GetText(), "1/3");
    // Read back from the store after the panel has closed, so the removal is shown to be saved and
    // not just displayed.
    auto saved = DBRepo::GetBuildingListData();
    ASSERT_TRUE(saved);
    for (const auto& b : *saved)
        if (b->buildingType == BuildingType::library) {
            EXPECT_EQ(b->buildingHead.size(), 1u);
        }
}

// The numbers start at 100 so that they cannot be mistaken for positions in the list. Each of the
// two answers has its own result at the same index.
std::shared_ptr<BuildingQnAData> ThreeEvents() {
    auto list = std::make_shared<BuildingQnAData>();
    list->buildingType = BuildingType::library;
    for (int i = 0; i < 3; ++i) {
        auto e = std::make_shared<BuildingQnA>();
        e->qnaSequenceNo = 100 + i;
        e->title = "Event " + std::to_string(i);
        e->question = "Question " + std::to_string(i);
        e->answers = {"Yes", "No"};
        e->resultsNrewards = {std::make_shared<ResultnReward>(), std::make_shared<ResultnReward>()};
        list->QnAList.push_back(e);
    }
    return list;
}

TEST_F(CampusTest, TheClockOpensTheBoughtBuildingsEventsInListOrderEvery25SecondsOfTheMap) {
    ShowMap();
    QuietCampus();
    for (BuildingHandler* b : Map().buildingLists)
        if (b->buildingData) b->buildingData->isBought = false;
    // With nothing bought the clock starts itself again and shows nothing.
    Clock().incrementFrequency = 1;
    calendar_events::startMapTimer.Raise();
    // One and a half seconds past the 25 at which an event falls due. Had the clock not begun
    // again, elapsedTime would stand near 26 and not below 3.
    app->Advance(26.5);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_LT(Clock().elapsedTime, 3);

    // Under construction counts as bought.
    BuildingHandler& library = Building(BuildingType::library);
    library.buildingData->isBought = true;
    library.buildingData->qnaSequence = 0;
    library.buildingData->buildingQnAData = ThreeEvents();
    // Stopped, set to 0 and started again, so that the first wait is a full one like those that
    // follow.
    calendar_events::pauseMapTimer.Raise();
    Clock().elapsedTime = 0;
    calendar_events::startMapTimer.Raise();
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        const double start = engine::Time::time;
        ASSERT_TRUE(app->AdvanceUntil([&] { return OpenPopup<MapQnAPopup>() != nullptr; }, 27)) << i;
        // 25 days of one second each, then half a second of glide before the popup opens.
        EXPECT_NEAR(engine::Time::time - start, 25.5, 0.2);
        EXPECT_TRUE(Clock().IsPaused());
        shown.push_back(OpenPopup<MapQnAPopup>()->buildingQnA->qnaSequenceNo);
        CloseAll();
        // CloseAll removes the popup without going through its buttons, so the test restarts the
        // clock itself.
        calendar_events::startMapTimer.Raise();
    }
    // The position moves on before the event is picked: from 0 it goes to 1 (101), 2 (102), round
    // to 0 (100), then 1 (101) again.
    EXPECT_EQ(shown, (std::vector<int>{101, 102, 100, 101}));

    // The school shown: nothing counts but the day under way, and an event picked as the
    // player leaves waits for the map, also across the map tab's restart of the clock.
    ShowSchool();
    // Showing the school sets its own calendar going; stopped here, it opens nothing during the 30
    // seconds.
    calendar_events::pauseDateTimer.Raise();
    app->Advance(30);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_LE(Clock().elapsedTime, 1);
    ShowMap();
    EXPECT_GT(Clock().elapsedTime, 0) << "the tab's restart keeps the time counted";
    // The count falls back to 0 the moment an event is picked, half a second before its popup
    // opens. Leaving in that gap is the case wanted here.
    ASSERT_TRUE(app->AdvanceUntil([&] { return Clock().elapsedTime == 0; }, 26));
    ShowSchool();
    calendar_events::pauseDateTimer.Raise();
    // Far longer than the half second of glide, so the popup is held back by the hidden map and
    // not by lack of time.
    app->Advance(5);
    EXPECT_FALSE(IsOpen(PopupType::MapQnAPopup));
    ShowMap();
    app->Step();
    ASSERT_TRUE(IsOpen(PopupType::MapQnAPopup));
    // The event picked before leaving, next after the 101 shown last: nothing was skipped or
    // picked twice.
    EXPECT_EQ(OpenPopup<MapQnAPopup>()->buildingQnA->qnaSequenceNo, 102);
}

class CampusFrameTest : public CampusTest, public ::testing::WithParamInterface<double> {
protected:
    // Replaces the base SetUp, because the frame length has to be set before Open builds the app
    // with it.
    void SetUp() override {
        frameSeconds = GetParam();
        Open();
    }
};

// The map's days keep their pace however long the frames are, so its events come as
// often at a coarse frame as at the game's own.
TEST_P(CampusFrameTest, TheClocksEventComesAfterItsDaysAtAnyFrameLength) {
    ShowMap();
    QuietCampus();
    for (BuildingHandler* b : Map().buildingLists)
        if (b->buildingData) b->buildingData->isBought = false;
    BuildingHandler& library = Building(BuildingType::library);
    library.buildingData->isBought = true;
    library.buildingData->buildingQnAData = ThreeEvents();
    // Days shorter than the longer frames make the time left over at the end of a day count. With
    // at most one day per frame, 84 days would take 84 s at a 1 s frame, past the 60 s limit, and
    // 42 s at 0.25 s.
    Clock().incrementFrequency = 0.3f;
    calendar_events::pauseMapTimer.Raise();
    Clock().elapsedTime = 0;
    calendar_events::startMapTimer.Raise();
    const double start = engine::Time::time;
    ASSERT_TRUE(app->AdvanceUntil([&] { return OpenPopup<MapQnAPopup>() != nullptr; }, 60));
    // 84 days of 0.3 seconds, then the half-second glide; each ends within its frame.
    EXPECT_GE(engine::Time::time - start, 25.7 - 1e-6);
    // The event is due after 25 s, so 83 days (24.9 s) are too few and 84 (25.2 s) are needed;
    // with the glide that makes 25.7 s. One frame of delay is allowed for the last day and one for
    // the glide.
    EXPECT_LE(engine::Time::time - start, 25.7 + 2 * frameSeconds + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, CampusFrameTest, ::testing::Values(0.01, 0.05, 0.25, 1.0));

}  // namespace
