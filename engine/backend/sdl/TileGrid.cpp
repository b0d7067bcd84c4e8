/*
 * Turns a drawn size into a raster scale and a grid of square tiles, then converts between tile
 * indices, natural pixels and screen pixels. For picks the step, and the constructor derives the
 * scale and tile counts from it. The other methods take the picture's place on screen as an
 * argument, so one grid can serve a picture that moves.
 */
#include "engine/backend/sdl/TileGrid.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
// A scale a hair above a step still takes that step (a hundredth of a step).
constexpr float kStepSlack = 0.01f;
// Rounding noise in a count of tiles.
constexpr float kTileSlack = 1e-4f;
// Scales beyond 1024 times either way are held there (no camera goes so far).
constexpr int kMaxStep = 10 * TileGrid::kStepsPerOctave;
}  // namespace

int TileGrid::StepFor(float scale) {
    // Written as a negation so that NaN also ends at step 0.
    if (!(scale > 0)) return 0;
    // Scale 1.5 has log2 0.585, times 4 is 2.34, rounded up to step 3, whose scale is 1.68.
    float step = std::ceil(std::log2(scale) * kStepsPerOctave - kStepSlack);
    return int(std::clamp(step, float(-kMaxStep), float(kMaxStep)));
}

float TileGrid::StepScale(int step) {
    return std::exp2(float(step) / kStepsPerOctave);
}

TileGrid::TileGrid(Vec2 natural, int step)
    : natural_(natural), step_(step), scale_(StepScale(step)) {
    // 1000 natural pixels at scale 1 fill 3.9 tiles, so 4 columns; the slack keeps 1024 at 4 when
    // rounding lands a hair above.
    columns_ = std::max(1, int(std::ceil(natural.x * scale_ / kSide - kTileSlack)));
    rows_ = std::max(1, int(std::ceil(natural.y * scale_ / kSide - kTileSlack)));
}

TileGrid TileGrid::For(Vec2 natural, SDL_FRect picture) {
    float scale = std::max(picture.w / natural.x, picture.h / natural.y);
    return TileGrid(natural, StepFor(scale));
}

Rect TileGrid::NaturalPart(int column, int row) const {
    float side = kSide / scale_;
    return {float(column) * side, float(row) * side, side, side};
}

SDL_FRect TileGrid::Destination(SDL_FRect picture, int column, int row) const {
    Rect part = NaturalPart(column, row);
    float kx = picture.w / natural_.x, ky = picture.h / natural_.y;
    return {picture.x + part.x * kx, picture.y + part.y * ky, part.width * kx, part.height * ky};
}

TileGrid::Range TileGrid::Covering(SDL_FRect picture, SDL_FRect visible, int margin) const {
    float x0 = std::max(visible.x, picture.x), y0 = std::max(visible.y, picture.y);
    float x1 = std::min(visible.x + visible.w, picture.x + picture.w);
    float y1 = std::min(visible.y + visible.h, picture.y + picture.h);
    if (!(x1 > x0 && y1 > y0)) return {};
    // Screen pixels per tile along each axis.
    float tw = picture.w / natural_.x * (kSide / scale_);
    float th = picture.h / natural_.y * (kSide / scale_);
    auto first = [](float at, float origin, float size) {
        return int(std::floor((at - origin) / size));
    };
    auto end = [](float at, float origin, float size) {
        return int(std::ceil((at - origin) / size));
    };
    // With tiles 256 wide on screen and the picture at 0, a visible span of 300 to 500 gives
    // columns [1, 2); a margin of 1 widens that to [0, 3) before clamping.
    Range r{first(x0, picture.x, tw) - margin, first(y0, picture.y, th) - margin,
            end(x1, picture.x, tw) + margin, end(y1, picture.y, th) + margin};
    r.column0 = std::clamp(r.column0, 0, columns_);
    // The end is clamped from the start upwards, so Count cannot go negative.
    r.column1 = std::clamp(r.column1, r.column0, columns_);
    r.row0 = std::clamp(r.row0, 0, rows_);
    r.row1 = std::clamp(r.row1, r.row0, rows_);
    return r;
}

}  // namespace engine::sdl
