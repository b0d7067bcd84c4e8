// The engine's demo scene drawn by the SDL backend in a window under Xvfb (started by the
// test when DISPLAY is not set) with the software renderer, checked by coarse pixel
// facts found through the frame's own DrawList: the panel's colour where only the panel
// is, both colours of the rich-text title inside its box, the ball sprite's colour at
// its centre, the line, and confetti after a tap on the ball. The screenshot is kept as
// demo_screenshot.png in the test's working folder (build/tests) for a person to look at.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "PngImage.h"
#include "XvfbDisplay.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/demo/DemoScene.h"
#include "engine/ui/DrawCollector.h"

namespace {

using engine::DrawCommand;
using engine::DrawList;
using engine::Rect;
using test::Rgba;

constexpr double kShotTime = 1.0;  // the popup has grown in (0.5 s) by then
const Rgba kSky = Rgba::Rgb(0xEAF6FF);

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The last command drawing the file: an image's shadow comes before the image itself.
const DrawCommand* FindSprite(const DrawList& list, const std::string& file) {
    const DrawCommand* found = nullptr;
    for (const auto& c : list.Commands())
        if (c.kind == DrawCommand::Kind::Image && c.sprite && EndsWith(c.sprite->path, file))
            found = &c;
    return found;
}

const DrawCommand* FindText(const DrawList& list, const std::string& part) {
    for (const auto& c : list.Commands())
        if (c.kind == DrawCommand::Kind::Text)
            for (const auto& run : c.runs)
                if (run.text.find(part) != std::string::npos) return &c;
    return nullptr;
}

// The colour of an SVG at a point of its own (0..1 of its size), rasterised here.
Rgba SvgColourAt(const std::string& path, float u, float v) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    engine::sdl::SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, 100, 100));
    SDL_RWclose(rw);
    if (!raw) return {};
    engine::sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    int x = std::clamp(int(u * float(argb->w)), 0, argb->w - 1);
    int y = std::clamp(int(v * float(argb->h)), 0, argb->h - 1);
    return Rgba::Of(static_cast<const std::uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x]);
}

Rgba Tinted(Rgba c, engine::Color tint) {
    return {int(float(c.r) * tint.r + 0.5f), int(float(c.g) * tint.g + 0.5f),
            int(float(c.b) * tint.b + 0.5f), 255};
}

// What a command may cover, in screen pixels.
Rect Covers(const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::Line) return c.rect;
    Rect r{c.points.front().x, c.points.front().y, 0, 0};
    for (auto p : c.points) {
        float x1 = std::max(r.x + r.width, p.x), y1 = std::max(r.y + r.height, p.y);
        r.x = std::min(r.x, p.x);
        r.y = std::min(r.y, p.y);
        r.width = x1 - r.x;
        r.height = y1 - r.y;
    }
    float pad = std::max(c.startWidth, c.endWidth);
    return {r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
}

class DemoScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_FALSE(test::XvfbDisplay::Get(&error).empty()) << error;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(DemoScreenshotTest, PanelTitleSpriteAndLineAreDrawn) {
    engine::SdlOptions options;
    options.softwareRenderer = true;
    options.screenshotPath = "demo_screenshot.png";
    options.quitAfter = kShotTime;
    DrawList frame;
    options.collect = [&](engine::Runtime& runtime, DrawList& list) {
        engine::CollectDrawList(runtime, list);
        frame = list;
    };
    ASSERT_EQ(engine::RunSdl(options, engine::BuildDemoScene), 0);
    test::PngImage png(options.screenshotPath);
    ASSERT_TRUE(png.Loaded());
    ASSERT_EQ(png.Width(), 540);
    ASSERT_EQ(png.Height(), 960);

    // The panel: sample where no later command reaches, away from its rounded corners.
    const DrawCommand* panel = FindSprite(frame, "demo/panel.svg");
    ASSERT_TRUE(panel);
    Rgba panelColour = Tinted(SvgColourAt(panel->sprite->path, 0.5f, 0.5f), panel->color);
    float inset = panel->sprite->border.left * panel->sliceScale;
    auto after = frame.Commands().begin() + (panel - frame.Commands().data()) + 1;
    int samples = 0, matches = 0;
    for (float y = panel->rect.y + inset; y < panel->rect.y + panel->rect.height - inset; y += 7)
        for (float x = panel->rect.x + inset; x < panel->rect.x + panel->rect.width - inset;
             x += 7) {
            bool covered = std::any_of(after, frame.Commands().end(), [&](const DrawCommand& c) {
                return Covers(c).Contains({x, y});
            });
            if (covered) continue;
            ++samples;
            if (png.At(int(x), int(y)).Near(panelColour, 6)) ++matches;
        }
    ASSERT_GT(samples, 50);
    EXPECT_GE(matches, samples * 95 / 100)
        << matches << " of " << samples << " near " << panelColour;

    // The rich-text title: both of its colours, inside its box.
    const DrawCommand* title = FindText(frame, "Demo");
    ASSERT_TRUE(title);
    ASSERT_GE(title->runs.size(), 2u);
    Rgba first = Tinted(Rgba::Rgb(0xFFFFFF), title->runs[0].color);
    Rgba second = Tinted(Rgba::Rgb(0xFFFFFF), title->runs[1].color);
    int firstInk = 0, secondInk = 0;
    for (int y = int(title->rect.y); y < int(title->rect.y + title->rect.height); ++y)
        for (int x = int(title->rect.x); x < int(title->rect.x + title->rect.width); ++x) {
            if (png.At(x, y).Near(first, 30)) ++firstInk;
            if (png.At(x, y).Near(second, 30)) ++secondInk;
        }
    EXPECT_GT(firstInk, 100);
    EXPECT_GT(secondInk, 100);

    // The ball: a sprite from SVG, its own colour at its centre.
    const DrawCommand* ball = FindSprite(frame, "demo/ball.svg");
    ASSERT_TRUE(ball);
    Rgba ballCentre = Tinted(SvgColourAt(ball->sprite->path, 0.5f, 0.5f), ball->color);
    EXPECT_TRUE(png.At(ball->rect.Center()).Near(ballCentre, 12))
        << png.At(ball->rect.Center()) << " vs " << ballCentre;

    // The line: its middle point is not the sky behind it.
    auto line =
        std::find_if(frame.Commands().begin(), frame.Commands().end(),
                     [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Line; });
    ASSERT_NE(line, frame.Commands().end());
    EXPECT_FALSE(png.At(line->points[line->points.size() / 2]).Near(kSky, 10));
}

TEST_F(DemoScreenshotTest, TappingTheBallThrowsConfetti) {
    engine::SdlOptions options;
    options.softwareRenderer = true;
    auto opened = engine::SdlApp::Open(options);
    ASSERT_TRUE(opened.app) << opened.error;
    engine::SdlApp& app = *opened.app;
    engine::Random::Seed(20240307);  // the same burst every run
    engine::BuildDemoScene(app.GetRuntime());
    while (engine::Time::time < kShotTime) app.Step(1.f / 60);
    app.Draw();
    const DrawCommand* ball = FindSprite(app.LastDrawList(), "demo/ball.svg");
    ASSERT_TRUE(ball);
    std::size_t before = app.LastDrawList().Commands().size();

    // A click at the ball's centre, in window coordinates (rows from the top).
    int ww = 0, wh = 0;
    SDL_GetWindowSize(app.Window(), &ww, &wh);
    engine::Vec2 centre = ball->rect.Center();
    SDL_Event e{};
    e.button.windowID = SDL_GetWindowID(app.Window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(centre.x * float(ww) / float(engine::Screen::width));
    e.button.y =
        int((float(engine::Screen::height) - centre.y) * float(wh) / float(engine::Screen::height));
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    app.Step(1.f / 60);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    for (int i = 0; i < 15; ++i) app.Step(1.f / 60);
    app.Draw();
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels = app.ReadPixels(w, h);
    ASSERT_EQ(w * h, int(pixels.size()));

    // The pieces are the new plain, turned rectangles. Pieces overlap, so the centre of
    // each shows the colour of a piece, its own or one drawn over it.
    std::vector<const DrawCommand*> pieces;
    for (const auto& c : app.LastDrawList().Commands())
        if (c.kind == DrawCommand::Kind::Image && !c.sprite && c.rotationDegrees != 0)
            pieces.push_back(&c);
    EXPECT_GT(app.LastDrawList().Commands().size(), before);
    ASSERT_GT(pieces.size(), 10u);
    int shown = 0, own = 0;
    for (const DrawCommand* piece : pieces) {
        engine::Vec2 p = piece->rect.Center();
        int x = int(p.x), y = h - 1 - int(p.y);
        if (x < 0 || x >= w || y < 0 || y >= h) continue;
        Rgba seen = Rgba::Of(pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
        if (seen.Near(Tinted(Rgba::Rgb(0xFFFFFF), piece->color), 40)) ++own;
        if (std::any_of(pieces.begin(), pieces.end(), [&](const DrawCommand* other) {
                return seen.Near(Tinted(Rgba::Rgb(0xFFFFFF), other->color), 40);
            }))
            ++shown;
    }
    EXPECT_GE(shown, int(pieces.size()) * 9 / 10) << shown << " of " << pieces.size();
    EXPECT_GE(own, int(pieces.size()) / 3) << own << " of " << pieces.size();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(shot, "demo_confetti.png");
    SDL_FreeSurface(shot);
}

}  // namespace
