// SDL's pointer events as the engine's raw input: flipped, scaled to pixels, fingers
// numbered.
#include <gtest/gtest.h>

#include "engine/backend/sdl/InputTranslator.h"

namespace {

using engine::RawInputEvent;
using engine::Vec2;
using engine::sdl::InputTranslator;
using K = RawInputEvent::Kind;

// SDL's mouse coordinates are in window units, counted from the upper left corner. The default
// which of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID marks the event as one SDL
// made up from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Unlike the mouse, SDL's fingers report x and y as fractions of the window, from 0 to 1, still
// with y counted downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputTranslatorTest : public ::testing::Test {
protected:
    // A 540 x 960 window drawn at twice the density.
    void SetUp() override { translator_.SetSizes(540, 960, 1080, 1920); }

    // A fresh vector for each event, so a test sees just what that event added. The fingers held
    // down live on in translator_ between calls.
    std::vector<RawInputEvent> Translate(const SDL_Event& e) {
        std::vector<RawInputEvent> out;
        translator_.Translate(e, out);
        return out;
    }

    // Googletest builds a new fixture for each test, so no finger number is carried over from
    // another test.
    InputTranslator translator_;
};

TEST_F(InputTranslatorTest, MouseIsFlippedAndScaledToPixels) {
    auto down = Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].kind, K::MouseDown);
    EXPECT_EQ(down[0].button, 0);
    // x is 10 * 2 = 20; y is 1920 - 0 * 2 = 1920, since the window's top row is the highest y of
    // the engine.
    EXPECT_EQ(down[0].position, (Vec2{20, 1920}));

    auto right = Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 540, 960));
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(right[0].kind, K::MouseUp);
    // SDL numbers the right button 3 and the middle one 2, so the engine's 1 is a mapping and not
    // SDL's number less one.
    EXPECT_EQ(right[0].button, 1);
    EXPECT_EQ(right[0].position, (Vec2{1080, 0}));

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 270;
    move.motion.y = 480;
    auto moved = Translate(move);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].position, (Vec2{540, 960}));
}

TEST_F(InputTranslatorTest, WheelStepsPointUpAndFollowFlippedDevices) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Only the fractional field is filled in; the whole-step y stays 0, so reading that one
    // instead would fail here.
    e.wheel.preciseY = 1.5f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    auto normal = Translate(e);
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].kind, K::Wheel);
    EXPECT_FLOAT_EQ(normal[0].wheel.y, 1.5f);
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_FLOAT_EQ(Translate(e)[0].wheel.y, -1.5f);
}

TEST_F(InputTranslatorTest, MouseEventsMadeUpFromTouchesAreDropped) {
    EXPECT_TRUE(
        Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID))
            .empty());
    // This one does come from a real mouse, but a side button yields no event either.
    EXPECT_TRUE(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5)).empty());
}

TEST_F(InputTranslatorTest, FingersAreNumberedFromZeroAndTheirNumbersReused) {
    auto a = Translate(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    auto b = Translate(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.f));
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].kind, K::TouchDown);
    EXPECT_EQ(a[0].fingerId, 0);
    // x is 0.25 * 1080 = 270 and y is 1920 - 0.25 * 1920 = 1440.
    EXPECT_EQ(a[0].position, (Vec2{270, 1440}));
    EXPECT_EQ(b[0].fingerId, 1);
    EXPECT_EQ(b[0].position, (Vec2{540, 0}));
    EXPECT_EQ(translator_.FingersDown(), 2);

    auto moved = Translate(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].kind, K::TouchMove);
    // The number is found by SDL's id 42 and stays as given at the touch down, whatever other
    // fingers do.
    EXPECT_EQ(moved[0].fingerId, 1);

    auto up = Translate(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].kind, K::TouchUp);
    // The lift must still carry the finger's number, so it can be freed only after the event is
    // built.
    EXPECT_EQ(up[0].fingerId, 0);
    // The freed number goes to the next finger down.
    EXPECT_EQ(Translate(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f))[0].fingerId, 0);
}

TEST_F(InputTranslatorTest, UnknownFingersMovingOrLiftingAreIgnored) {
    EXPECT_TRUE(Translate(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f)).empty());
    EXPECT_TRUE(Translate(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)).empty());
}

TEST_F(InputTranslatorTest, OtherEventsAreNotPointerInput) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Calls the translator directly because the fixture's helper drops the returned bool.
    std::vector<RawInputEvent> out;
    EXPECT_FALSE(translator_.Translate(e, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
