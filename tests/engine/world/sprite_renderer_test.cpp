/*
 * Checks the world rectangle that SpriteRenderer::Bounds gives and how a sorting layer is chosen
 * by name. The parameterized cases send one sprite size through a parent's transform, its own
 * transform, a pivot and an optional draw size. Two plain tests cover a renderer without a sprite
 * and a layer name that is not known. Expected rectangles hold the lower left corner first, then
 * width and height.
 */
#include "engine/world/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Builds the sprite in memory, so these tests need no art file and do not go through the loader.
SpriteRef MakeSprite(float w, float h, Vec2 pivot, float pixelsPerUnit = 100) {
    auto s = std::make_shared<Sprite>();
    s->path = "/art/test.svg";
    s->pixelWidth = w;
    s->pixelHeight = h;
    s->pixelsPerUnit = pixelsPerUnit;
    s->pivot = pivot;
    return s;
}

struct BoundsCase {
    const char* name;
    Vec2 parentPosition, parentScale;
    Vec2 position, scale;  // local to the parent
    Vec2 pivot;
    // When empty, the size comes from the sprite; a value replaces the sprite's own size before
    // scaling.
    std::optional<Vec2> drawSize;
    Rect expected;
};

// GoogleTest prints a failing parameter through this operator and would otherwise dump its bytes.
std::ostream& operator<<(std::ostream& os, const BoundsCase& c) {
    return os << c.name;
}

class SpriteBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(SpriteBoundsTest, FollowsPositionScalesAndPivot) {
    const BoundsCase& c = GetParam();
    HeadlessApp app;
    auto* parent = app.GetRuntime().CreateObject("Parent");
    parent->SetLocalPosition(c.parentPosition);
    parent->SetLocalScale(c.parentScale);
    auto* object = parent->CreateChild("Sprite");
    object->SetLocalPosition(c.position);
    object->SetLocalScale(c.scale);
    auto& renderer = object->AddComponent<SpriteRenderer>();
    // 200 x 100 pixels at 100 per unit: 2 x 1 world units.
    renderer.sprite = MakeSprite(200, 100, c.pivot);
    renderer.drawSize = c.drawSize;

    Rect b = renderer.Bounds();
    EXPECT_NEAR(b.x, c.expected.x, 1e-4) << c.name;
    EXPECT_NEAR(b.y, c.expected.y, 1e-4) << c.name;
    EXPECT_NEAR(b.width, c.expected.width, 1e-4) << c.name;
    EXPECT_NEAR(b.height, c.expected.height, 1e-4) << c.name;
}

// For the top right pivot, a world scale of 2 makes the sprite 4 x 2, and the pivot (1, 1) puts
// the object at its upper right corner, so the rectangle starts at (0 - 4, 0 - 2). For the draw
// size, 120 x 70 doubles to 240 x 140 and the centred pivot starts it at (-120, -70).
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBoundsTest,
    ::testing::Values(
        BoundsCase{"centred", {0, 0}, {1, 1}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-1, -0.5f, 2, 1}},
        BoundsCase{"own scale", {0, 0}, {1, 1}, {3, 1}, {2, 3}, {0.5f, 0.5f}, {}, {1, -0.5f, 4, 3}},
        // World position (1 + 2*1, 1 + 3*1) = (3, 4); world scale (2*0.5, 3*2) = (1, 6).
        BoundsCase{
            "parent scale", {1, 1}, {2, 3}, {1, 1}, {0.5f, 2}, {0.5f, 0.5f}, {}, {2, 1, 2, 6}},
        BoundsCase{"pivot lower left", {0, 0}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {}, {1, 1, 2, 1}},
        BoundsCase{"pivot top right", {0, 0}, {2, 2}, {0, 0}, {1, 1}, {1, 1}, {}, {-4, -2, 4, 2}},
        BoundsCase{"pivot at the bottom centre",
                   {0, 0},
                   {1, 1},
                   {0, 0},
                   {1, 1},
                   {0.5f, 0},
                   {},
                   {-1, 0, 2, 1}},
        BoundsCase{"draw size",
                   {0, 0},
                   {2, 2},
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   Vec2{120, 70},
                   {-120, -70, 240, 140}},
        // A mirrored sprite swings about its pivot.
        BoundsCase{"mirrored", {0, 0}, {1, 1}, {0, 0}, {-1, 1}, {0, 0}, {}, {-2, 0, 2, 1}}));

TEST(SpriteRendererTest, WithoutSpriteOnlyADrawSizeGivesBounds) {
    HeadlessApp app;
    auto* object = app.GetRuntime().CreateObject("Ground");
    object->SetLocalPosition({5, 5});
    auto& renderer = object->AddComponent<SpriteRenderer>();
    // With neither sprite nor size the bounds are empty but still sit at the object's position.
    EXPECT_EQ(renderer.Bounds(), (Rect{5, 5, 0, 0}));
    renderer.drawSize = Vec2{4, 2};
    // Without a sprite the size is centred on the object: 5 - 4/2 = 3 and 5 - 2/2 = 4.
    EXPECT_EQ(renderer.Bounds(), (Rect{3, 4, 4, 2}));
}

TEST(SpriteRendererTest, SortingLayerByNameWithUnknownNamesOnTheDefaultLayer) {
    HeadlessApp app;
    auto& renderer = app.GetRuntime().CreateObject("Sprite")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.SortingLayerName(), "Default");
    // A known layer comes first, so that the later fall to Default is a real change and not just
    // the starting value.
    renderer.SetSortingLayer("Tutorial");
    EXPECT_EQ(renderer.SortingLayerValue(), SortingLayers::kTutorial);
    LogCapture log;
    renderer.SetSortingLayer("Foreground");
    EXPECT_EQ(renderer.SortingLayerName(), "Default");
    EXPECT_EQ(renderer.SortingLayerValue(), SortingLayers::kDefault);
    EXPECT_TRUE(log.Contains("Foreground"));
}

}  // namespace
