// The ready-made tweens set the property they name, in world or local space.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace {

using namespace engine;
using test::TweenFixture;

class ReadyMadeTweenTest : public TweenFixture {};

TEST_F(ReadyMadeTweenTest, PositionTweensWorkInWorldOrLocalSpace) {
    obj->SetLocalPosition({10, 0});
    obj->SetLocalScale(2.f);
    SceneObject* world = obj->CreateChild("world");
    SceneObject* local = obj->CreateChild("local");
    TweenPosition(world, {20, 4}, 0.1);
    TweenLocalPosition(local, {20, 4}, 0.1);
    app.Step(10);
    EXPECT_EQ(world->Position(), Vec2(20, 4));
    EXPECT_EQ(world->LocalPosition(), Vec2(5, 2));
    EXPECT_EQ(local->LocalPosition(), Vec2(20, 4));
}

TEST_F(ReadyMadeTweenTest, LocalYLeavesXToWhoeverElseMovesIt) {
    obj->SetLocalPosition({3, 0});
    TweenLocalY(obj, 200.f, 0.2);
    TweenFloat(
        obj, [this] { return obj->LocalPosition().x; },
        [this](float x) {
            obj->SetLocalPosition({x, obj->LocalPosition().y});
        },
        9.f, 0.2);
    app.Step(20);
    EXPECT_EQ(obj->LocalPosition(), Vec2(9, 200));
}

TEST_F(ReadyMadeTweenTest, ScaleToAVectorOrUniformly) {
    SceneObject* other = Rt().CreateObject("other");
    obj->SetLocalScale(0.f);
    TweenScale(obj, 1.f, 0.5).SetEase(Ease::OutBack);  // a popup growing in
    TweenScale(other, Vec2(2, 3), 0.5);
    app.Step(25);
    EXPECT_GT(obj->LocalScale().x, 1.f);
    EXPECT_EQ(obj->LocalScale().x, obj->LocalScale().y);
    app.Step(25);
    EXPECT_EQ(obj->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(other->LocalScale(), Vec2(2, 3));
}

TEST_F(ReadyMadeTweenTest, ColorAndValueTweensGoThroughTheAccessors) {
    Color tint = Color::White();
    Vec2 offset;
    TweenColor(
        &gauge, [&] { return tint; }, [&](Color c) { tint = c; }, Color::FromRgb(0xFF0000, 0.f),
        0.2)
        .SetEase(Ease::Linear);
    TweenValue(
        &gauge, [&] { return offset; }, [&](Vec2 v) { offset = v; }, Vec2(4, -4), 0.2);
    app.Step(10);
    EXPECT_NEAR(tint.g, 0.5f, 1e-4);
    EXPECT_NEAR(tint.a, 0.5f, 1e-4);
    app.Step(10);
    EXPECT_EQ(tint, Color(1, 0, 0, 0));
    EXPECT_EQ(offset, Vec2(4, -4));
}

}  // namespace
