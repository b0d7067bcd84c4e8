#pragma once
// The part of a scaled copy that lands inside a box. The renderer is handed only that
// part, so it scales only what is seen: the software renderer otherwise scales a picture
// that reaches past the screen whole, into a temporary surface of its full drawn size.
#include <SDL.h>

#include <optional>

namespace engine::sdl {

struct CopyRects {
    SDL_Rect source;          // whole texture pixels
    SDL_FRect destination;
};

// `source` is the part of the texture drawn over `destination` (texture pixels, which may
// be fractional). The visible part's source is widened to whole pixels and its
// destination follows exactly. Where that reaches past `bounds` by a pixel at most, it
// is pulled in to the edge (squeezing the picture by that much); a picture scaled up
// further keeps its exact place and may reach past by up to one of its own pixels.
// nullopt when nothing lands inside `bounds`.
std::optional<CopyRects> ClipCopy(SDL_FRect source, SDL_FRect destination, SDL_FRect bounds);

// The overlap of two rectangles; empty (zero width or height) when they do not meet.
SDL_FRect Intersect(SDL_FRect a, SDL_FRect b);
inline bool IsEmpty(SDL_FRect r) {
    return !(r.w > 0 && r.h > 0);
}

}  // namespace engine::sdl
