// Layering label pictures with straight alpha.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/backend/sdl/Compose.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace {

using engine::sdl::ComposeOver;
using engine::sdl::MakeArgbSurface;
using engine::sdl::SurfacePtr;

SurfacePtr Filled(int w, int h, std::uint32_t argb) {
    SurfacePtr s = MakeArgbSurface(w, h);
    // The colour goes in as a raw pixel value with no SDL_MapRGBA, so it must already be in the
    // surface's ARGB byte order, alpha in the top byte.
    SDL_FillRect(s.get(), nullptr, argb);
    return s;
}

std::uint32_t At(const SurfacePtr& s, int x, int y) {
    // The pitch counts bytes and a pixel takes four, so y * pitch / 4 is the index of the row's
    // first pixel, even if rows are padded.
    return static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
}

TEST(ComposeTest, SoftEdgeOverNothingKeepsItsColour) {
    SurfacePtr target = Filled(4, 4, 0x00000000);
    ComposeOver(*target, *Filled(4, 4, 0x80FF0000), 0, 0);
    EXPECT_EQ(At(target, 1, 1), 0x80FF0000u);
}

TEST(ComposeTest, HalfOverOpaqueMixesAndStaysOpaque) {
    SurfacePtr target = Filled(2, 2, 0xFF0000FF);
    ComposeOver(*target, *Filled(2, 2, 0x80FF0000), 0, 0);
    std::uint32_t p = At(target, 0, 0);
    EXPECT_EQ(p >> 24, 0xFFu);
    // Source alpha 128 of 255 leaves 127 for the target: red is 255 * 128 / 255 = 128 and blue 255
    // * 127 / 255 = 127.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 128, 1);
    EXPECT_NEAR(int(p & 0xFF), 127, 1);
}

TEST(ComposeTest, HalfOverHalfAddsCoverage) {
    SurfacePtr target = Filled(2, 2, 0x800000FF);
    ComposeOver(*target, *Filled(2, 2, 0x80FF0000), 0, 0);
    std::uint32_t p = At(target, 0, 0);
    // Alpha is 128 + 128 * 127 / 255, about 192. Straight colour is divided by that again, so red
    // is 255 * 128 / 192 = 170.
    EXPECT_NEAR(int(p >> 24), 192, 1);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 170, 2);  // two thirds red
    EXPECT_NEAR(int(p & 0xFF), 85, 2);
}

TEST(ComposeTest, AlphaScaleAndPlacementOutsideAreApplied) {
    SurfacePtr target = Filled(4, 4, 0x00000000);
    ComposeOver(*target, *Filled(4, 4, 0xFF00FF00), 2, -2, 0.5f);
    EXPECT_EQ(At(target, 0, 0), 0u);
    EXPECT_EQ(At(target, 3, 1), 0x8000FF00u);
    EXPECT_EQ(At(target, 3, 2), 0u);  // the source's bottom rows fall at -2..1
    ComposeOver(*target, *Filled(4, 4, 0xFFFFFFFF), 10, 10);  // wholly outside: nothing
    EXPECT_EQ(At(target, 3, 1), 0x8000FF00u);
}

}  // namespace
