#pragma once
// The shared pieces of the interface's art (the palette is the game's style,
// game/interface/Style.h).
#include "engine/core/Sprite.h"

namespace game::art {

// A white pill (round ends at any length), sliced for stretching.
engine::SpriteRef Pill();
// A white rounded panel, sliced for stretching.
engine::SpriteRef Panel();

}  // namespace game::art
