/*
 * Ties each state to its screen: entering switches the handler's object on and runs its Init,
 * leaving switches the object off. The handlers come from the registry at each call.
 */
#include "game/shell/flow/GameState.h"

#include "engine/core/SceneObject.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/flow/SplashScreenHandler.h"

namespace game {

void SplashState::Enter() {
    // If this throws, StateManager has already made the splash state current.
    auto& splash = Require(Finder::splashScreenHandler, "Finder.splashScreenHandler");
    splash.Owner().SetActive(true);
    splash.Init();
}

void SplashState::Exit() {
    Require(Finder::splashScreenHandler, "Finder.splashScreenHandler").Owner().SetActive(false);
}

void GamePlayState::Enter() {
    auto& gameplay = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    gameplay.Owner().SetActive(true);
    // Runs on every entry, so Init must bear being repeated.
    gameplay.Init();
}

void GamePlayState::Exit() {
    Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler").Owner().SetActive(false);
}

}  // namespace game
