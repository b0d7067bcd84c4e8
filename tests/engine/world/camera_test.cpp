#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

struct ViewCase {
    int width, height;
    float size;
    Vec2 cameraAt;
    Vec2 world;           // a world point
    Vec2 expectedScreen;  // where it lands on screen
};

std::ostream& operator<<(std::ostream& os, const ViewCase& c) {
    return os << c.width << "x" << c.height << " size " << c.size << " at " << c.cameraAt.x << ","
              << c.cameraAt.y;
}

class CameraViewTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CameraViewTest, WorldAndScreenConvertBothWays) {
    const ViewCase& c = GetParam();
    HeadlessApp app(0.01, c.width, c.height);
    // The camera sits under a moved parent: its own world position is what counts.
    auto* rig = app.GetRuntime().CreateObject("Rig");
    rig->SetLocalPosition({1, -1});
    auto* object = rig->CreateChild("Camera");
    object->SetPosition(c.cameraAt);
    auto& camera = object->AddComponent<Camera>();
    camera.orthographicSize = c.size;

    ExpectNear(camera.WorldToScreen(c.world), c.expectedScreen);
    ExpectNear(camera.ScreenToWorld(c.expectedScreen), c.world);
    ExpectNear(camera.ScreenToWorld({c.width / 2.f, c.height / 2.f}), c.cameraAt);

    // The screen's corners are the visible rectangle's corners.
    Rect visible = camera.VisibleWorldRect();
    ExpectNear(camera.ScreenToWorld({0, 0}), visible.Min());
    ExpectNear(camera.ScreenToWorld({float(c.width), float(c.height)}), visible.Max());
    EXPECT_NEAR(visible.height, 2 * c.size, kTolerance);
    EXPECT_NEAR(visible.width / visible.height, float(c.width) / float(c.height), kTolerance);
    EXPECT_NEAR(camera.Aspect(), float(c.width) / float(c.height), kTolerance);
}

INSTANTIATE_TEST_SUITE_P(SizesAndScreens, CameraViewTest,
                         ::testing::Values(
                             // 1920 px for 10 units: 192 px per unit.
                             ViewCase{1080, 1920, 5, {0, 0}, {1, 2}, {540 + 192, 960 + 384}},
                             // Zoomed out to 10: 96 px per unit.
                             ViewCase{1080, 1920, 10, {0, 0}, {1, 2}, {540 + 96, 960 + 192}},
                             // A smaller window keeps the same view: 96 px per unit at size 5.
                             ViewCase{540, 960, 5, {0, 0}, {-1, -2}, {270 - 96, 480 - 192}},
                             ViewCase{540, 960, 10, {3, -4}, {3, -4}, {270, 480}},
                             // A moved camera on a landscape screen: 1080 px for 20 units.
                             ViewCase{1920, 1080, 10, {10, 5}, {12, 4}, {960 + 108, 540 - 54}}));

TEST(CameraTest, MainIsTheFirstEnabledCameraUnlessOneIsMadeMain) {
    HeadlessApp app;
    Runtime& rt = app.GetRuntime();
    EXPECT_EQ(Camera::Main(), nullptr);

    auto& first = rt.CreateObject("First")->AddComponent<Camera>();
    auto& second = rt.CreateObject("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);  // enabled again, now after the second
    EXPECT_EQ(Camera::Main(), &second);

    first.MakeMain();
    EXPECT_EQ(Camera::Main(), &first);
    first.Owner().SetActive(false);  // a chosen main that is inactive does not count
    EXPECT_EQ(Camera::Main(), &second);
    first.Owner().SetActive(true);
    EXPECT_EQ(Camera::Main(), &first);

    rt.Destroy(&first.Owner());
    app.Step();
    EXPECT_EQ(Camera::Main(), &second);
}

TEST(CameraTest, NoCameraOutlivesItsRuntime) {
    {
        HeadlessApp app;
        app.GetRuntime().CreateObject("Camera")->AddComponent<Camera>().MakeMain();
        ASSERT_NE(Camera::Main(), nullptr);
    }
    HeadlessApp next;
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraTest, DegenerateSizesDoNotBreakTheConversion) {
    HeadlessApp app;
    auto& camera = app.GetRuntime().CreateObject("Camera")->AddComponent<Camera>();
    camera.orthographicSize = 0;
    Vec2 w = camera.ScreenToWorld({0, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
    ExpectNear(camera.ScreenToWorld(camera.WorldToScreen({0.0001f, 0})), {0.0001f, 0});

    Screen::SetSize(800, 0);  // a minimised window
    camera.orthographicSize = 5;
    EXPECT_EQ(camera.Aspect(), 1.f);
    ExpectNear(camera.ScreenToWorld({400, 0}), {0, 0});
}

}  // namespace
