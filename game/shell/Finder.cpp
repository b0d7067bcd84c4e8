#include "game/shell/Finder.h"

#include "game/shell/Main.h"

namespace game {

void Finder::Init(const Main& main) {
#define GAME_REGISTRY_COPY(Type, name) name = main.name;
    GAME_REGISTRY_REFERENCES(GAME_REGISTRY_COPY)
#undef GAME_REGISTRY_COPY
}

void Finder::Release(const Main& main) {
    if (gameState != main.gameState || gameplayScreenHandler != main.gameplayScreenHandler) return;
    Init(Main{});
}

}  // namespace game
