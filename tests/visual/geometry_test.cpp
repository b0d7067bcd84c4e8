// The pure geometry of the renderer: line meshes and nine-slice patches.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/sdl/LineMesh.h"
#include "engine/backend/sdl/NineSlice.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::sdl::BuildLineMesh;
using engine::sdl::SlicePatches;

TEST(LineMeshTest, StraightSegmentIsAQuadOfItsWidth) {
    auto mesh = BuildLineMesh({{0, 0}, {10, 0}}, 4, 4, Color::White(), Color::White());
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(mesh.indices.size(), 6u);
    float lo = 1e9f, hi = -1e9f;
    for (const auto& v : mesh.vertices) {
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
    }
    EXPECT_FLOAT_EQ(lo, -2);
    EXPECT_FLOAT_EQ(hi, 2);
}

TEST(LineMeshTest, RightAngleCornerMeetsOnTheMitre) {
    auto mesh = BuildLineMesh({{0, 0}, {10, 0}, {10, 10}}, 2, 2, Color::White(), Color::White());
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Both segments end at the same outer corner (11, -1) and inner corner (9, 1).
    auto has = [&](Vec2 p) {
        return std::count_if(mesh.vertices.begin(), mesh.vertices.end(), [&](const auto& v) {
            return std::abs(v.position.x - p.x) < 1e-4f && std::abs(v.position.y - p.y) < 1e-4f;
        });
    };
    EXPECT_EQ(has({11, -1}), 2);
    EXPECT_EQ(has({9, 1}), 2);
}

TEST(LineMeshTest, SharpTurnGetsABevelInsteadOfASpike) {
    auto mesh = BuildLineMesh({{0, 0}, {10, 0}, {0, 0.5f}}, 2, 2, Color::White(), Color::White());
    for (const auto& v : mesh.vertices) EXPECT_LT(v.position.x, 12.f);
    EXPECT_GT(mesh.indices.size(), 12u);  // the wedge is filled
}

TEST(LineMeshTest, BevelWedgesOfAZigzagStayAtTheirCorners) {
    // Two sharp corners in a row: each wedge joins its own corner's ends, not vertices of
    // another corner.
    const std::vector<Vec2> points{{0, 0}, {10, 0}, {0, 2}, {10, 4}, {0, 6}};
    auto mesh = BuildLineMesh(points, 2, 2, Color::White(), Color::White());
    auto near = [](Vec2 a, Vec2 b, float d) { return (a - b).Length() <= d; };
    auto vertex = [&](std::size_t index) {
        return mesh.vertices[std::size_t(mesh.indices[index])].position;
    };
    int wedges = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        for (std::size_t k = 1; k + 1 < points.size(); ++k) {
            bool atCorner = false;
            for (std::size_t j = 0; j < 3; ++j) atCorner |= near(vertex(t + j), points[k], 1e-4f);
            if (!atCorner) continue;
            ++wedges;
            for (std::size_t j = 0; j < 3; ++j)
                EXPECT_TRUE(near(vertex(t + j), points[k], 2.f))
                    << "triangle " << t / 3 << " at corner " << k;
        }
    }
    EXPECT_EQ(wedges, 6);  // two triangles at each of the three corners
}

TEST(LineMeshTest, WidthAndColourFollowTheLength) {
    auto mesh = BuildLineMesh({{0, 0}, {10, 0}, {30, 0}}, 2, 6, Color::Black(), Color::White());
    // The middle point is a third of the way along: a third of the way in width and colour.
    const auto& corner = mesh.vertices[2];
    EXPECT_NEAR(std::abs(corner.position.y) * 2, 2 + 4.f / 3, 1e-4);
    EXPECT_NEAR(corner.color.r, 1.f / 3, 1e-4);
}

TEST(LineMeshTest, ThinLinesFadeInsteadOfVanishing) {
    auto mesh = BuildLineMesh({{0, 0}, {10, 0}}, 0.25f, 0.25f, Color::Black(), Color::Black());
    ASSERT_FALSE(mesh.vertices.empty());
    EXPECT_NEAR(std::abs(mesh.vertices[0].position.y), 0.5f, 1e-5);
    EXPECT_NEAR(mesh.vertices[0].color.a, 0.25f, 1e-5);
}

TEST(LineMeshTest, RepeatedAndSinglePointsGiveNothingOrMerge) {
    EXPECT_TRUE(BuildLineMesh({}, 1, 1, Color::White(), Color::White()).indices.empty());
    EXPECT_TRUE(
        BuildLineMesh({{1, 1}, {1, 1}}, 1, 1, Color::White(), Color::White()).indices.empty());
    auto mesh = BuildLineMesh({{0, 0}, {0, 0}, {5, 0}}, 1, 1, Color::White(), Color::White());
    EXPECT_EQ(mesh.indices.size(), 6u);
}

TEST(NineSliceTest, CornersKeepTheirSizeAndTheCentreStretches) {
    auto patches = SlicePatches({0, 0, 100, 50}, {30, 30}, {10, 10, 10, 10}, {20, 20, 20, 20});
    ASSERT_EQ(patches.size(), 9u);
    // The first patch is the texture's top-left corner, drawn at the screen's upper left.
    EXPECT_EQ(patches[0].source, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(patches[0].destination, (Rect{0, 30, 20, 20}));
    // The centre.
    EXPECT_EQ(patches[4].source, (Rect{10, 10, 10, 10}));
    EXPECT_EQ(patches[4].destination, (Rect{20, 20, 60, 10}));
    // The texture's bottom-right corner at the screen's lower right.
    EXPECT_EQ(patches[8].source, (Rect{20, 20, 10, 10}));
    EXPECT_EQ(patches[8].destination, (Rect{80, 0, 20, 20}));
}

TEST(NineSliceTest, TooSmallABoxShrinksOppositeBordersAlike) {
    auto patches = SlicePatches({0, 0, 20, 100}, {30, 30}, {10, 10, 10, 10}, {20, 20, 20, 20});
    // No room for a centre column: six patches, each border column 10 wide.
    ASSERT_EQ(patches.size(), 6u);
    for (const auto& p : patches) EXPECT_FLOAT_EQ(p.destination.width, 10);
}

TEST(NineSliceTest, ZeroBordersLeaveOnlyTheCentre) {
    auto patches = SlicePatches({5, 5, 40, 40}, {30, 30}, {}, {});
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(patches[0].destination, (Rect{5, 5, 40, 40}));
}

}  // namespace
