#pragma once
// The real game in a window under Xvfb (started when DISPLAY is not set), drawn with the
// software renderer and run in fixed frames until the gameplay screen has started.
#include <memory>
#include <string>

#include "XvfbDisplay.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/Time.h"
#include "game/FirstStartChoice.h"
#include "game/WithoutTutorial.h"
#include "game/scene/GameScene.h"
#include "game/shell/Finder.h"
#include "game/shell/StateManager.h"
#include "game/shell/flow/GameState.h"

namespace test {

// Null, with the reason in `error`, when there is no display or window or gameplay does
// not start within 20 seconds of game time. A new game's choice of the principal is put
// away unless asked to stay; the tutorial is switched off unless asked for.
inline std::unique_ptr<engine::SdlApp> OpenGameAtGameplay(std::string& error, bool keepFirstStartChoice = false,
                                                          bool withTutorial = false) {
    if (XvfbDisplay::Get(&error).empty()) return nullptr;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlOptions options;
    options.softwareRenderer = true;
    auto opened = engine::SdlApp::Open(options);
    if (!opened.app) {
        error = opened.error;
        return nullptr;
    }
    game::BuildGameScene(opened.app->GetRuntime());
    if (!withTutorial) SwitchOffTheTutorial();
    while (game::StateManager::curruntState != game::Finder::gameState->gamePlayState &&
           engine::Time::time < 20)
        opened.app->Step(1.0 / 60);
    if (game::StateManager::curruntState != game::Finder::gameState->gamePlayState) {
        error = "gameplay did not start";
        return nullptr;
    }
    if (!keepFirstStartChoice) PutAwayFirstStartChoice();
    return std::move(opened.app);
}

}  // namespace test
