/*
 * Begins the game once the SDK has initialised: application settings, first-start resources, then
 * the splash state.
 */
#include "game/shell/flow/GameManager.h"

#include "engine/platform/Services.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Finder.h"
#include "game/shell/flow/GameState.h"
#include "game/shell/Require.h"
#include "game/shell/StateManager.h"

namespace game {

void GameManager::Awake() {
    // The SDK may answer after this component is destroyed; the weak reference then makes the
    // callback do nothing.
    engine::Weak<GameManager> self(this);
    engine::Services::Sdk().Initialize([self] {
        if (auto* gm = self.Get()) gm->StartGame();
    });
}

void GameManager::StartGame() {
    auto& app = engine::Services::App();
    app.SetTargetFrameRate(100);
    app.SetSleepTimeout(-1);
    // Stored before the first state is entered, so the states start with the resources in place.
    StoreFirstStartResources(kFirstCash, kFirstEnroll, kFirstPrestige);
    StateManager::ChangeState(Require(Finder::gameState, "Finder.gameState").splashState);
}

}  // namespace game
