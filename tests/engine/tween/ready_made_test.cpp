// The ready-made tweens set the property they name, in world or local space, and end
// exactly on the value asked for on the frame their duration lands on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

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

TEST_F(ReadyMadeTweenTest, FadeColourSliderAndZoomEndOnTimeOnTheirValues) {
    auto& group = obj->AddComponent<CanvasGroup>();
    auto& image = obj->CreateChild("image")->AddComponent<Image>();
    auto& label = obj->CreateChild("label")->AddComponent<Text>();
    auto& slider = obj->CreateChild("slider")->AddComponent<Slider>();
    auto& camera = obj->CreateChild("camera")->AddComponent<Camera>();
    image.SetColor(Color::FromRgb(0x000000, 0.8f));
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    struct Case {
        std::string what;
        std::function<Tween()> start;
        std::function<float()> read;
        float to;  // the value read at the end
    };
    // 0.4 s each, linear: half way at frame 20, the end exactly at frame 40.
    const Case cases[] = {
        {"canvas group fade", [&] { return TweenFade(&group, 0.f, 0.4); },
         [&] { return group.Alpha(); }, 0.f},
        {"image fade", [&] { return TweenFade(&image, 0.2f, 0.4); },
         [&] { return image.GetColor().a; }, 0.2f},
        {"label colour", [&] { return TweenColor(&label, Color::FromRgb(0xE04848), 0.4); },
         [&] { return label.GetColor().r; }, Color::FromRgb(0xE04848).r},
        {"slider value", [&] { return TweenSliderValue(&slider, 0.7f, 0.4); },
         [&] { return slider.Value(); }, 0.7f},
        {"orthographic size", [&] { return TweenOrthographicSize(&camera, 8.f, 0.4); },
         [&] { return camera.orthographicSize; }, 8.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float from = c.read();
        int completions = 0;
        Tween t = c.start().SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        app.Step(20);
        EXPECT_NEAR(c.read(), (from + c.to) / 2, 1e-5);
        app.Step(19);
        EXPECT_TRUE(t.IsActive());
        EXPECT_NE(c.read(), c.to);
        app.Step();
        EXPECT_EQ(c.read(), c.to);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive());
    }
    // The image kept its colour under the fade, the label its alpha under the colour.
    EXPECT_EQ(image.GetColor(), Color::FromRgb(0x000000, 0.2f));
    EXPECT_EQ(label.GetColor().a, 1.f);
    // The slider's listeners heard the steps, the last one being the end value.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 0.7f);
    EXPECT_GT(heard.size(), 30u);
}

TEST_F(ReadyMadeTweenTest, DefaultEaseIsQuadOutAndTheOthersCanBeChosen) {
    // Half way through a zoom from 5 to 3: quad out has covered 3/4 of the way, back
    // out overshoots past the end, the symmetric eases and linear half of it.
    struct Case {
        const char* what;
        std::function<Tween(Tween)> ease;
        float half;
    };
    const Case cases[] = {
        {"default", [](Tween t) { return t; }, 3.5f},
        {"quad in-out", [](Tween t) { return t.SetEase(Ease::InOutQuad); }, 4.f},
        {"back out", [](Tween t) { return t.SetEase(Ease::OutBack); }, 2.824605f},
        {"sine in-out", [](Tween t) { return t.SetEase(Ease::InOutSine); }, 4.f},
        {"linear", [](Tween t) { return t.SetEase(Ease::Linear); }, 4.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& camera = Rt().CreateObject(c.what)->AddComponent<Camera>();
        c.ease(TweenOrthographicSize(&camera, 3.f, 1.0));
        app.Step(50);
        EXPECT_NEAR(camera.orthographicSize, c.half, 1e-5);
        app.Step(50);
        EXPECT_EQ(camera.orthographicSize, 3.f);
    }
}

TEST_F(ReadyMadeTweenTest, KillingATargetsTweensLeavesItWhereItIsAndTheOthersRunning) {
    auto& group = obj->AddComponent<CanvasGroup>();
    auto& camera = Rt().CreateObject("camera")->AddComponent<Camera>();
    int completions = 0;
    TweenFade(&group, 0.f, 0.4).OnComplete([&] { ++completions; });
    Tween zoom = TweenOrthographicSize(&camera, 3.f, 0.4).OnComplete([&] { ++completions; });
    app.Step(10);
    const float alpha = group.Alpha();
    EXPECT_EQ(KillTweens(&group), 1);
    app.Step(30);
    EXPECT_EQ(group.Alpha(), alpha);
    EXPECT_EQ(camera.orthographicSize, 3.f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(zoom.IsComplete());
}

TEST_F(ReadyMadeTweenTest, APopGoesUpAndBackInPointFourSeconds) {
    // A pop: up to 1.2 in 0.2 s (quad out), back to 1 in 0.2 s from the completion.
    SceneObject* counter = Rt().CreateObject("counter");
    TweenScale(counter, 1.2f, 0.2).OnComplete([counter] { TweenScale(counter, 1.f, 0.2); });
    app.Step(20);
    EXPECT_EQ(counter->LocalScale().x, 1.2f);
    // The way back is made in frame 20 and takes its 0.2 s from there: 0.4 s in all.
    app.Step(19);
    EXPECT_GT(counter->LocalScale().x, 1.f);
    app.Step();
    EXPECT_EQ(counter->LocalScale(), Vec2(1, 1));
}

}  // namespace
