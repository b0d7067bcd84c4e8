// The campus map drawn by the SDL backend under Xvfb with the software renderer: a built
// building with a head, one under construction and the rest locked; then the builder
// popup, the head panel, the head candidates, the removal check and an unlock alert.
// Kept as campus_*.png in the test's working folder (build/tests) for a person to look
// at; the test checks that each view draws what it must.
#include <gtest/gtest.h>

#include "GameWindow.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "game/calendar/model/CalendarState.h"
#include "game/campus/BuilderHirePopup.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapBuildingUpgradePatch.h"
#include "game/campus/MapManager.h"
#include "game/campus/MapTeacherSelectionPopup.h"
#include "game/campus/model/CampusLayout.h"
#include "game/camera/CameraController.h"
#include "game/interface/PopupManager.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/scene/SchoolFixture.h"
#include "game/sections/TeacherSelection.h"
#include "game/shell/AreaFlags.h"

namespace {

using engine::DrawCommand;
using namespace game;

// Looks for `part` inside single runs, so text split over two runs of one command is not found. A
// short part also matches longer text: "Level 1" is found in "Level 10".
bool DrawsText(const engine::DrawList& list, const std::string& part) {
    for (const auto& c : list.Commands())
        if (c.kind == DrawCommand::Kind::Text)
            for (const auto& run : c.runs)
                if (run.text.find(part) != std::string::npos) return true;
    return false;
}

// Skips buildings that have no data yet. It throws instead of returning null because the callers
// use the result at once.
BuildingHandler& Building(MapManager& map, BuildingType type) {
    for (BuildingHandler* b : map.buildingLists)
        if (b->buildingData && b->buildingData->buildingType == type) return *b;
    throw std::runtime_error("no such building");
}

// The first open popup, in list order, that is a T or derives from it; null when there is none. An
// empty handle in the list is passed over, as dynamic_cast of null gives null.
template <class T>
T* Open() {
    for (auto& p : Finder::popupManager->popupsOpened)
        if (auto* t = dynamic_cast<T*>(p.Get())) return t;
    return nullptr;
}

// Advances game time only: the default 40 frames are two thirds of a second. LastDrawList is read
// after a separate Draw.
void Settle(engine::SdlApp& app, int frames = 40) {
    for (int i = 0; i < frames; ++i) app.Step(1.0 / 60);
}

// One game runs through all the views, so the order matters: a building must be finished before it
// gets a head, and the head must exist before it can be removed. Each view is drawn, saved and
// checked before Present.
TEST(CampusScreenshotTest, TheMapShowsItsBuildingsAndEachCampusPopupOpensOverIt) {
    // Declared before the app so that it is destroyed after it.
    engine::ScopedServices services;
    std::string error;
    auto opened = test::OpenGameAtGameplay(error);
    ASSERT_TRUE(opened) << error;
    engine::SdlApp& app = *opened;
    GameplayScreenHandler& screen = *Finder::gameplayScreenHandler;
    school_test::GrowSchool(*screen.teacherManager, 3, 4);
    calendar_state::isPaused = true;
    PrefsData::IsMapOnBoarding.Set(true);
    DBRepo::SetCash(60000);
    MapManager& map = *screen.mapManager;
    app.Step(1.0 / 60);
    // Goes through the tab's own click event, so the button's wiring is tested along with the map.
    Finder::bottomHUD->map->onClick.Invoke();
    ASSERT_TRUE(area_flags::isonMapArea);
    Settle(app);

    // The playground is built and staffed, the library under construction.
    BuildingHandler& playground = Building(map, BuildingType::playGround);
    playground.OnClickBuyBuilding();
    Settle(app);
    auto* builders = Open<BuilderHirePopup>();
    ASSERT_NE(builders, nullptr);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("campus_builders.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), playground.buildingData->buildingName));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), " s"));
    app.Present();
    builders->Owner().GetComponentsInChildren<BuilderHire>().at(0)->OnClickHireBtn();
    // Shortened after the hire has started the build, so the 120 frames below (2 s) are enough to
    // finish it.
    playground.buildingData->buildTimer = 0.05f;
    Settle(app, 120);
    ASSERT_FALSE(playground.buildingData->isTimerRunning);

    // Refilled so that what the playground cost cannot decide whether the library can be bought.
    DBRepo::SetCash(60000);
    Building(map, BuildingType::library).OnClickBuyBuilding();
    Settle(app);
    // This build keeps its full timer, which leaves the library under construction for the last
    // view.
    Open<BuilderHirePopup>()->Owner().GetComponentsInChildren<BuilderHire>().at(1)->OnClickHireBtn();
    Settle(app);

    playground.OnClickAddHead();
    Settle(app);
    auto* panel = Open<MapTeacherSelectionPopup>();
    ASSERT_NE(panel, nullptr);
    panel->parentContainor->GetComponentsInChildren<MapBuildingUpgradePatch>().at(0)->OnClickAddBtn();
    Settle(app);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("campus_candidates.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "Earnings: "));
    app.Present();
    // The candidates opened last, on top of the head panel, so they are at the back of the list.
    auto rows = Finder::popupManager->popupsOpened.back()->Owner().GetComponentsInChildren<TeacherSelection>();
    ASSERT_FALSE(rows.empty());
    DBRepo::SetCash(60000);
    rows.at(0)->OnSelectThisTeacher();
    Settle(app);
    ASSERT_EQ(playground.buildingData->buildingHead.size(), 1u);
    // Looked up again because choosing a teacher may have closed or replaced the panel found
    // earlier.
    panel = Open<MapTeacherSelectionPopup>();
    ASSERT_NE(panel, nullptr);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("campus_heads.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "Level 1"));
    app.Present();

    // This only brings up the question; the test does not confirm it.
    panel->parentContainor->GetComponentsInChildren<MapBuildingUpgradePatch>().at(0)->OnClickRemoveBtn();
    Settle(app);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("campus_remove.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "Are you sure"));
    app.Present();

    // Closes from the newest popup to the oldest. The loop ends only because HidePopup takes the
    // popup off the list, so `top` is fetched first and its owner destroyed afterwards.
    auto closeAll = [] {
        while (!Finder::popupManager->popupsOpened.empty()) {
            PopupBase* top = Finder::popupManager->popupsOpened.back().Get();
            Finder::popupManager->HidePopup(top);
            engine::Destroy(&top->Owner());
        }
    };
    closeAll();
    Settle(app);
    // The pool's announcement, in its own words.
    Building(map, BuildingType::swimmingPool).ShowPopupMessage(BuildingType::swimmingPool);
    Settle(app);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("campus_unlock_alert.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "swimming pool"));
    EXPECT_FALSE(DrawsText(app.LastDrawList(), "Null"));
    app.Present();

    // Back on the map, framed on the playground and the library.
    closeAll();
    playground.buildingData->buildingHead.push_back(std::make_shared<TeachersData>());
    // Aims to the right of the playground by the column and view offsets, and 1 unit up, so that
    // the library is in the picture too. The 90 frames (1.5 s) give the camera time to arrive.
    Finder::cameraController->FocusOnMainTeacher(playground.Owner().Position() +
                                                 engine::Vec2{kCampusColumnX + kCampusViewX, 1});
    Settle(app, 90);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("campus_map.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "Buy"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "1/"));
    app.Present();

    // This static outlives the game, and OpenGameAtGameplay compares it to tell whether gameplay
    // has begun, so a later test must not find the old state in it.
    StateManager::curruntState = nullptr;
}

}  // namespace
