#pragma once
// A software renderer drawing into a plain surface, with the SDL backend's renderer on
// top: draws DrawLists without any window, and reads pixels back in the engine's
// coordinates (origin at the lower left).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"

namespace test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    // Every channel within `tolerance` of the other's.
    bool Near(Rgba o, int tolerance = 8) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance && std::abs(a - o.a) <= tolerance;
    }
    static Rgba Of(std::uint32_t argb) {
        return {int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF),
                int(argb >> 24)};
    }
    static Rgba Rgb(std::uint32_t rgb) { return Of(0xFF000000u | rgb); }
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

class SoftwareTarget {
public:
    SoftwareTarget(int width, int height, engine::sdl::FontFiles fonts = {})
        : width_(width), height_(height) {
        if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
        surface_.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!surface_) throw std::runtime_error(SDL_GetError());
        sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_.get());
        if (!sdlRenderer_) throw std::runtime_error(SDL_GetError());
        renderer_ = std::make_unique<engine::sdl::SdlRenderer>(sdlRenderer_, std::move(fonts));
    }
    ~SoftwareTarget() {
        renderer_.reset();
        SDL_DestroyRenderer(sdlRenderer_);
        surface_.reset();
        TTF_Quit();
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    engine::sdl::SdlRenderer& Renderer() { return *renderer_; }

    void Draw(const engine::DrawList& list, engine::Color background = engine::Color::White()) {
        renderer_->Draw(list, background);
        SDL_RenderFlush(sdlRenderer_);
    }

    // The pixel at engine coordinates (x, y), y up from the bottom row.
    Rgba At(int x, int y) const {
        int row = height_ - 1 - y;
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) +
                        std::ptrdiff_t(row) * surface_->pitch;
        return Rgba::Of(reinterpret_cast<const std::uint32_t*>(p)[x]);
    }

    bool SavePng(const std::string& path) const {
        return IMG_SavePNG(surface_.get(), path.c_str()) == 0;
    }

    // How many pixels of the box (engine coordinates) differ from `background`.
    int CountNot(Rgba background, int x0, int y0, int x1, int y1, int tolerance = 24) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!At(x, y).Near(background, tolerance)) ++n;
        return n;
    }

    // How many pixels of the box are near `color`.
    int CountNear(Rgba color, int x0, int y0, int x1, int y1, int tolerance = 24) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y).Near(color, tolerance)) ++n;
        return n;
    }

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    int width_, height_;
    std::unique_ptr<SDL_Surface, SurfaceFree> surface_;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
};

}  // namespace test
