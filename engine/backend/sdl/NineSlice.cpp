#include "engine/backend/sdl/NineSlice.h"

#include <algorithm>

namespace engine::sdl {
namespace {

// Start of the three bands along one axis, and their ends.
struct Bands {
    float edges[4];
};

Bands Split(float start, float length, float low, float high) {
    float sum = low + high;
    if (sum > length && sum > 0) {
        float k = length / sum;
        low *= k;
        high *= k;
    }
    return {{start, start + low, start + length - high, start + length}};
}

}  // namespace

std::vector<SlicePatch> SlicePatches(Rect dst, Vec2 textureSize, SpriteBorder texBorder,
                                     SpriteBorder screenBorder) {
    // Texture rows run from the top, so its bottom border is the last band.
    Bands srcX = Split(0, textureSize.x, texBorder.left, texBorder.right);
    Bands srcY = Split(0, textureSize.y, texBorder.top, texBorder.bottom);
    Bands dstX = Split(dst.x, dst.width, screenBorder.left, screenBorder.right);
    Bands dstY = Split(dst.y, dst.height, screenBorder.bottom, screenBorder.top);
    std::vector<SlicePatch> patches;
    patches.reserve(9);
    for (int row = 0; row < 3; ++row) {  // source row from the top
        int dstRow = 2 - row;            // screen band from the bottom
        for (int col = 0; col < 3; ++col) {
            Rect s{srcX.edges[col], srcY.edges[row], srcX.edges[col + 1] - srcX.edges[col],
                   srcY.edges[row + 1] - srcY.edges[row]};
            Rect d{dstX.edges[col], dstY.edges[dstRow], dstX.edges[col + 1] - dstX.edges[col],
                   dstY.edges[dstRow + 1] - dstY.edges[dstRow]};
            if (s.width <= 0 || s.height <= 0 || d.width <= 0 || d.height <= 0) continue;
            patches.push_back({s, d});
        }
    }
    return patches;
}

}  // namespace engine::sdl
