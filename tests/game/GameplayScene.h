/*
 * Brings the real game scene to the gameplay screen for tests that need it whole. The constructor
 * builds the scene, steps frames until gameplay is the current state and puts the first choice
 * away. The game keeps its state in static variables, so the constructor and destructor reset them
 * between scenes.
 */
#pragma once
// The game's real scene, run headless on an in-memory store up to the gameplay screen.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "game/FirstStartChoice.h"
#include "game/WithoutTutorial.h"
#include "game/scene/GameScene.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Finder.h"
#include "game/shell/flow/GameState.h"
#include "game/shell/StateManager.h"
#include "game/shell/TutorialFlags.h"

namespace test {

class GameplayScene {
public:
    explicit GameplayScene(int screenWidth = 1080, int screenHeight = 1920, double frameSeconds = 0.01)
        : app(frameSeconds, screenWidth, screenHeight) {
        // A pointer left by an earlier scene must not be compared with this scene's states.
        game::StateManager::curruntState = nullptr;
        game::BuildGameScene(app.GetRuntime());
        SwitchOffTheTutorial();
        // False when the limit runs out first; nothing fails here, so a test has to check it.
        reached = app.AdvanceUntil(
            [] { return game::StateManager::curruntState == game::Finder::gameState->gamePlayState; },
            20);
        PutAwayFirstStartChoice();
        app.Step();
    }
    ~GameplayScene() {
        game::StateManager::curruntState = nullptr;
        game::area_flags::isMainGameArea = false;
        game::area_flags::isonMapArea = false;
        game::area_flags::isOnSectionArea = false;
        game::tutorial_flags::userClicked = false;
    }

    // Members are destroyed in reverse order, so the services and the log outlive the app.
    engine::ScopedServices services;
    engine::LogCapture log;
    engine::HeadlessApp app;
    bool reached = false;
};

}  // namespace test
