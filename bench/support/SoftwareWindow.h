#pragma once
// A 540 x 960 window (the game's own size) drawn by the SDL backend with the software
// renderer, on a private Xvfb when DISPLAY is not set. A benchmark that cannot open it
// stops with the reason.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/DrawList.h"
#include "tests/visual/XvfbDisplay.h"

namespace bench {

class SoftwareWindow {
public:
    static constexpr int kWidth = 540, kHeight = 960;

    explicit SoftwareWindow(const char* title) {
        std::string error;
        if (test::XvfbDisplay::Get(&error).empty()) Fail(title, error.c_str());
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) Fail(title, SDL_GetError());
        window_ = SDL_CreateWindow(title, 0, 0, kWidth, kHeight, 0);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer_) Fail(title, SDL_GetError());
        drawer_ = std::make_unique<engine::sdl::SdlRenderer>(renderer_);
    }
    ~SoftwareWindow() {
        drawer_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        TTF_Quit();
        SDL_Quit();
    }
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    // Into the window's pixels; the flush makes the renderer finish its queue.
    void Draw(const engine::DrawList& list) {
        drawer_->Draw(list, engine::Color::FromRgb(0xEAF6FF));
        SDL_RenderFlush(renderer_);
    }
    void Present() { SDL_RenderPresent(renderer_); }
    engine::sdl::SdlRenderer& Drawer() { return *drawer_; }

private:
    [[noreturn]] static void Fail(const char* title, const char* why) {
        std::fprintf(stderr, "%s: %s\n", title, why);
        std::exit(1);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::sdl::SdlRenderer> drawer_;
};

}  // namespace bench
