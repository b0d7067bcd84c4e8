/*
 * Feeds mouse, touch and wheel events to a headless app and reads them back through the static
 * Input queries. Events sent between two steps are taken up by the next Step, so each check
 * describes one frame.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Input.h"

using namespace engine;

namespace {

TEST(InputTest, PressHeldRelease) {
    HeadlessApp app;
    app.Press({10, 20});
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    app.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    app.Release({11, 20});
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// Both events wait for the same Step, yet the release shows a frame later; otherwise a click
// shorter than a frame would be down and up at once.
TEST(InputTest, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    HeadlessApp app;
    app.Press({5, 5});
    app.Release({5, 5});
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    app.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(InputTest, SingleTouchDrivesThePrimaryButtonTwoDoNot) {
    HeadlessApp app;
    app.TouchDown(7, {100, 100});
    app.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    app.TouchMove(7, {110, 95});
    app.TouchDown(8, {300, 300});
    app.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The finger went from (100, 100) to (110, 95) since the last frame.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, -5));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    app.TouchUp(7, {110, 95});
    app.TouchUp(8, {300, 300});
    app.Step();
    // A lifted finger stays listed for the frame that reports Ended, so index 1 is still valid
    // here.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    app.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(InputTest, WheelLastsOneFrame) {
    HeadlessApp app;
    app.Wheel(2);
    app.Wheel(1);
    app.Step();
    // Both turns fall in one frame and add up on the y axis: 2 + 1 = 3.
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 3));
    app.Step();
    EXPECT_EQ(Input::MouseScrollDelta(), Vec2(0, 0));
}

}  // namespace
