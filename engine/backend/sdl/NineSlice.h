#pragma once
// The nine patches of a sliced image: corners keep their size, edges stretch one way,
// the centre both ways.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace engine::sdl {

struct SlicePatch {
    Rect source;       // texture pixels, origin at the texture's top left
    Rect destination;  // screen pixels, origin at the lower left
};

// `textureBorder`: the borders in texture pixels; `screenBorder`: the same borders on
// screen. When the destination is too small for two opposite borders, both shrink in
// proportion. Empty patches are left out.
std::vector<SlicePatch> SlicePatches(Rect destination, Vec2 textureSize, SpriteBorder textureBorder,
                                     SpriteBorder screenBorder);

}  // namespace engine::sdl
