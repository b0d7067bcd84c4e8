// The SDL renderer executing hand-made DrawLists on a software target: where things land,
// their colours, sprites from SVG and PNG, slicing, rotation, lines and clipping.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "Commands.h"
#include "SoftwareTarget.h"
#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Rect;
using test::Rgba;

const Rgba kWhite = Rgba::Rgb(0xFFFFFF);
const Rgba kRed = Rgba::Rgb(0xFF0000);
const Rgba kGreen = Rgba::Rgb(0x00FF00);

class RendererTest : public ::testing::Test {
protected:
    test::SoftwareTarget target_{100, 100};
    test::TempDir dir_;
};

TEST_F(RendererTest, BoxesLandWithTheOriginAtTheLowerLeft) {
    target_.Draw(test::ListOf({test::Box({0, 0, 20, 20}, Color::FromRgb(0xFF0000)),
                               test::Box({60, 60, 40, 40}, Color::FromRgb(0x0000FF, 0.5f))}));
    EXPECT_TRUE(target_.At(5, 5).Near(kRed)) << target_.At(5, 5);
    EXPECT_TRUE(target_.At(5, 95).Near(kWhite)) << target_.At(5, 95);
    // Half-transparent blue over white.
    EXPECT_TRUE(target_.At(80, 80).Near(Rgba::Rgb(0x8080FF), 3)) << target_.At(80, 80);
}

TEST_F(RendererTest, LaterCommandsDrawOverEarlierOnes) {
    target_.Draw(test::ListOf({test::Box({0, 0, 100, 100}, Color::FromRgb(0xFF0000)),
                               test::Box({40, 40, 20, 20}, Color::FromRgb(0x00FF00))}));
    EXPECT_TRUE(target_.At(50, 50).Near(kGreen));
    EXPECT_TRUE(target_.At(10, 10).Near(kRed));
}

TEST_F(RendererTest, SvgSpriteIsRasterisedAtItsDrawnSizeAndTinted) {
    auto sprite = test::WriteSprite(dir_ / "square.svg", test::kFramedSquareSvg, 40, 40);
    target_.Draw(test::ListOf({test::Picture(sprite, {10, 10, 80, 80})}));
    EXPECT_TRUE(target_.At(50, 50).Near(kGreen)) << target_.At(50, 50);
    // The 4-pixel frame drawn twice as large is 8 pixels wide.
    EXPECT_TRUE(target_.At(13, 50).Near(kRed)) << target_.At(13, 50);
    EXPECT_TRUE(target_.At(22, 50).Near(kGreen)) << target_.At(22, 50);
    EXPECT_TRUE(target_.At(5, 50).Near(kWhite));

    target_.Draw(test::ListOf({test::Picture(sprite, {10, 10, 80, 80}, {1, 0.5f, 1, 1})}));
    EXPECT_TRUE(target_.At(50, 50).Near(Rgba::Rgb(0x008000), 3)) << target_.At(50, 50);
}

TEST_F(RendererTest, SvgIsRasterisedAgainOnlyWhenItsScaleChangesALot) {
    auto sprite = test::WriteSprite(dir_ / "square.svg", test::kFramedSquareSvg, 40, 40);
    auto& sprites = target_.Renderer().Sprites();
    auto drawAt = [&](float size) {
        target_.Draw(test::ListOf({test::Picture(sprite, {0, 0, size, size})}));
    };
    drawAt(80);
    EXPECT_EQ(sprites.LoadCount(), 1);
    drawAt(90);  // within a quarter: the kept picture serves
    drawAt(70);
    EXPECT_EQ(sprites.LoadCount(), 1);
    for (int frame = 0; frame < 10; ++frame) drawAt(200);  // settled at the new size
    EXPECT_EQ(sprites.LoadCount(), 2);
    drawAt(80);  // the first picture is still kept
    EXPECT_EQ(sprites.LoadCount(), 2);
    EXPECT_EQ(sprites.TextureCount(), 2u);
}

TEST_F(RendererTest, AGrowInMakesAFewRastersNotOneEveryFewFrames) {
    auto sprite = test::WriteSprite(dir_ / "square.svg", test::kFramedSquareSvg, 40, 40);
    auto& sprites = target_.Renderer().Sprites();
    for (int frame = 1; frame <= 50; ++frame) {
        float size = 96.f * float(frame) / 50;  // from nearly nothing to 96 pixels
        target_.Draw(test::ListOf({test::Picture(sprite, {0, 0, size, size})}));
    }
    EXPECT_LE(sprites.LoadCount(), 7);  // one every few frames while it grows
    for (int frame = 0; frame < 10; ++frame)  // settled: its own size follows
        target_.Draw(test::ListOf({test::Picture(sprite, {0, 0, 96, 96})}));
    EXPECT_TRUE(target_.At(48, 48).Near(kGreen)) << target_.At(48, 48);
    EXPECT_TRUE(target_.At(4, 48).Near(kRed)) << target_.At(4, 48);  // the 9-pixel frame
}

TEST_F(RendererTest, UnusedSpritePicturesAreFreed) {
    auto sprite = test::WriteSprite(dir_ / "square.svg", test::kFramedSquareSvg, 40, 40);
    target_.Draw(test::ListOf({test::Picture(sprite, {0, 0, 40, 40})}));
    ASSERT_EQ(target_.Renderer().Sprites().TextureCount(), 1u);
    for (int i = 0; i < 200; ++i) target_.Draw({});
    EXPECT_EQ(target_.Renderer().Sprites().TextureCount(), 0u);
    target_.Draw(test::ListOf({test::Picture(sprite, {0, 0, 40, 40})}));
    EXPECT_TRUE(target_.At(20, 20).Near(kGreen));
}

TEST_F(RendererTest, PngSpriteIsDrawn) {
    engine::sdl::SurfacePtr png = engine::sdl::MakeArgbSurface(8, 8);
    SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, 0, 0, 255, 255));
    std::string path = (dir_ / "blue.png").string();
    ASSERT_EQ(IMG_SavePNG(png.get(), path.c_str()), 0);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = path;
    target_.Draw(test::ListOf({test::Picture(sprite, {20, 20, 40, 40})}));
    EXPECT_TRUE(target_.At(40, 40).Near(Rgba::Rgb(0x0000FF))) << target_.At(40, 40);
}

TEST_F(RendererTest, MissingSpriteFileIsReportedOnceAndDrawsNothing) {
    engine::LogCapture log;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = (dir_ / "absent.svg").string();
    for (int i = 0; i < 3; ++i)
        target_.Draw(test::ListOf({test::Picture(sprite, {0, 0, 50, 50}),
                                   test::Box({60, 60, 10, 10}, Color::FromRgb(0xFF0000))}));
    EXPECT_EQ(log.Count("absent.svg"), 1);
    EXPECT_TRUE(target_.At(25, 25).Near(kWhite));
    EXPECT_TRUE(target_.At(65, 65).Near(kRed));  // the rest of the frame is drawn
}

TEST_F(RendererTest, SlicedPanelKeepsItsCornersWhileStretching) {
    auto panel =
        test::WriteSprite(dir_ / "panel.svg", test::kRoundedPanelSvg, 60, 60, {20, 20, 20, 20});
    DrawCommand c = test::Picture(panel, {5, 20, 90, 60}, Color::FromRgb(0x4C8BF5));
    c.sliced = true;
    c.sliceScale = 0.5f;  // corners of radius 10 on screen
    test::SoftwareTarget target(100, 100);
    target.Draw(test::ListOf({c}), Color::FromRgb(0x000000));
    Rgba accent = Rgba::Rgb(0x4C8BF5);
    EXPECT_TRUE(target.At(50, 50).Near(accent)) << target.At(50, 50);
    EXPECT_TRUE(target.At(6, 50).Near(accent)) << target.At(6, 50);    // left edge, mid height
    EXPECT_TRUE(target.At(50, 21).Near(accent)) << target.At(50, 21);  // bottom edge
    // Just inside each corner of the box the rounding leaves the background.
    for (auto [x, y] : {std::pair{6, 21}, {93, 21}, {6, 78}, {93, 78}})
        EXPECT_TRUE(target.At(x, y).Near(Rgba::Rgb(0), 24))
            << x << "," << y << " " << target.At(x, y);
}

// A panel drawn the same way again is drawn from one composition of its patches; it must
// look as the patches drawn one by one do, tinted, clipped and cut by the screen's edge.
TEST(SlicedCompositionTest, LooksAsItsPatchesDrawnOneByOne) {
    test::TempDir dir;
    // A red rim round a green middle, so every patch has its own look.
    auto panel = test::WriteSprite(
        dir / "framed.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">)"
        R"(<rect width="60" height="60" rx="20" fill="#ff0000"/>)"
        R"(<rect x="10" y="10" width="40" height="40" fill="#00ff00"/></svg>)",
        60, 60, {20, 20, 20, 20});
    struct Case {
        const char* name;
        Rect rect;
        Color tint;
        bool clip;
    };
    const Case cases[] = {
        {"untinted", {5.3f, 20.6f, 90, 61}, Color::White(), false},
        {"tinted, half seen", {10, 10, 70, 50}, Color::FromRgb(0x4C8BF5, 0.5f), false},
        {"clipped", {5, 5, 90, 90}, Color::FromRgb(0xFFFFFF), true},
        {"past the screen's edge", {-30, 60, 80, 70}, Color::FromRgb(0xFFD080), false},
    };
    for (const Case& k : cases) {
        DrawCommand c = test::Picture(panel, k.rect, k.tint);
        c.sliced = true;
        c.sliceScale = 0.5f;
        c.hasClip = k.clip;
        c.clip = {20, 30, 50, 40};
        // Blended over two colours, so a wrong alpha shows.
        auto list = test::ListOf({test::Box({0, 0, 50, 100}, Color::FromRgb(0x202060)),
                                  test::Box({50, 0, 50, 100}, Color::FromRgb(0xE0E0E0)), c});
        test::SoftwareTarget target(100, 100);
        auto& slices = target.Renderer().Slices();
        target.Draw(list);
        ASSERT_EQ(slices.BakeCount(), 0) << k.name;  // once is no reason to compose
        std::vector<Rgba> patched;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) patched.push_back(target.At(x, y));
        target.Draw(list);
        ASSERT_EQ(slices.TextureCount(), 1u) << k.name;
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (!target.At(x, y).Near(patched[std::size_t(y * 100 + x)], 2)) {
                    if (differing++ < 3)
                        ADD_FAILURE() << k.name << " at " << x << "," << y << ": " << target.At(x, y)
                                      << " patched " << patched[std::size_t(y * 100 + x)];
                }
        EXPECT_EQ(differing, 0) << k.name;
    }
}

TEST(SlicedCompositionTest, LikePanelsShareOneAndAGrowingPanelMakesNone) {
    test::TempDir dir;
    auto panel = test::WriteSprite(dir / "panel.svg", test::kRoundedPanelSvg, 60, 60, {20, 20, 20, 20});
    auto sliced = [&](Rect r, Color tint = Color::FromRgb(0x4C8BF5)) {
        DrawCommand c = test::Picture(panel, r, tint);
        c.sliced = true;
        c.sliceScale = 0.5f;
        return c;
    };
    test::SoftwareTarget target(100, 100);
    auto& slices = target.Renderer().Slices();
    // A row of like cards on whole pixels: one composition, made in the first frame.
    target.Draw(test::ListOf({sliced({0, 0, 40, 30}), sliced({50, 0, 40, 30}), sliced({0, 50, 40, 30})}));
    EXPECT_EQ(slices.TextureCount(), 1u);
    EXPECT_TRUE(target.At(70, 15).Near(Rgba::Rgb(0x4C8BF5))) << target.At(70, 15);
    EXPECT_TRUE(target.At(20, 65).Near(Rgba::Rgb(0x4C8BF5))) << target.At(20, 65);
    // Another tint is another composition.
    target.Draw(test::ListOf({sliced({0, 0, 40, 30}), sliced({50, 0, 40, 30}, Color::FromRgb(0xFF0000))}));
    EXPECT_TRUE(target.At(70, 15).Near(kRed)) << target.At(70, 15);
    // A panel growing frame by frame is drawn from its patches.
    const std::int64_t before = slices.BakeCount();
    for (int i = 0; i < 10; ++i) target.Draw(test::ListOf({sliced({10, 10, 40.f + float(i), 30})}));
    EXPECT_EQ(slices.BakeCount(), before);
    EXPECT_TRUE(target.At(30, 25).Near(Rgba::Rgb(0x4C8BF5))) << target.At(30, 25);
    // Unused ones are let go.
    for (std::int64_t i = 0; i <= engine::sdl::SliceBakes::kKeepFrames; ++i) target.Draw(test::ListOf({}));
    EXPECT_EQ(slices.TextureCount(), 0u);
}

TEST_F(RendererTest, RotationTurnsCounterClockwiseAboutTheCentre) {
    DrawCommand bar = test::Box({30, 45, 40, 10}, Color::FromRgb(0xFF0000));
    bar.rotationDegrees = 90;
    target_.Draw(test::ListOf({bar}));
    EXPECT_TRUE(target_.At(50, 65).Near(kRed)) << target_.At(50, 65);
    EXPECT_TRUE(target_.At(65, 50).Near(kWhite)) << target_.At(65, 50);

    // Red on the left, green on the right; a quarter turn brings the red down.
    auto halves = test::WriteSprite(
        dir_ / "halves.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
        R"(<rect width="20" height="40" fill="#ff0000"/><rect x="20" width="20" height="40" fill="#00ff00"/></svg>)",
        40, 40);
    DrawCommand quarter = test::Picture(halves, {30, 30, 40, 40});
    quarter.rotationDegrees = 90;
    target_.Draw(test::ListOf({quarter}));
    EXPECT_TRUE(target_.At(50, 38).Near(kRed)) << target_.At(50, 38);
    EXPECT_TRUE(target_.At(50, 62).Near(kGreen)) << target_.At(50, 62);

    auto sprite = test::WriteSprite(dir_ / "square.svg", test::kFramedSquareSvg, 40, 40);
    DrawCommand turned = test::Picture(sprite, {30, 30, 40, 40});
    turned.rotationDegrees = 45;
    target_.Draw(test::ListOf({turned}));
    EXPECT_TRUE(target_.At(50, 50).Near(kGreen)) << target_.At(50, 50);
    // A corner of the unturned square is outside the turned one.
    EXPECT_TRUE(target_.At(32, 32).Near(kWhite)) << target_.At(32, 32);
    // The turned corner reaches straight above the centre.
    EXPECT_FALSE(target_.At(50, 76).Near(kWhite)) << target_.At(50, 76);
}

TEST_F(RendererTest, LinesHaveTheirWidthAndMitredCorners) {
    target_.Draw(test::ListOf(
        {test::Polyline({{10, 20}, {50, 20}, {50, 80}}, 6, Color::FromRgb(0xFF0000))}));
    EXPECT_TRUE(target_.At(30, 20).Near(kRed));
    EXPECT_TRUE(target_.At(30, 22).Near(kRed));
    EXPECT_TRUE(target_.At(30, 25).Near(kWhite));
    EXPECT_TRUE(target_.At(50, 60).Near(kRed));
    // The outer corner of the elbow is filled.
    EXPECT_TRUE(target_.At(52, 18).Near(kRed)) << target_.At(52, 18);
}

TEST_F(RendererTest, LineColourAndWidthRunFromStartToEnd) {
    DrawCommand line = test::Polyline({{0, 50}, {100, 50}}, 2, Color::FromRgb(0xFF0000));
    line.endWidth = 20;
    line.endColor = Color::FromRgb(0x0000FF);
    target_.Draw(test::ListOf({line}));
    EXPECT_GT(target_.At(5, 50).r, 200);
    EXPECT_GT(target_.At(95, 50).b, 200);
    EXPECT_TRUE(target_.At(5, 55).Near(kWhite));    // thin at the start
    EXPECT_FALSE(target_.At(95, 55).Near(kWhite));  // wide at the end
}

TEST_F(RendererTest, ClipCutsTheCommand) {
    DrawCommand c = test::Box({0, 0, 100, 100}, Color::FromRgb(0xFF0000));
    c.hasClip = true;
    c.clip = {0, 50, 50, 50};  // the upper left quarter
    target_.Draw(test::ListOf({c, test::Box({90, 0, 10, 10}, Color::FromRgb(0x00FF00))}));
    EXPECT_TRUE(target_.At(25, 75).Near(kRed));
    EXPECT_TRUE(target_.At(75, 75).Near(kWhite));
    EXPECT_TRUE(target_.At(25, 25).Near(kWhite));
    EXPECT_TRUE(target_.At(95, 5).Near(kGreen));  // the clip ends with its command
}

TEST_F(RendererTest, CommandsOffScreenAreSkipped) {
    target_.Draw(test::ListOf({test::Box({-50, -50, 20, 20}, Color::Black()),
                               test::Box({200, 0, 20, 20}, Color::Black()),
                               test::Box({10, 10, 20, 20}, Color::Black())}));
    EXPECT_EQ(target_.Renderer().DrawnCount(), 1);
}

}  // namespace
