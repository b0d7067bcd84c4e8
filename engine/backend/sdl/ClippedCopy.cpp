#include "engine/backend/sdl/ClippedCopy.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Rounding noise allowed before a source pixel counts as touched.
constexpr float kEpsilon = 1e-3f;
// How far an edge may be pulled in to stay inside the bounds, in destination pixels.
constexpr float kMaxPull = 1.f;

float PullIn(float at, float edge, bool low) {
    float past = low ? edge - at : at - edge;
    return past > 0 && past <= kMaxPull ? edge : at;
}

struct Span {
    int source0, source1;
    float destination0, destination1;
};

// One axis: the source span [s, s + sw) drawn over [d, d + dw), seen within [v0, v1).
Span ClipAxis(float s, float sw, float d, float dw, float v0, float v1) {
    float k = sw / dw;  // source pixels per destination pixel
    float u0 = s + (v0 - d) * k, u1 = s + (v1 - d) * k;
    int i0 = int(std::floor(u0 + kEpsilon)), i1 = int(std::ceil(u1 - kEpsilon));
    i1 = std::max(i1, i0 + 1);
    // As fractions of the span, so its own edges come back exactly.
    float d0 = d + dw * ((float(i0) - s) / sw), d1 = d + dw * ((float(i1) - s) / sw);
    return {i0, i1, d0, d1};
}

}  // namespace

SDL_FRect Intersect(SDL_FRect a, SDL_FRect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::optional<CopyRects> ClipCopy(SDL_FRect source, SDL_FRect destination, SDL_FRect bounds) {
    if (IsEmpty(source) || IsEmpty(destination)) return std::nullopt;
    SDL_FRect seen = Intersect(destination, bounds);
    if (IsEmpty(seen)) return std::nullopt;
    Span x = ClipAxis(source.x, source.w, destination.x, destination.w, seen.x, seen.x + seen.w);
    Span y = ClipAxis(source.y, source.h, destination.y, destination.h, seen.y, seen.y + seen.h);
    float dx0 = PullIn(x.destination0, bounds.x, true);
    float dx1 = PullIn(x.destination1, bounds.x + bounds.w, false);
    float dy0 = PullIn(y.destination0, bounds.y, true);
    float dy1 = PullIn(y.destination1, bounds.y + bounds.h, false);
    return CopyRects{{x.source0, y.source0, x.source1 - x.source0, y.source1 - y.source0},
                     {dx0, dy0, dx1 - dx0, dy1 - dy0}};
}

}  // namespace engine::sdl
