/*
 * Builds the game scene in a headless app, replaces it with a bare scene, then loads the game
 * scene again. Between the loads it reads the globals that outlive a scene: the current state, the
 * Finder pointers, the cash event and two flags. The last load must reach gameplay as the first
 * did, with no error logged.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ScopedServices.h"
#include "game/scene/GameScene.h"
#include "game/calendar/model/CalendarState.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/StateManager.h"
#include "game/shell/flow/GameState.h"

using namespace game;

namespace {

// Loading another scene and then the game's again (the developer's scene and the chart
// sample are scenes of their own) leaves nothing pointing into the scene that went away.
TEST(SceneReloadTest, TheGameSceneLoadsAgainAfterAnotherScene) {
    engine::ScopedServices services;
    engine::LogCapture log;
    engine::HeadlessApp app;
    auto& runtime = app.GetRuntime();
    runtime.RegisterScene(kGameSceneName, BuildGameScene);
    runtime.RegisterScene("Other", [](engine::Runtime& r) { r.CreateObject("Nothing here"); });
    BuildGameScene(runtime);
    app.Advance(12);
    ASSERT_EQ(StateManager::curruntState, Finder::gameState->gamePlayState);

    ASSERT_TRUE(runtime.LoadScene("Other"));
    app.Advance(1);
    EXPECT_EQ(StateManager::curruntState, nullptr);
    EXPECT_EQ(Finder::gameState, nullptr);
    EXPECT_EQ(Finder::gameplayScreenHandler, nullptr);
    EXPECT_FALSE(GameplayScreenHandler::OnCashUpdate.HasSubscribers());
    EXPECT_FALSE(area_flags::isMainGameArea);
    EXPECT_TRUE(calendar_state::isPaused);

    ASSERT_TRUE(runtime.LoadScene(kGameSceneName));
    app.Advance(12);
    ASSERT_NE(Finder::gameState, nullptr);
    EXPECT_EQ(StateManager::curruntState, Finder::gameState->gamePlayState);
    // The capture spans both loads, so two matches mean one start each; the empty old name shows
    // that the state was null again before the second.
    EXPECT_EQ(log.Count("State change from  to GameState (SplashState)"), 2);
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 0);
    // This static pointer would otherwise outlive the app it points into.
    StateManager::curruntState = nullptr;
}

}  // namespace
