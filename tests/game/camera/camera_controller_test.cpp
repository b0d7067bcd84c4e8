// The camera over the real scene's school: bounds from the game area's ground, wheel,
// pinch and slider zoom with their limits, drag with damping and clamping, the focus
// glide and the two remembered views.
#include <gtest/gtest.h>

#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/GameplayScene.h"
#include "game/camera/CameraController.h"
#include "game/campus/model/CampusLayout.h"
#include "game/interface/PopupManager.h"

using namespace game;
using engine::Vec2;

namespace {

// The scene's values (assets/scene.json) the cases below are written against.
constexpr float kMinZoom = 4, kMaxZoom = 30, kMapMinZoom = 8, kMapMaxZoom = 24;
constexpr float kStartZoom = 9, kZoomSpeed = 1.5f, kMapStartZoom = 17;
constexpr Vec2 kStart{0, 26.5f};
// The ground: 120 x 72 world units around the origin.
constexpr Vec2 kAreaMin{-60, -36}, kAreaMax{60, 36};

#define EXPECT_VEC_NEAR(a, b, tolerance)                     \
    do {                                                     \
        const Vec2 got_ = (a), want_ = (b);                  \
        EXPECT_NEAR(got_.x, want_.x, tolerance) << #a;       \
        EXPECT_NEAR(got_.y, want_.y, tolerance) << #a;       \
    } while (0)

// Press, move in steps, hold, release: a drag of the view by `by` screen pixels.
void Drag(engine::HeadlessApp& app, Vec2 from, Vec2 by, int steps = 10) {
    app.Press(from);
    app.Step();
    for (int i = 1; i <= steps; ++i) {
        app.Move(from + by * (float(i) / float(steps)));
        app.Step();
    }
    app.Advance(1.5);  // the damping settles
    app.Release(from + by);
    app.Step();
}

class CameraControllerTest : public ::testing::Test {
protected:
    test::GameplayScene scene;
    CameraController* cam = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        ASSERT_TRUE(scene.reached);
        cam = Finder::cameraController;
        ASSERT_NE(cam, nullptr);
        camera = cam->mainCamera;
        ASSERT_NE(camera, nullptr);
        scene.app.Advance(1);  // the zoom tween of the first area switch is over
    }
    float Size() const { return camera->orthographicSize; }
    Vec2 Position() const { return camera->Owner().Position(); }
    float SliderValue() const { return cam->cameraZoomSlider->Value(); }
    Vec2 ScreenCentre() const { return {540, 960}; }
    void Drag(Vec2 from, Vec2 by, int steps = 10) { ::Drag(scene.app, from, by, steps); }
};

TEST_F(CameraControllerTest, TheSchoolStartsAtTheScenesViewWithinTheGroundsBounds) {
    EXPECT_TRUE(cam->isOnMainGame());
    EXPECT_VEC_NEAR(Position(), kStart, 1e-4);
    EXPECT_FLOAT_EQ(Size(), kStartZoom);
    EXPECT_VEC_NEAR(cam->minBounds, kAreaMin, 1e-4);
    EXPECT_VEC_NEAR(cam->maxBounds, kAreaMax, 1e-4);
    EXPECT_FLOAT_EQ(cam->cameraHalfHeight, kStartZoom);
    EXPECT_FLOAT_EQ(cam->cameraHalfWidth, kStartZoom * 1080.f / 1920.f);
    EXPECT_FLOAT_EQ(cam->cameraZoomSlider->MinValue(), kMinZoom);
    EXPECT_FLOAT_EQ(cam->cameraZoomSlider->MaxValue(), kMaxZoom);
}

TEST_F(CameraControllerTest, ClampingKeepsTheViewInsideTheAreaAndPinsAnOversizedViewLowerLeft) {
    struct Case {
        Vec2 halfSize, target, expected;
    } cases[] = {
        {{5, 9}, {1, 2}, {1, 2}},
        {{5, 9}, {-100, 0}, {-55, 0}},
        {{5, 9}, {100, 100}, {55, 27}},
        {{5, 9}, {0, -30}, {0, -27}},
        {{5, 9}, {-55, 27}, {-55, 27}},  // on the edge stays
        {{70, 40}, {0, 0}, {10, 4}},     // larger than the area both ways
        {{70, 40}, {30, -20}, {10, 4}},
    };
    for (const Case& c : cases) {
        cam->cameraHalfWidth = c.halfSize.x;
        cam->cameraHalfHeight = c.halfSize.y;
        EXPECT_VEC_NEAR(cam->ClampToBounds(c.target), c.expected, 1e-4);
    }
}

TEST_F(CameraControllerTest, TheWheelZoomsByItsSpeedWithinTheLimits) {
    struct Case {
        float steps, expected;
    } cases[] = {{1, kStartZoom - kZoomSpeed}, {-2, kStartZoom + 2 * kZoomSpeed}, {100, kMinZoom}, {-100, kMaxZoom}};
    for (const Case& c : cases) {
        cam->SetZoom(kStartZoom);
        scene.app.Advance(0.6);
        scene.app.Wheel(c.steps);
        scene.app.Step();
        EXPECT_FLOAT_EQ(Size(), c.expected) << c.steps;
        EXPECT_FLOAT_EQ(SliderValue(), c.expected) << c.steps;
    }
}

TEST_F(CameraControllerTest, OnTheMapTheSliderPullsAWheelZoomBackIntoTheMapsLimits) {
    cam->SetToArea(false);
    EXPECT_FLOAT_EQ(cam->cameraZoomSlider->MaxValue(), kMapMaxZoom);
    scene.app.Advance(0.6);
    scene.app.Wheel(-100);
    scene.app.Step();
    EXPECT_FLOAT_EQ(Size(), kMaxZoom - (kMaxZoom - kMapMaxZoom) * 0.1f);  // one easing step
    EXPECT_FLOAT_EQ(SliderValue(), kMapMaxZoom);
    scene.app.Advance(1);
    EXPECT_NEAR(Size(), kMapMaxZoom, 0.011);
    scene.app.Wheel(100);
    scene.app.Advance(1);
    EXPECT_NEAR(Size(), kMapMinZoom, 0.011);
}

TEST_F(CameraControllerTest, TheSliderEasesTheZoomTowardItsValueOutsideASmallDeadZone) {
    cam->cameraZoomSlider->SetValue(20);
    scene.app.Step();
    EXPECT_NEAR(Size(), kStartZoom + (20 - kStartZoom) * 0.1f, 1e-4);
    scene.app.Advance(2);
    EXPECT_NEAR(Size(), 20, 0.011);

    camera->orthographicSize = 12;
    cam->cameraZoomSlider->SetValueWithoutNotify(12.009f);
    scene.app.Step();
    EXPECT_FLOAT_EQ(Size(), 12);
}

TEST_F(CameraControllerTest, OnlyExactlyTwoTouchesPinchAndSpreadingZoomsIn) {
    scene.app.TouchDown(0, {400, 960});
    scene.app.TouchDown(1, {680, 960});
    scene.app.Step();
    EXPECT_FLOAT_EQ(Size(), kStartZoom);
    scene.app.TouchMove(0, {300, 960});
    scene.app.TouchMove(1, {780, 960});
    scene.app.Step();
    // (280 px before - 480 px now) * speed * one frame
    EXPECT_NEAR(Size(), kStartZoom - 200 * kZoomSpeed * 0.01f, 1e-3);
    EXPECT_FLOAT_EQ(SliderValue(), Size());
    // Pinching far closes in no further than the limit.
    scene.app.TouchMove(0, {0, 960});
    scene.app.TouchMove(1, {1080, 960});
    scene.app.Step();
    EXPECT_FLOAT_EQ(Size(), kMinZoom);
    scene.app.TouchUp(0, {0, 960});
    scene.app.TouchUp(1, {1080, 960});
    scene.app.Step();

    cam->SetZoom(kStartZoom);
    scene.app.Advance(0.6);
    for (int fingers : {1, 3}) {
        for (int f = 0; f < fingers; ++f) scene.app.TouchDown(f, {300.f + 200.f * float(f), 500});
        scene.app.Step();
        for (int f = 0; f < fingers; ++f) scene.app.TouchMove(f, {200.f + 400.f * float(f), 500});
        scene.app.Step();
        EXPECT_FLOAT_EQ(Size(), kStartZoom) << fingers;
        for (int f = 0; f < fingers; ++f) scene.app.TouchUp(f, {200.f + 400.f * float(f), 500});
        scene.app.Step();
    }
}

TEST_F(CameraControllerTest, ADragMovesTheViewUntilTheGrabbedPointIsUnderThePointerAgain) {
    const float pixelsPerUnit = 1920 / (2 * kStartZoom);
    Drag(ScreenCentre(), {-300, 0});
    EXPECT_NEAR(Position().x, kStart.x + 300 / pixelsPerUnit, 0.05);
    EXPECT_NEAR(Position().y, kStart.y, 0.05);
}

// The pull toward the grabbed point grows with the frame's length; at long frames it
// must not carry the view past that point, or each frame throws it further, to the edge.
class CameraFrameTest : public ::testing::TestWithParam<double> {};

TEST_P(CameraFrameTest, ADragSettlesWithTheGrabbedPointUnderThePointerAtAnyFrameLength) {
    test::GameplayScene scene(1080, 1920, GetParam());
    ASSERT_TRUE(scene.reached);
    scene.app.Advance(1);
    const Vec2 start = Finder::cameraController->mainCamera->Owner().Position();
    const float pixelsPerUnit = 1920 / (2 * kStartZoom);
    Drag(scene.app, {540, 960}, {-300, 200});
    const Vec2 now = Finder::cameraController->mainCamera->Owner().Position();
    EXPECT_VEC_NEAR(now, start + Vec2(300, -200) / pixelsPerUnit, 0.05);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, CameraFrameTest, ::testing::Values(0.01, 0.05, 0.1, 0.25));

TEST_F(CameraControllerTest, ADragPastTheEdgeStopsAtTheArea) {
    Drag({540, 1500}, {0, -1200});  // pulls the view up, past the ground's top
    EXPECT_NEAR(Position().y, kAreaMax.y - kStartZoom, 1e-3);
}

TEST_F(CameraControllerTest, NoDragWhileAPopupIsOpenButTheWheelStillZooms) {
    ASSERT_NE(Finder::popupManager->ShowPopup(PopupType::message, true), nullptr);
    Drag(ScreenCentre(), {-300, 200});
    EXPECT_VEC_NEAR(Position(), kStart, 1e-4);
    scene.app.Wheel(1);
    scene.app.Step();
    EXPECT_FLOAT_EQ(Size(), kStartZoom - kZoomSpeed);
}

TEST_F(CameraControllerTest, NoDragThatBeginsOverTheZoomControls) {
    engine::Rect button = engine::RectTransform::Of(
        *scene.app.GetRuntime().Find("Game/GameplayScreen/CameraControls/RecenterButton")).ScreenRect();
    Drag(button.Center(), {-400, 0});
    EXPECT_VEC_NEAR(Position(), kStart, 1e-4);
}

TEST_F(CameraControllerTest, AFocusGlidesToThePointWithDraggingOffOnTheWay) {
    const Vec2 target{12, 5};
    cam->FocusOnMainTeacher(target);
    EXPECT_FALSE(cam->canDrag);
    scene.app.Advance(0.25);
    EXPECT_GT(Position().x, 1.f);
    EXPECT_LT(Position().x, 11.f);
    Drag(ScreenCentre(), {-300, 0}, 1);  // ignored while gliding
    EXPECT_VEC_NEAR(Position(), target, 1e-4);
    EXPECT_TRUE(cam->canDrag);
    EXPECT_FLOAT_EQ(Size(), kStartZoom);
}

TEST_F(CameraControllerTest, ASecondFocusKillsTheFirstWhoseEndNeverComes) {
    cam->FocusOnMainTeacher({12, 5});
    scene.app.Advance(0.3);
    cam->FocusOnMainTeacher({-12, 20});
    scene.app.Advance(0.3);  // past where the first would have ended
    EXPECT_FALSE(cam->canDrag);
    scene.app.Advance(0.3);
    EXPECT_TRUE(cam->canDrag);
    EXPECT_VEC_NEAR(Position(), (Vec2{-12, 20}), 1e-4);
}

TEST_F(CameraControllerTest, EachAreaComesBackToTheViewItWasLeftAt) {
    // The first switch to the school (when gameplay began) left the camera's view of that
    // moment, the map's ground a little right of its middle, as the map's.
    cam->SetToArea(false);
    EXPECT_FALSE(cam->isOnMainGame());
    EXPECT_VEC_NEAR(Position(), (cam->mapSpriteRenderer->Owner().Position() + Vec2{kCampusViewX, 0}), 1e-4);
    EXPECT_FLOAT_EQ(Size(), kMapStartZoom);
    camera->Owner().SetPosition({3, -190});
    cam->SetZoom(15);

    cam->SetToArea(true);
    EXPECT_VEC_NEAR(Position(), kStart, 1e-4);
    EXPECT_FLOAT_EQ(Size(), kStartZoom);
    camera->Owner().SetPosition({-20, 10});
    // Selecting the area shown remembers nothing: back to its remembered view.
    cam->SetToArea(true);
    EXPECT_VEC_NEAR(Position(), kStart, 1e-4);

    cam->SetToArea(false);
    EXPECT_VEC_NEAR(Position(), (Vec2{3, -190}), 1e-4);
    EXPECT_FLOAT_EQ(Size(), 15);
}

}  // namespace

namespace {

TEST(CameraBoundsTest, GameplayGivesTheCameraTheGameAreasGroundAsItsBounds) {
    engine::ScopedServices services;
    engine::HeadlessApp app;
    StateManager::curruntState = nullptr;
    BuildGameScene(app.GetRuntime());
    Finder::cameraController->spriteRenderer = nullptr;
    ASSERT_TRUE(app.AdvanceUntil([] { return StateManager::curruntState == Finder::gameState->gamePlayState; }, 20));
    EXPECT_EQ(Finder::cameraController->SpriteRenderer(),
              Finder::gameplayScreenHandler->gameAreaObj->GetComponent<engine::SpriteRenderer>());
    EXPECT_NE(Finder::cameraController->SpriteRenderer(), nullptr);
    StateManager::curruntState = nullptr;
    area_flags::isMainGameArea = false;
}

}  // namespace
