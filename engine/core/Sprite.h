#pragma once
// A sprite is a handle to an image asset: its file and its size. The headless
// backend never loads pixels; the SDL backend rasterises the file when it draws.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;  // in the sprite's pixels
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
    std::string path;           // absolute file path (SVG or PNG)
    float pixelWidth = 0;       // natural size in pixels
    float pixelHeight = 0;
    float pixelsPerUnit = 100;  // world units = pixels / pixelsPerUnit
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;        // nine-slice borders, zero when the sprite is not sliced

    Vec2 PixelSize() const { return {pixelWidth, pixelHeight}; }
    Vec2 WorldSize() const { return {pixelWidth / pixelsPerUnit, pixelHeight / pixelsPerUnit}; }
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
