// Large pictures: the visible part of a scaled copy, the tile ladder, and SVGs drawn from
// tiles, made at once or in the background with a stand-in until they arrive.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "Commands.h"
#include "SoftwareTarget.h"
#include "engine/backend/sdl/ClippedCopy.h"
#include "engine/backend/sdl/FileBytes.h"
#include "engine/backend/sdl/TileGrid.h"
#include "engine/platform/TempDir.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::Rect;
using engine::sdl::ClipCopy;
using engine::sdl::TileGrid;
using test::Rgba;

const Rgba kWhite = Rgba::Rgb(0xFFFFFF);
const Rgba kRed = Rgba::Rgb(0xFF0000);
const Rgba kBlue = Rgba::Rgb(0x0000FF);

// One draw to clip: `source` in texture pixels, `destination` and `bounds` in screen pixels. The
// wanted source is whole numbers because SDL's copy call takes an integer source rectangle, so any
// rounding has to be made good in the wanted destination.
struct ClipCase {
    const char* name;
    SDL_FRect source, destination, bounds;
    SDL_Rect wantSource;
    SDL_FRect wantDestination;
};

TEST(ClipCopyTest, OnlyTheVisiblePartIsCopied) {
    // Each result follows from the screen pixels per texel. In "shrunk" that is 0.5, so the bounds
    // 0..20 fall on texels 20.6..60.6, rounded outward to 20..61; the destination would be
    // -0.3..20.2 and is pulled in to 0..20. In "scaled up" it is 20, so texels 2.25..7.25 become
    // 2..8 and the destination runs from -45 + 2 * 20 = -5 for 6 * 20 = 120, past the bounds on
    // both sides.
    const ClipCase cases[] = {
        {"inside: unchanged", {0, 0, 10, 10}, {5, 5, 20, 20}, {0, 0, 100, 100},
         {0, 0, 10, 10}, {5, 5, 20, 20}},
        {"huge, whole pixels at the edges", {0, 0, 100, 100}, {-500, -500, 1000, 1000},
         {0, 0, 100, 100}, {50, 50, 10, 10}, {0, 0, 100, 100}},
        {"shrunk, edges pulled in by under a pixel", {0, 0, 100, 10}, {-10.3f, 0, 50, 5},
         {0, 0, 20, 20}, {20, 0, 41, 10}, {0, 0, 20, 5}},
        {"scaled up: its own pixels kept whole, reaching past", {0, 0, 8, 8},
         {-45, 10, 160, 80}, {0, 0, 100, 100}, {2, 0, 6, 8}, {-5, 10, 120, 80}},
        {"a fractional part of the texture", {2.5f, 0, 5, 4}, {0, 0, 50, 40}, {0, 0, 100, 100},
         {2, 0, 6, 4}, {-5, 0, 60, 40}},
    };
    for (const ClipCase& c : cases) {
        auto got = ClipCopy(c.source, c.destination, c.bounds);
        // Stops here on an empty result, since the lines below dereference it.
        ASSERT_TRUE(got) << c.name;
        const SDL_Rect& s = got->source;
        EXPECT_TRUE(s.x == c.wantSource.x && s.y == c.wantSource.y && s.w == c.wantSource.w &&
                    s.h == c.wantSource.h)
            << c.name << ": source " << s.x << "," << s.y << " " << s.w << "x" << s.h;
        const SDL_FRect& d = got->destination;
        EXPECT_NEAR(d.x, c.wantDestination.x, 1e-3) << c.name;
        EXPECT_NEAR(d.y, c.wantDestination.y, 1e-3) << c.name;
        EXPECT_NEAR(d.w, c.wantDestination.w, 1e-3) << c.name;
        EXPECT_NEAR(d.h, c.wantDestination.h, 1e-3) << c.name;
    }
    EXPECT_FALSE(ClipCopy({0, 0, 10, 10}, {200, 0, 20, 20}, {0, 0, 100, 100})) << "off screen";
    EXPECT_FALSE(ClipCopy({0, 0, 10, 10}, {0, 0, 0, 20}, {0, 0, 100, 100})) << "empty";
}

// Step n stands for the scale 2^(n/4), and a scale is rounded up to the next step: 1.6 lies
// between step 2 (1.41) and step 3 (1.68), so it takes 3. Step 40 is 2^10 = 1024, the upper limit.
TEST(TileGridTest, StepsAreFourToAnOctaveAndNeverBelowTheDrawnScale) {
    EXPECT_EQ(TileGrid::StepFor(1), 0);
    EXPECT_EQ(TileGrid::StepFor(1.6f), 3);
    EXPECT_EQ(TileGrid::StepFor(2), 4);
    EXPECT_EQ(TileGrid::StepFor(2.0001f), 4) << "a hair above a step takes that step";
    EXPECT_EQ(TileGrid::StepFor(0.5f), -4);
    EXPECT_EQ(TileGrid::StepFor(1e9f), 40) << "held at a thousand times";
    for (float scale : {0.3f, 1.f, 1.6f, 7.2f}) {
        float step = TileGrid::StepScale(TileGrid::StepFor(scale));
        // The slight slack below matches the tolerance that lets 2.0001 stay on step 4. The limit
        // above is one whole step, 2^(1/4) = 1.189, so a raster is never much larger than it is
        // drawn.
        EXPECT_GE(step, scale * 0.9999f);
        EXPECT_LT(step, scale * 1.19f);
    }
}

TEST(TileGridTest, OnlyTheTilesOnScreenAndTheirNeighboursAreCovered) {
    // 4000 x 2400 at scale 2 (step 4): 8000 x 4800 raster pixels, 32 x 19 tiles of 256.
    TileGrid grid({4000, 2400}, 4);
    // A partly filled last tile counts: 8000 / 256 = 31.25 gives 32 columns and 4800 / 256 = 18.75
    // gives 19 rows.
    EXPECT_EQ(grid.Columns(), 32);
    EXPECT_EQ(grid.Rows(), 19);
    SDL_FRect picture{-1000, -300, 8000, 4800};  // drawn at exactly the step's scale
    TileGrid::Range r = grid.Covering(picture, {0, 0, 540, 960});
    // The ranges are half open: 1000 / 256 = 3.9 starts at column 3, and 1540 / 256 = 6.02 ends in
    // column 6, so `column1` is 7.
    EXPECT_EQ(r.column0, 3);  // pixels 1000..1540 of the raster
    EXPECT_EQ(r.column1, 7);
    EXPECT_EQ(r.row0, 1);  // 300..1260
    EXPECT_EQ(r.row1, 5);
    // The last argument adds a ring of neighbours: columns 3..7 grow to 2..8 and rows 1..5 to
    // 0..6, six each way.
    TileGrid::Range wide = grid.Covering(picture, {0, 0, 540, 960}, 1);
    EXPECT_EQ(wide.Count(), 6 * 6);
    TileGrid::Range corner = grid.Covering({0, 0, 8000, 4800}, {0, 0, 100, 100}, 1);
    EXPECT_EQ(corner.column0, 0) << "kept within the grid";
    // Only tile (0, 0) shows; the ring adds one column and one row, as there is nothing before
    // index 0.
    EXPECT_EQ(corner.Count(), 2 * 2);
    EXPECT_EQ(grid.Covering(picture, {9000, 0, 10, 10}).Count(), 0) << "nothing shows";
    SDL_FRect tile = grid.Destination(picture, 3, 1);
    EXPECT_NEAR(tile.x, -1000 + 768, 1e-2);
    EXPECT_NEAR(tile.w, 256, 1e-2);
}

// A 400 x 400 picture of 50-pixel squares, red and blue.
std::string CheckerSvg() {
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">)";
    // An even sum of column and row is red, so the top-left square is red. `Expected` relies on
    // the same rule and on the same 50-pixel squares.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            svg += "<rect x=\"" + std::to_string(x * 50) + "\" y=\"" + std::to_string(y * 50) +
                   R"(" width="50" height="50" fill=")" + ((x + y) % 2 ? "#0000ff" : "#ff0000") +
                   "\"/>";
    return svg + "</svg>";
}

class TiledDrawTest : public ::testing::Test {
protected:
    static constexpr float kScale = 7.3f;  // 2920 pixels: drawn from tiles
    test::SoftwareTarget target_{100, 100};
    test::TempDir dir_;
    // Has to stay below `dir_`, which its initializer uses: members are initialized in the order
    // they are declared.
    engine::SpriteRef checker_ = test::WriteSprite(dir_ / "checker.svg", CheckerSvg(), 400, 400);

    // The checker drawn with its top-left corner at (x, y) of the screen (y up).
    DrawCommand At(float x, float y) {
        // A rectangle's y is its bottom edge, so the side is taken off to turn the given top into
        // it.
        float side = 400 * kScale;
        return test::Picture(checker_, {x, y - side, side, side});
    }
    // The colour the picture has at screen pixel (px, py) when drawn by At(x, y), or none
    // within two pixels of a square's edge.
    static std::optional<Rgba> Expected(const DrawCommand& c, int px, int py) {
        // Goes back from the centre of a screen pixel to picture units. The picture's y runs down
        // from the top while the screen's runs up, hence the subtraction from the top edge. For
        // At(-1.3, 100.6), pixel (50, 50) gives 7.10 and 6.86, which is in the first square: red.
        float nx = (float(px) + 0.5f - c.rect.x) / kScale;
        float ny = (c.rect.y + c.rect.height - (float(py) + 0.5f)) / kScale;
        float margin = 2 / kScale;
        auto nearEdge = [&](float n) {
            float m = std::fmod(n, 50.f);
            return m < margin || m > 50 - margin;
        };
        if (nearEdge(nx) || nearEdge(ny)) return std::nullopt;
        return (int(nx / 50) + int(ny / 50)) % 2 ? kBlue : kRed;
    }
    // Pixels unlike the checker (background through a seam, a shifted square).
    int Wrong(const DrawCommand& c) {
        // Usable only for views where the picture covers the whole target, as any white pixel
        // counts as wrong.
        int wrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                auto want = Expected(c, x, y);
                // White is tested even where `Expected` gives no colour, so a seam that runs along
                // a square's edge is still found.
                if (target_.At(x, y).Near(kWhite, 40) ||
                    (want && !target_.At(x, y).Near(*want, 8))) {
                    // Reports just the first three pixels, so that a bad frame doesn't flood the
                    // log; the count still takes in the rest.
                    if (wrong++ < 3) ADD_FAILURE() << "at " << x << "," << y << ": " << target_.At(x, y);
                }
            }
        return wrong;
    }
};

TEST_F(TiledDrawTest, TilesMeetWithoutSeamsAndKeepTheSquaresInPlace) {
    auto& tiles = target_.Renderer().Tiles();
    for (auto [x, y] : {std::pair{-1234.4f, 1677.7f}, {-1.3f, 100.6f}, {-2800.5f, 2900.2f}}) {
        DrawCommand c = At(x, y);
        target_.Draw(test::ListOf({c}));
        EXPECT_EQ(Wrong(c), 0) << "drawn at " << x << ", " << y;
    }
    // A 100-pixel screen sees at most four tiles of 256 (at 7.3 of the step's 8 each is
    // 234 pixels wide); the three views made no more than four each.
    EXPECT_LE(tiles.RasterCount(), 12);
    // The three views lie far apart and share no tile, so each must have made at least one.
    EXPECT_GE(tiles.RasterCount(), 3);
}

TEST_F(TiledDrawTest, InTheBackgroundAStandInShowsUntilTheTilesArrive) {
    auto& renderer = target_.Renderer();
    renderer.SetBackgroundArt(true);
    DrawCommand c = At(-1234.4f, 1677.7f);
    target_.Draw(test::ListOf({c}));
    EXPECT_EQ(target_.CountNear(kWhite, 0, 0, 100, 100, 40), 0) << "the stand-in covers it";
    bool ready = false;
    for (int i = 0; i < 500 && !ready; ++i) {
        ready = renderer.Prepare({});
        if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(ready) << "the frame is asked for again once a tile is ready";
    // The first tile may be ready before the others. The exact comparison below needs them all, so
    // polling goes on until no work is left.
    while (renderer.Tiles().Busy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        renderer.Prepare({});
    }
    target_.Draw(test::ListOf({c}));
    EXPECT_EQ(Wrong(c), 0);
    EXPECT_FALSE(renderer.Prepare({})) << "nothing stood in: no call to draw again";
}

TEST_F(TiledDrawTest, PreparedTilesAreReadyForTheFirstFrameThatShowsThem) {
    auto& renderer = target_.Renderer();
    renderer.SetBackgroundArt(true);
    DrawCommand c = At(-500.2f, 800.9f);
    // No draw comes before this: the tiles are asked for only through the commands handed to
    // `Prepare`.
    renderer.Prepare({c});
    for (int i = 0; i < 500 && renderer.Tiles().Busy(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        renderer.Prepare({c});
    }
    target_.Draw(test::ListOf({c}));
    EXPECT_EQ(Wrong(c), 0) << "no stand-in: the real tiles are drawn at once";
}

TEST_F(TiledDrawTest, KeptTilesStayWithinTheBudget) {
    auto& tiles = target_.Renderer().Tiles();
    for (int i = 0; i < 80; ++i) {
        // Ten views across and eight down, the row coming from the integer division i / 10. The
        // strides of 280 and 350 exceed a tile's 234 screen pixels, so each view needs tiles its
        // neighbours did not.
        float x = -float(i % 10) * 280, y = 100 + float(i / 10) * 350;
        target_.Draw(test::ListOf({At(x, y)}));
    }
    EXPECT_GT(tiles.RasterCount(), 64) << "more tiles were made than the budget holds";
    EXPECT_LE(tiles.Bytes(), engine::sdl::SpriteTiles::kMinBytes);
    // Back to the top-left corner, where the loop began.
    DrawCommand c = At(-1.3f, 100.6f);
    target_.Draw(test::ListOf({c}));
    EXPECT_EQ(Wrong(c), 0) << "a view whose tiles were freed is made again";
}

TEST_F(TiledDrawTest, ASmallerDrawUsesOnePictureAndAnUnreadableOneDrawsNothing) {
    auto& renderer = target_.Renderer();
    target_.Draw(test::ListOf({test::Picture(checker_, {0, 0, 100, 100})}));
    EXPECT_EQ(renderer.Tiles().RasterCount(), 0);
    EXPECT_EQ(renderer.Sprites().LoadCount(), 1);

    // The markup ends inside its opening tag. The rectangle would cover the whole target, so a
    // fully white screen shows that nothing was drawn.
    auto broken = test::WriteSprite(dir_ / "broken.svg", "<svg width=\"400\"", 400, 400);
    target_.Draw(test::ListOf({test::Picture(broken, {-1000, -1000, 3000, 3000})}));
    EXPECT_EQ(target_.CountNear(kWhite, 0, 0, 100, 100, 4), 100 * 100);
}

TEST(StretchedDrawTest, AThinPictureSpreadAcrossTheScreenGetsOneRasterOfTheDrawnSize) {
    test::SoftwareTarget target(100, 100);
    test::TempDir dir;
    // 16 x 256, red above blue: drawn 100 x 40 it is stretched six times across and
    // squeezed six times down, as a shade behind a bar is.
    auto bar = test::WriteSprite(dir / "bar.svg",
                                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="256">)"
                                 R"(<rect width="16" height="128" fill="#ff0000"/>)"
                                 R"(<rect y="128" width="16" height="128" fill="#0000ff"/></svg>)",
                                 16, 256);
    auto& renderer = target.Renderer();
    // Three equal frames, so that a raster made anew for each frame would show in the load count.
    for (int frame = 0; frame < 3; ++frame) target.Draw(test::ListOf({test::Picture(bar, {0, 30, 100, 40})}));
    EXPECT_EQ(renderer.Tiles().RasterCount(), 0) << "not tiled";
    EXPECT_EQ(renderer.Sprites().LoadCount(), 1) << "made once";
    engine::sdl::SpriteTexture kept = renderer.Sprites().Get(*bar, {100, 40});
    EXPECT_EQ(kept.width, 100);
    EXPECT_EQ(kept.height, 40);
    EXPECT_EQ(renderer.Sprites().LoadCount(), 1) << "the kept raster serves";
    // Screen pixels count up from the bottom: the red half is the upper one.
    EXPECT_TRUE(target.At(50, 65).Near(kRed)) << target.At(50, 65);
    EXPECT_TRUE(target.At(50, 35).Near(kBlue)) << target.At(50, 35);
    EXPECT_TRUE(target.At(50, 10).Near(kWhite)) << target.At(50, 10);
    EXPECT_TRUE(target.At(50, 90).Near(kWhite)) << target.At(50, 90);
}

TEST(ScaledCopyTest, APictureScaledUpPastTheScreenKeepsItsPlace) {
    test::SoftwareTarget target(100, 100);
    test::TempDir dir;
    engine::sdl::SurfacePtr png = engine::sdl::MakeArgbSurface(8, 8);
    SDL_Rect left{0, 0, 4, 8};
    // The whole surface is filled first, then the left half over it; the other order would leave
    // no blue.
    SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, 255, 0, 0, 255));
    SDL_FillRect(png.get(), &left, SDL_MapRGBA(png->format, 0, 0, 255, 255));
    std::string path = (dir / "halves.png").string();
    ASSERT_EQ(IMG_SavePNG(png.get(), path.c_str()), 0);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = path;
    // 20 screen pixels a texel; its blue half ends at x = -45 + 80 = 35.
    target.Draw(test::ListOf({test::Picture(sprite, {-45, 10, 160, 80})}));
    EXPECT_TRUE(target.At(20, 50).Near(kBlue)) << target.At(20, 50);
    // This probe and the next lie about four pixels either side of the colour change at 35, so a
    // shift of a quarter texel, five pixels, fails one of them.
    EXPECT_TRUE(target.At(31, 50).Near(kBlue)) << target.At(31, 50);
    EXPECT_TRUE(target.At(39, 50).Near(kRed)) << target.At(39, 50);
    EXPECT_TRUE(target.At(99, 50).Near(kRed)) << target.At(99, 50);
    EXPECT_TRUE(target.At(50, 5).Near(kWhite)) << target.At(50, 5);
}

TEST(FileBytesTest, AFileIsReadWholeAndAMissingOneIsRefused) {
    test::TempDir dir;
    std::string text(100000, 'x');
    // A zero byte at the front catches a reader that treats the contents as a C string, which
    // would end up with nothing.
    text[0] = '\0';
    std::string path = (dir / "data.bin").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(path, std::ios::binary) << text;
    std::string read;
    ASSERT_TRUE(engine::sdl::ReadWholeFile(path, read));
    EXPECT_EQ(read, text);
    EXPECT_FALSE(engine::sdl::ReadWholeFile((dir / "none").string(), read));
    // `read` still held the 100000 bytes of the first call, so this checks that a failed read
    // leaves no old contents behind.
    EXPECT_TRUE(read.empty());
    // On Linux a folder can be opened for reading and fails only when read, so a successful open
    // is not proof enough of a file.
    EXPECT_FALSE(engine::sdl::ReadWholeFile(dir.Path().string(), read)) << "a folder";
}

}  // namespace
