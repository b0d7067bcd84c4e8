#pragma once
// Layers pictures with straight alpha. SDL's own blit onto a transparent surface darkens
// the soft edges (it blends towards the destination's black); labels are built from
// several layers, so they are composed here with the full "over" rule.
#include <SDL.h>

namespace engine::sdl {

// Draws `source` over `target` with its top-left corner at (x, y) of `target`, its alpha
// scaled by `alphaScale` (0..1). Both surfaces are ARGB8888; parts outside are cut.
void ComposeOver(SDL_Surface& target, const SDL_Surface& source, int x, int y,
                 float alphaScale = 1);

}  // namespace engine::sdl
