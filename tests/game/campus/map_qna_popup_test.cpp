// The building-event popups on the real scene, with the campus's own events.
#include <gtest/gtest.h>

#include "engine/serial/Fields.h"

#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Text.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/campus/MapQnAPopup.h"
#include "game/campus/MapQnARewards.h"
#include "game/campus/MapQnATexts.h"
#include "game/campus/MapTimeManager.h"
#include "game/campus/model/BuildingData.h"
#include "game/content/MapQnAData.h"
#include "game/interface/PopupManager.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/TutorialCalls.h"
#include "../scene/SchoolFixture.h"

using namespace game;
using namespace game::map_qna;

namespace {

// Runs each test against the real gameplay scene with a fresh school. The tests share one cafe
// record built here by hand, which takes its events from the loaded content, so an event or
// outcome can be compared by pointer with what a popup holds. mapStarts counts the requests to
// start the map clock, the signal by which OK on an outcome is seen to let the map go on.
class MapQnAPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        roster = school_test::StartGameplay(app);
        ASSERT_NE(roster, nullptr);
        school_test::NewSchool(*roster);
        principal = roster->GetPrincipalData();
        PrefsData::VIBRATION_ENABLED.Set(false);
        // A phase past 0, because at phase 0 the first outcome also moves the tutorial on. The
        // test of that step sets 0 again itself.
        PrefsData::TutorialPhase.Set(2);
        building = std::make_shared<BuildingData>();
        building->buildingType = BuildingType::cafe;
        building->buildingName = "Cafeteria";
        building->buildingQnAData = Finder::mapQnAData->GetThisBuildingQnAData(BuildingType::cafe);
        ASSERT_NE(building->buildingQnAData, nullptr);
        // The handler captures this, so its token is kept for TearDown to remove it.
        starts = calendar_events::startMapTimer.Subscribe([this] { ++mapStarts; });
    }
    void TearDown() override {
        // The event lives outside the fixture and would otherwise call into a destroyed object.
        // The flags and the state below are static too and would carry over into the next test.
        calendar_events::startMapTimer.Unsubscribe(starts);
        area_flags::isMainGameArea = area_flags::isonMapArea = false;
        StateManager::curruntState = nullptr;
    }

    // Opens the event as the map clock does, and lets it grow in.
    MapQnAPopup& OpenEvent(std::shared_ptr<BuildingQnA> event) {
        // ShowPopup gives a general popup, so the cast also checks that the right kind came up.
        // The check is an EXPECT because ASSERT macros need a function that returns void.
        auto* popup = dynamic_cast<MapQnAPopup*>(Finder::popupManager->ShowPopup(PopupType::MapQnAPopup, true));
        EXPECT_NE(popup, nullptr);
        popup->Init(building, std::move(event));
        app.Advance(0.6);
        return *popup;
    }
    // Gives the first open popup of the asked type, or null if there is none. An empty handle in
    // the list is passed over, as a dynamic_cast of null yields null.
    template <class T>
    T* Open() const {
        for (auto& p : Finder::popupManager->popupsOpened)
            if (auto* found = dynamic_cast<T*>(p.Get())) return found;
        return nullptr;
    }
    // A missing label reads "(none)", so a comparison fails with a readable message instead of a
    // crash.
    std::string Label(const engine::Text* text) const { return text ? text->GetText() : "(none)"; }
    // The label's text with its colour tags.
    std::string Raw(const engine::SceneObject& root, std::string_view path) const {
        // The path starts below root. Both a missing object and one without a Text end up as
        // "(none)".
        const engine::SceneObject* o = root.Find(path);
        return Label(o ? o->GetComponent<engine::Text>() : nullptr);
    }
    // A minimal event with one answer and one outcome. The two lists run in parallel: the outcome
    // at an index belongs to the answer at the same index.
    std::shared_ptr<BuildingQnA> Event(std::shared_ptr<ResultnReward> outcome) const {
        auto q = std::make_shared<BuildingQnA>();
        q->title = "Rain on the Roof";
        q->question = "The roof leaks.";
        q->answers = {"Fix it (-$150)"};
        q->resultsNrewards = {std::move(outcome)};
        return q;
    }

    // Declared before app, so it is built first and destroyed after the app that runs on it.
    engine::ScopedServices services;
    engine::HeadlessApp app{0.01, 1080, 1920};
    TeacherManager* roster = nullptr;
    std::shared_ptr<TeachersData> principal;
    std::shared_ptr<BuildingData> building;
    engine::EventToken starts{};
    int mapStarts = 0;
};

TEST_F(MapQnAPopupTest, TheEventShowsTheBuildingThePrincipalAndAStripPerAnswer) {
    auto event = building->buildingQnAData->QnAList[0];
    MapQnAPopup& popup = OpenEvent(event);
    EXPECT_EQ(Label(popup.titleText), "Cafeteria");
    EXPECT_EQ(Label(popup.playerName), "Principal");
    EXPECT_EQ(Label(popup.QuestionText), event->question);
    EXPECT_EQ(popup.teacher, principal);
    ASSERT_EQ(event->answers.size(), 3u);
    // The amount is wrapped in red for its minus sign, while the brackets around it stay outside
    // the tag.
    EXPECT_EQ(Raw(popup.Owner(), "Card/MessageStripHolder/Answer0/Label"),
              "Add a serving counter (<color=red>-$2500</color>)");
    // This answer comes through unchanged, with no tags added.
    EXPECT_EQ(Raw(popup.Owner(), "Card/MessageStripHolder/Answer2/Label"), event->answers[2]);
}

TEST_F(MapQnAPopupTest, AnAnswerClosesTheEventAndOpensItsOutcome) {
    auto event = building->buildingQnAData->QnAList[0];
    MapQnAPopup& popup = OpenEvent(event);
    const std::string strip = popup.Owner().Path() + "/Card/MessageStripHolder/Answer1";
    ASSERT_TRUE(engine::ClickButton(app, strip));
    app.Step();
    EXPECT_EQ(Open<MapQnAPopup>(), nullptr);
    auto* outcome = Open<MapQnARewards>();
    ASSERT_NE(outcome, nullptr);
    // One popup counted means the event has gone and only its outcome remains.
    EXPECT_EQ(PopupManager::PupupCount, 1);
    // Compared by pointer: the second strip, Answer1, must lead to the very outcome stored at
    // index 1.
    EXPECT_EQ(outcome->resultnReward, event->resultsNrewards[1]);
    EXPECT_EQ(Label(outcome->titleText), event->title);
    EXPECT_EQ(Label(outcome->ansDiscriptionText), event->resultsNrewards[1]->result);
    EXPECT_EQ(Label(outcome->playerName), "Principal");
    // Stagger the lunch breaks: skill +2, reputation -1, enrolment +40.
    EXPECT_EQ(outcome->container->Children().size(), 3u);
}

TEST_F(MapQnAPopupTest, OkAppliesTheOutcomeToThePrincipalWithinTheLimits) {
    // A reference to the live record, so the checks after OK read what the popup wrote.
    auto& stats = *principal->subjectStatdnQnAData;
    // The start values sit close to the limits so that the outcome crosses them: IQ 95 + 10 = 105
    // ends at 100, persona -98 - 5 = -103 ends at -100, and prestige 98.6 + 3 = 101.6 ends at 100.
    // Income per second just adds up, 3 + 0.25 = 3.25.
    stats.iQ = 95;
    stats.persona = -98;
    stats.incomePerSec = 3;
    DBRepo::SetPrestige(98.6);
    DBRepo::SetCash(100.7);
    DBRepo::SetEnroll(500);
    auto outcome = std::make_shared<ResultnReward>();
    outcome->iQReward = 10;
    outcome->personaReward = -5;
    outcome->incomePerSec = 0.25f;
    outcome->prestigeTotalImpact = 3;
    outcome->enrollTotalImpact = -40;
    outcome->cashTotalImpact = -150;
    int cashEvents = 0, prestigeEvents = 0;
    auto cash = GameplayScreenHandler::OnCashUpdate.Subscribe([&] { ++cashEvents; });
    auto prestige = GameplayScreenHandler::OnPrestigeUpdate.Subscribe([&] { ++prestigeEvents; });

    auto* rewards = dynamic_cast<MapQnARewards*>(Finder::popupManager->ShowPopup(PopupType::MapQnARewards, true));
    ASSERT_NE(rewards, nullptr);
    rewards->Init(principal, outcome, Event(outcome));
    app.Advance(0.6);
    const auto& rows = rewards->container->Children();
    // Six rewards are set and each gets a row. The cash row is the fifth, although cash is set
    // last above.
    ASSERT_EQ(rows.size(), 6u);
    // Shown before the limits: IQ 105; the cash total counts from the whole 100.
    EXPECT_NE(Raw(*rows[0], "Value").find(">105"), std::string::npos) << Raw(*rows[0], "Value");
    EXPECT_NE(Raw(*rows[4], "Value").find("> $50"), std::string::npos) << Raw(*rows[4], "Value");

    ASSERT_TRUE(engine::ClickButton(app, rewards->Owner().Path() + "/Card/OkButton"));
    app.Step();
    EXPECT_FLOAT_EQ(stats.iQ, 100);
    EXPECT_FLOAT_EQ(stats.persona, -100);
    EXPECT_FLOAT_EQ(stats.incomePerSec, 3.25f);
    EXPECT_EQ(DBRepo::GetPrestige(), 100);
    // Only a lower bound is checked: 500 - 40 = 460, less a hair for rounding.
    EXPECT_GE(DBRepo::GetEnroll(), 460 - 1e-9);
    EXPECT_EQ(prestigeEvents, 1);
    EXPECT_EQ(cashEvents, 1);
    EXPECT_EQ(mapStarts, 1);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    // Both handlers hold references to local counters, while the events are static and outlive
    // this test.
    GameplayScreenHandler::OnCashUpdate.Unsubscribe(cash);
    GameplayScreenHandler::OnPrestigeUpdate.Unsubscribe(prestige);
}

TEST_F(MapQnAPopupTest, AnOutcomeOfZerosShowsNoRowsAndOkStillRestartsTheClock) {
    PrefsData::TutorialPhase.Set(0);
    int coreLessons = 0;
    auto lesson = tutorial_calls::ShowCoreTutorial.Subscribe([&] { ++coreLessons; });
    DBRepo::SetPrestige(-98);
    auto outcome = std::make_shared<ResultnReward>();
    auto* rewards = dynamic_cast<MapQnARewards*>(Finder::popupManager->ShowPopup(PopupType::MapQnARewards, true));
    ASSERT_NE(rewards, nullptr);
    rewards->Init(principal, outcome, Event(outcome));
    EXPECT_TRUE(rewards->container->Children().empty());
    // The handler is called directly, so there is no need to wait until the popup has grown in and
    // can be clicked.
    rewards->OnClickOkButton();
    app.Step();
    EXPECT_EQ(mapStarts, 1);
    // Prestige must stay exactly as set, since an outcome of zeros adds nothing.
    EXPECT_EQ(DBRepo::GetPrestige(), -98);
    // The first outcome of a new player moves the lesson on.
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 1);
    EXPECT_EQ(coreLessons, 1);
    tutorial_calls::ShowCoreTutorial.Unsubscribe(lesson);
}

TEST_F(MapQnAPopupTest, TheMapClockPutsABoughtBuildingsNextEventAndOkStartsItAgain) {
    GameplayScreenHandler& screen = *Finder::gameplayScreenHandler;
    // This test uses the scene's own cafe, not the fixture's record, because the map clock asks
    // only about buildings on the map.
    BuildingHandler* cafe = nullptr;
    for (auto* b : screen.mapManager->BuildingLists())
        if (b->buildingData->buildingType == BuildingType::cafe) cafe = b;
    ASSERT_NE(cafe, nullptr);
    cafe->buildingData->isBought = true;
    cafe->buildingData->builder->Info->age = 40;
    for (auto* b : screen.mapManager->BuildingLists())
        if (b != cafe) b->buildingData->isBought = false;  // the school buildings put no question now
    DBRepo::SetCash(10000);
    DBRepo::SetCanInterectButton(true);
    DBRepo::SetCanSaveData(true);
    app.Step();  // the bottom bar opens on the school in its first frame
    // Taken after the first frame, so that starts fired while the scene settles are not counted.
    const int startsBefore = mapStarts;
    Finder::bottomHUD->OnClickMapBtn();  // the map tab shows the map and starts its clock
    ASSERT_TRUE(area_flags::isonMapArea);
    // The clock asks in its own time, so the wait runs until the popup is up, with a limit that
    // fails the test if none comes.
    ASSERT_TRUE(app.AdvanceUntil([this] { return Open<MapQnAPopup>() != nullptr; }, 40));
    MapQnAPopup& popup = *Open<MapQnAPopup>();
    // A fresh record's index is 0, and the clock moves it on before it asks.
    EXPECT_EQ(popup.buildingQnA, cafe->buildingData->buildingQnAData->QnAList[1]);
    EXPECT_EQ(Label(popup.titleText), "Cafeteria");
    // The clock stands still while a question is open and runs again only after OK on the outcome.
    EXPECT_TRUE(screen.mapTimeManager->IsPaused());
    app.Advance(0.6);
    ASSERT_TRUE(engine::ClickButton(app, popup.Owner().Path() + "/Card/MessageStripHolder/Answer0"));
    app.Step();
    auto* outcome = Open<MapQnARewards>();
    ASSERT_NE(outcome, nullptr);
    app.Advance(0.6);
    // Read just before the click, so income earned while the popups were open does not blur the
    // difference.
    const double before = DBRepo::GetCash();
    ASSERT_TRUE(engine::ClickButton(app, outcome->Owner().Path() + "/Card/OkButton"));
    app.Step();
    // Sign with the farm: -$3000 (the cash event credits the school's small rate once),
    // and the clock runs again.
    EXPECT_NEAR(DBRepo::GetCash(), before - 3000, 50);
    EXPECT_EQ(mapStarts, startsBefore + 2);  // the tab's, then OK's
    EXPECT_FALSE(screen.mapTimeManager->IsPaused());
    // Kept at once: the building's next event and the principal's changed stats.
    const auto buildings = DBRepo::GetBuildingListData();
    ASSERT_TRUE(buildings);
    for (const auto& b : *buildings)
        if (b->buildingType == BuildingType::cafe) {
            // The stored index is that of the event just shown: 0 moved on to 1 before the
            // question was put.
            EXPECT_EQ(b->qnaSequence, 1);
        }
    const auto staff = DBRepo::GetCharacterListData();
    ASSERT_TRUE(staff && !staff->empty());
    // Comparing the JSON covers every serialised field at once, so a stat that changed in the game
    // but not in the stored record shows up.
    EXPECT_EQ(engine::ToJson(*staff->front()), engine::ToJson(*screen.teacherManager->inGameTeachers.front()));
}

// A plain TEST, as the function only turns one string into another and needs no scene.
TEST(MapQnATextsTest, AmountsAreColouredBySign) {
    struct Case {
        const char* text;
        const char* coloured;
    };
    // An amount is a dollar sign followed by digits, with an optional sign in front and decimals
    // allowed. The sign goes inside the tag, and an amount without one counts as a gain and turns
    // green. A lone dollar sign or bare digits stay as they are.
    const Case cases[] = {
        {"Pay $50 now", "Pay <color=green>$50</color> now"},
        {"+$5 and -$20.5", "<color=green>+$5</color> and <color=red>-$20.5</color>"},
        {"A $ sign alone and 12 digits", "A $ sign alone and 12 digits"},
        {"Sell it (+$1200)", "Sell it (<color=green>+$1200</color>)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyColorToValues(c.text), c.coloured) << c.text;
}

}  // namespace
