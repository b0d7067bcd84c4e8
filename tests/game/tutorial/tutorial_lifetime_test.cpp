/*
 * Follows the tutorial manager through three scene loads: the game scene, an unrelated one, and
 * the game scene again. After each it compares the static instance, the canvas it points at and
 * the subscribers of the global call with what the runtime holds.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "game/scene/GameScene.h"
#include "game/shell/Finder.h"
#include "game/shell/StateManager.h"
#include "game/shell/TutorialCalls.h"
#include "game/shell/flow/GameState.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using game::TutorialManager;

// The tutorial belongs to its scene: another scene takes it away with everything it
// points at, and the game's scene loaded again brings its own.
TEST(TutorialLifetimeTest, EachGameSceneHasItsOwnTutorialAndNoneOutlivesIt) {
    // Declared before the app, so it is destroyed after it and the services last as long as the
    // app may need them.
    engine::ScopedServices services;
    engine::LogCapture log;
    engine::HeadlessApp app;
    auto& runtime = app.GetRuntime();
    runtime.RegisterScene(game::kGameSceneName, game::BuildGameScene);
    runtime.RegisterScene("Other", [](engine::Runtime& r) { r.CreateObject("Nothing here"); });
    game::BuildGameScene(runtime);
    app.Advance(1);
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    // Comparing with the canvas found by path shows that the manager points into the current
    // scene, which matters most after the reload below.
    EXPECT_EQ(TutorialManager::Instance()->TutorialCanvas, runtime.Find("Game/TutorialCanvas"));

    ASSERT_TRUE(runtime.LoadScene("Other"));
    app.Advance(1);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    EXPECT_EQ(runtime.Find("Game"), nullptr);
    // The call is global and outlives scenes, so a subscriber left behind would be invoked on a
    // destroyed manager.
    EXPECT_FALSE(game::tutorial_calls::ShowMainTutorial.HasSubscribers());

    ASSERT_TRUE(runtime.LoadScene(game::kGameSceneName));
    app.Advance(1);
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    EXPECT_EQ(TutorialManager::Instance()->TutorialCanvas, runtime.Find("Game/TutorialCanvas"));
    EXPECT_TRUE(game::tutorial_calls::ShowMainTutorial.HasSubscribers());
    // The state pointer is static and would otherwise reach the next test in this process.
    game::StateManager::curruntState = nullptr;
}

}  // namespace
