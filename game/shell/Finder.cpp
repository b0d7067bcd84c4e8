/*
 * Copies a Main's references into the static registry one by one, and empties it by copying from a
 * blank Main.
 */
#include "game/shell/Finder.h"

#include "game/shell/Main.h"

namespace game {

void Finder::Init(const Main& main) {
#define GAME_REGISTRY_COPY(Type, name) name = main.name;
    GAME_REGISTRY_REFERENCES(GAME_REGISTRY_COPY)
#undef GAME_REGISTRY_COPY
}

bool Finder::Release(const Main& main) {
    // Two matching fields are enough to tell whose registry it is.
    if (gameState != main.gameState || gameplayScreenHandler != main.gameplayScreenHandler) return false;
    Init(Main{});
    return true;
}

}  // namespace game
