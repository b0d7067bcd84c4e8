// The real gameplay screen drawn by the software renderer at 540 x 960, at the closest,
// the starting and the farthest zoom of the camera. Each picture is kept as
// gameplay_zoom_<size>.png in the test's working folder (build/tests) for a person to
// look at, and compared with the grounds rasterised straight at the drawn scale: tiling
// must neither blur them nor shift them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "SoftwareTarget.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/sdl/FileBytes.h"
#include "engine/backend/sdl/SvgRaster.h"
#include "engine/core/DrawList.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/DrawCollector.h"
#include "engine/world/Camera.h"
#include "game/scene/GameScene.h"
#include "game/shell/StateManager.h"

namespace {

using namespace engine;

constexpr int kWidth = 540, kHeight = 960;
const test::Rgba kSeam = test::Rgba::Rgb(0xFF00FF);  // beneath the grounds, never in them

const DrawCommand* Ground(const DrawList& list) {
    for (const auto& c : list.Commands())
        if (c.sprite && c.sprite->path.find("school_ground.svg") != std::string::npos) return &c;
    return nullptr;
}

struct View {
    float size;     // the camera's orthographic size
    Vec2 position;  // where it looks
};

class GameplayScreenTest : public ::testing::TestWithParam<View> {
protected:
    void SetUp() override {
        game::StateManager::curruntState = nullptr;
        game::BuildGameScene(app_.GetRuntime());
        app_.Advance(12);
    }
    void TearDown() override { game::StateManager::curruntState = nullptr; }

    ScopedServices services_;
    HeadlessApp app_{0.01, kWidth, kHeight};
};

TEST_P(GameplayScreenTest, GroundsAreSharpAndInPlaceAtEveryZoom) {
    float size = GetParam().size;
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    camera->orthographicSize = size;
    camera->Owner().SetLocalPosition(GetParam().position);
    DrawList list;
    CollectDrawList(app_.GetRuntime(), list);
    const DrawCommand* ground = Ground(list);
    ASSERT_NE(ground, nullptr) << "the gameplay screen draws its grounds";

    // The grounds alone: the chart and the controls drawn over them are not what is
    // compared.
    DrawList groundOnly;
    groundOnly.Add(*ground);
    test::SoftwareTarget target(kWidth, kHeight);
    target.Draw(groundOnly, Color::FromRgb(0xFF00FF));
    std::string name = "gameplay_zoom_" + std::to_string(int(size)) + ".png";
    ASSERT_TRUE(target.SavePng(name));

    // The same view rasterised in one piece at exactly the drawn scale.
    std::string svg;
    ASSERT_TRUE(sdl::ReadWholeFile(ground->sprite->path, svg));
    Vec2 natural = ground->sprite->PixelSize();
    Rect r = ground->rect;
    float kx = natural.x / r.width, ky = natural.y / r.height;
    float top = r.y + r.height;  // the picture's top edge, y up
    Rect seen{-r.x * kx, (top - float(kHeight)) * ky, float(kWidth) * kx, float(kHeight) * ky};
    std::string error;
    sdl::SurfacePtr exact = sdl::RasteriseSvgPart(svg, natural, seen, kWidth, kHeight, error);
    ASSERT_TRUE(exact) << error;
    sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(exact.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(argb);

    // Rows and columns wholly on the grounds (the farthest zoom sees past their top).
    int y0 = std::max(0, int(std::ceil(float(kHeight) - top)));
    int y1 = std::min(kHeight, int(std::floor(float(kHeight) - r.y)));
    int x0 = std::max(0, int(std::ceil(r.x))), x1 = std::min(kWidth, int(r.x + r.width));
    long off = 0, far = 0;
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + std::ptrdiff_t(y) * argb->pitch);
        for (int x = x0; x < x1; ++x) {
            test::Rgba want = test::Rgba::Of(row[x]);
            test::Rgba got = target.At(x, kHeight - 1 - y);
            if (!got.Near(want, 12)) ++off;
            if (!got.Near(want, 64)) ++far;
        }
    }
    // A seam between tiles lets the background through.
    EXPECT_EQ(target.CountNear(kSeam, x0, kHeight - y1, x1, kHeight - y0, 40), 0) << name;
    double pixels = double(x1 - x0) * double(y1 - y0);
    ASSERT_GT(pixels, 0.5 * kWidth * kHeight);
    // Only the soft edges of shapes may differ, a little; a blur or a shift of a pixel
    // spreads over every edge and a seam over whole rows.
    EXPECT_LT(double(off) / pixels, 0.02) << name;
    EXPECT_LT(double(far) / pixels, 0.004) << name;
}

// The start (size 9 over the school), the farthest zoom there, and the closest zoom on
// the school's left wall and windows, where a blur would show most.
INSTANTIATE_TEST_SUITE_P(CameraZooms, GameplayScreenTest,
                         ::testing::Values(View{9, {0, 26.5f}}, View{10, {0, 26.5f}},
                                           View{2, {-3.3f, 30.5f}}),
                         [](const auto& view) {
                             return "size" + std::to_string(int(view.param.size));
                         });

}  // namespace
