#pragma once
// A headless runtime of 10 ms frames with one object, and a float property to tween.
#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace test {

// A component with a plain float, so tweens can target a component.
class Gauge : public engine::Behaviour {
public:
    float value = 0;
    int sets = 0;
};

class TweenFixture : public ::testing::Test {
protected:
    explicit TweenFixture(double frameSeconds = 0.01) : app(frameSeconds) {}

    engine::Runtime& Rt() { return app.GetRuntime(); }
    engine::TweenSystem& Tweens() { return engine::TweenSystem::Current(); }

    // A float tween of the gauge's value, linear unless set otherwise.
    engine::Tween TweenGauge(Gauge& g, float to, double duration) {
        return engine::TweenFloat(
                   &g, [&g] { return g.value; },
                   [&g](float v) {
                       g.value = v;
                       ++g.sets;
                   },
                   to, duration)
            .SetEase(engine::Ease::Linear);
    }

    // Steps until `done` holds; returns the frame count then, or -1 after `maxFrames`.
    std::int64_t StepUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return engine::Time::frameCount;
            app.Step();
        }
        return -1;
    }

    engine::HeadlessApp app;
    engine::SceneObject* obj = app.GetRuntime().CreateObject("obj");
    Gauge& gauge = obj->AddComponent<Gauge>();
};

}  // namespace test
