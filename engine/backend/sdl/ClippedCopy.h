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
// destination follows exactly, except that it never reaches past `bounds`: there it is
// pulled in, by less than one source pixel. nullopt when nothing lands inside `bounds`.
std::optional<CopyRects> ClipCopy(SDL_FRect source, SDL_FRect destination, SDL_FRect bounds);

// The overlap of two rectangles; empty (zero width or height) when they do not meet.
SDL_FRect Intersect(SDL_FRect a, SDL_FRect b);
inline bool IsEmpty(SDL_FRect r) {
    return !(r.w > 0 && r.h > 0);
}

}  // namespace engine::sdl
