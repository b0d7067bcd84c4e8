#pragma once
// A PNG read back for checking coarse pixel facts, in the engine's coordinates.
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SoftwareTarget.h"

namespace test {

class PngImage {
public:
    explicit PngImage(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!argb) return;
        width_ = argb->w;
        height_ = argb->h;
        pixels_.resize(std::size_t(width_) * std::size_t(height_));
        for (int y = 0; y < height_; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + std::ptrdiff_t(y) * argb->pitch);
            std::copy(row, row + width_, pixels_.begin() + std::ptrdiff_t(y) * width_);
        }
        SDL_FreeSurface(argb);
    }

    bool Loaded() const { return !pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixel at (x, y) with y up from the bottom row.
    Rgba At(int x, int y) const {
        return Rgba::Of(
            pixels_[std::size_t(height_ - 1 - y) * std::size_t(width_) + std::size_t(x)]);
    }
    Rgba At(engine::Vec2 p) const { return At(int(p.x), int(p.y)); }
    // Pixels of the box (clamped to the image) that are not near `color`.
    int CountNot(Rgba color, engine::Rect box, int tolerance = 40) const {
        int n = 0;
        int x0 = std::max(0, int(box.x)), x1 = std::min(width_, int(box.x + box.width));
        int y0 = std::max(0, int(box.y)), y1 = std::min(height_, int(box.y + box.height));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!At(x, y).Near(color, tolerance)) ++n;
        return n;
    }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace test
