#include "game/shell/GameplayScreenHandler.h"

#include "engine/core/SceneObject.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Require.h"

namespace game {

void GameplayScreenHandler::Init() {
    DBRepo::SetCanInterectButton(true);
    canPlayerInteract = true;
    // The camera's bounds, the roster, the campus and the section heads join here as
    // those parts of the game arrive.
    Require(gameAreaObj, "gameAreaObj").SetActive(true);
}

}  // namespace game
