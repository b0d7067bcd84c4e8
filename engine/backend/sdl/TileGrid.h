#pragma once
// How a picture too large for one raster is cut up: it is rasterised at one of a ladder
// of scales, four to an octave, in square tiles. The step chosen is the one at or just
// above the drawn scale, so a tile is only ever shrunk when drawn and stays sharp at any
// zoom; only the tiles on screen are made.
#include <SDL.h>

#include <compare>

#include "engine/core/Math.h"

namespace engine::sdl {

struct TileKey {
    int step = 0, column = 0, row = 0;
    auto operator<=>(const TileKey&) const = default;
};

class TileGrid {
public:
    static constexpr int kSide = 256;  // pixels of a tile's raster
    static constexpr int kStepsPerOctave = 4;

    // The lowest step whose scale is at least `scale` (raster pixels per natural pixel).
    static int StepFor(float scale);
    static float StepScale(int step);

    // The grid of a picture of `natural` pixels at `step`.
    TileGrid(Vec2 natural, int step);
    // The grid for a picture of `natural` pixels drawn over `picture` (screen pixels);
    // a stretched draw takes its larger scale.
    static TileGrid For(Vec2 natural, SDL_FRect picture);

    int Step() const { return step_; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    // The tile's part of the picture in natural pixels, y down. Tiles on the right and
    // bottom edges reach past the picture.
    Rect NaturalPart(int column, int row) const;
    // Where the tile lands when the whole picture is drawn over `picture`.
    SDL_FRect Destination(SDL_FRect picture, int column, int row) const;

    struct Range {
        int column0 = 0, row0 = 0, column1 = 0, row1 = 0;  // [first, end)
        bool Contains(int column, int row) const {
            return column >= column0 && column < column1 && row >= row0 && row < row1;
        }
        int Count() const { return (column1 - column0) * (row1 - row0); }
    };
    // The tiles showing any of `visible` when the picture is drawn over `picture`, grown
    // by `margin` tiles on every side and kept within the grid; empty when nothing shows.
    Range Covering(SDL_FRect picture, SDL_FRect visible, int margin = 0) const;

private:
    Vec2 natural_;
    int step_;
    float scale_;
    int columns_, rows_;
};

}  // namespace engine::sdl
