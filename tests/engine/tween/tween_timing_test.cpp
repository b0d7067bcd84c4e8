// When a tween sets which value: its end on the first frame at or after its duration,
// delays, zero durations, loops, eases and kills.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace {

using namespace engine;
using test::Gauge;
using test::TweenFixture;

TEST(TweenTimingTest, ReachesTheEndOnTheFirstFrameAtOrAfterItsDuration) {
    struct Case {
        double frame;
        double duration;
        int endFrame;
    };
    // Sums of frame lengths fall a hair either side of the decimal times (3 x 0.1 is
    // 0.30000000000000004, 0.1 + 0.2 + ... drifts); the end must still come on the
    // frame that lands on the duration, not the one after. Long runs drift the most.
    const Case cases[] = {
        {0.01, 0.2, 20},       {0.01, 10.0, 1000},   {1 / 60.0, 0.5, 30},
        {0.03, 0.1, 4},        {0.1, 0.3, 3},        {0.02, 0.05, 3},
        {0.01, 600.0, 60000},  {1 / 60.0, 300.0, 18000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame << " s frames, " << c.duration << " s");
        HeadlessApp app(c.frame);
        SceneObject* o = app.GetRuntime().CreateObject("o");
        auto& g = o->AddComponent<Gauge>();
        g.value = 1;
        int completions = 0;
        // A fade from 1 to 0.2: 1 + (0.2 - 1) * 1 is not 0.2 in floats, the end must be.
        Tween t =
            TweenFloat(
                &g, [&g] { return g.value; }, [&g](float v) { g.value = v; }, 0.2f, c.duration)
                .SetEase(Ease::Linear)  // quad out is too flat at the end to tell
                .OnComplete([&] { ++completions; });
        app.Step(c.endFrame - 1);
        EXPECT_GT(g.value, 0.2f);
        EXPECT_TRUE(t.IsActive());
        app.Step();
        EXPECT_EQ(g.value, 0.2f);
        EXPECT_TRUE(t.IsComplete());
        EXPECT_FALSE(t.IsActive());
        app.Step(5);
        EXPECT_EQ(completions, 1);
    }
}

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, TimeCountsFromTheFrameTheTweenWasMadeIn) {
    // Made in a routine step of frame 5 (before the tweens advance): 0.2 s later is
    // frame 25. Made in an OnComplete, during the tween step: it starts next frame.
    app.Step(4);
    std::int64_t secondMade = -1;
    Tween second;
    class Starter : public Behaviour {
    public:
        std::function<void()> fn;

    protected:
        void Update() override {
            if (fn) std::exchange(fn, nullptr)();
        }
    };
    auto& starter = obj->AddComponent<Starter>();
    auto& other = obj->AddComponent<Gauge>();
    Tween first;
    starter.fn = [&] {
        first = TweenGauge(gauge, 1.f, 0.2).OnComplete([&] {
            secondMade = Time::frameCount;
            second = TweenGauge(gauge, 0.f, 0.2);
            TweenGauge(other, 5.f, 0);
        });
    };
    app.Step();  // frame 5
    EXPECT_EQ(gauge.value, 0.f);
    EXPECT_EQ(StepUntil([&] { return first.IsComplete(); }), 25);
    EXPECT_EQ(secondMade, 25);
    EXPECT_EQ(gauge.value, 1.f);
    EXPECT_EQ(other.value, 0.f);  // even a zero duration waits for the next step
    app.Step();
    EXPECT_EQ(other.value, 5.f);
    EXPECT_EQ(StepUntil([&] { return second.IsComplete(); }), 45);
    EXPECT_EQ(gauge.value, 0.f);
}

TEST_F(TweenTest, ProgressFollowsTheEase) {
    Tween t = TweenGauge(gauge, 10.f, 1.0).SetEase(Ease::OutQuad);
    app.Step(50);
    EXPECT_NEAR(gauge.value, 7.5f, 1e-4);
    t.SetEase(Ease::InQuad);
    app.Step(25);
    EXPECT_NEAR(gauge.value, 10.f * 0.75f * 0.75f, 1e-4);
}

TEST_F(TweenTest, TheDefaultEaseIsQuadOut) {
    TweenFloat(
        &gauge, [this] { return gauge.value; }, [this](float v) { gauge.value = v; }, 1.f, 1.0);
    app.Step(50);
    EXPECT_NEAR(gauge.value, 0.75f, 1e-4);
}

TEST_F(TweenTest, BackOutOvershootsTheEndValueMidway) {
    TweenGauge(gauge, 1.f, 0.5).SetEase(Ease::OutBack);
    float peak = 0;
    for (int i = 0; i < 50; ++i) {
        app.Step();
        peak = std::max(peak, gauge.value);
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_EQ(gauge.value, 1.f);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndValueOnTheFirstStep) {
    int completions = 0;
    Tween t = TweenGauge(gauge, 3.f, 0).OnComplete([&] { ++completions; });
    EXPECT_EQ(gauge.value, 0.f);  // not on creation: settings chained after it apply
    EXPECT_TRUE(t.IsActive());
    app.Step();
    EXPECT_EQ(gauge.value, 3.f);
    EXPECT_TRUE(t.IsComplete());
    app.Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayedTweenReadsItsStartValueWhenTheDelayIsOver) {
    Tween t = TweenGauge(gauge, 1.f, 0.1).SetDelay(0.1);
    app.Step(5);
    gauge.value = 0.5f;  // changed by someone else during the delay
    gauge.sets = 0;
    app.Step(4);
    EXPECT_EQ(gauge.sets, 0);
    EXPECT_TRUE(t.IsActive());
    app.Step();  // frame 10: starts from 0.5
    EXPECT_EQ(gauge.value, 0.5f);
    app.Step(5);
    EXPECT_NEAR(gauge.value, 0.75f, 1e-4);
    EXPECT_EQ(StepUntil([&] { return t.IsComplete(); }), 20);
    EXPECT_EQ(gauge.value, 1.f);
}

TEST_F(TweenTest, ZeroDurationAfterADelayCompletesWhenTheDelayEnds) {
    Tween t = TweenGauge(gauge, 2.f, 0).SetDelay(0.05);
    EXPECT_EQ(StepUntil([&] { return t.IsComplete(); }), 5);
    EXPECT_EQ(gauge.value, 2.f);
}

TEST_F(TweenTest, LoopsPlayForwardOrBackAndEndAccordingly) {
    struct Case {
        int loops;
        LoopType type;
        float endValue;
    };
    const Case cases[] = {
        {2, LoopType::Yoyo, 0.f}, {3, LoopType::Yoyo, 1.f}, {2, LoopType::Restart, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : ""));
        gauge.value = 0;
        int completions = 0;
        std::int64_t start = Time::frameCount;
        Tween t = TweenGauge(gauge, 1.f, 0.2).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        app.Step(20);
        EXPECT_EQ(gauge.value, 1.f);  // every loop shows its end on its last frame
        app.Step(5);
        EXPECT_NEAR(gauge.value, c.type == LoopType::Yoyo ? 0.75f : 0.25f, 1e-4);
        EXPECT_EQ(StepUntil([&] { return !t.IsActive(); }), start + 20 * c.loops);
        EXPECT_EQ(gauge.value, c.endValue);
        EXPECT_EQ(completions, 1);
    }
}

TEST(TweenLoopTest, EachLoopShowsItsEndOnItsLastFrame) {
    // Frames that land on a boundary of the 0.2 s loops (0.2, 0.4) show the end of the
    // loop just played, whichever side of the boundary the summed time rounds to; the
    // frames between (0.30000000000000004, 0.5) are half way into the next loop.
    HeadlessApp app(0.1);
    auto& g = app.GetRuntime().CreateObject("o")->AddComponent<Gauge>();
    TweenFloat(
        &g, [&g] { return g.value; }, [&g](float v) { g.value = v; }, 1.f, 0.2)
        .SetEase(Ease::Linear)
        .SetLoops(3);
    app.Step();
    for (int frame = 2; frame <= 5; ++frame) {
        SCOPED_TRACE(frame);
        app.Step();
        if (frame % 2 == 0)
            EXPECT_EQ(g.value, 1.f);
        else
            EXPECT_NEAR(g.value, 0.5f, 1e-4);
    }
}

TEST_F(TweenTest, ZeroDurationYoyoEndsWhereItBegan) {
    gauge.value = 4;
    Tween t = TweenGauge(gauge, 9.f, 0).SetLoops(2, LoopType::Yoyo);
    app.Step();
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(gauge.value, 4.f);
}

TEST_F(TweenTest, EndlessLoopNeverCompletesButCanBeKilled) {
    bool completed = false;
    Tween t = TweenGauge(gauge, 1.f, 0.5).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        completed = true;
    });
    app.Step(1000);  // ten round trips: back at the start
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(gauge.value, 0.f, 1e-4);
    app.Step(25);
    EXPECT_NEAR(gauge.value, 0.5f, 1e-4);
    t.Kill();
    app.Step(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(gauge.value, 0.5f, 1e-4);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndSkipsOnComplete) {
    bool completed = false;
    Tween t = TweenGauge(gauge, 1.f, 0.2).OnComplete([&] { completed = true; });
    app.Step(10);
    t.Kill();
    gauge.sets = 0;
    app.Step(20);
    EXPECT_NEAR(gauge.value, 0.5f, 1e-4);
    EXPECT_EQ(gauge.sets, 0);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillCompletingSetsTheEndAndCallsOnCompleteOnce) {
    struct Case {
        const char* name;
        int loops;
        double delay;
        float endValue;
    };
    const Case cases[] = {{"running", 1, 0, 1.f},
                          {"in its delay", 1, 1.0, 1.f},
                          {"endless yoyo", -1, 0, 1.f},
                          {"even yoyo", 4, 0, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gauge.value = 0;
        int completions = 0;
        Tween t = TweenGauge(gauge, 1.f, 0.2)
                      .SetDelay(c.delay)
                      .SetLoops(c.loops, LoopType::Yoyo)
                      .OnComplete([&] { ++completions; });
        app.Step(5);
        t.Kill(true);
        EXPECT_EQ(gauge.value, c.endValue);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(t.IsComplete());
        t.Kill(true);
        app.Step(30);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(gauge.value, c.endValue);
    }
}

TEST_F(TweenTest, KillFromItsOwnCallbacks) {
    int completions = 0;
    Tween a, b;
    a = TweenGauge(gauge, 1.f, 0.2).OnUpdate([&] {
        if (gauge.value > 0.42f) a.Kill(true);  // frame 9
    });
    a.OnComplete([&] { ++completions; });
    auto& other = obj->AddComponent<Gauge>();
    b = TweenGauge(other, 1.f, 0.2).OnUpdate([&] {
        if (other.value > 0.22f) b.Kill();  // frame 5
    });
    b.OnComplete([&] { ++completions; });
    app.Step(10);
    EXPECT_EQ(gauge.value, 1.f);
    EXPECT_TRUE(a.IsComplete());
    EXPECT_NEAR(other.value, 0.25f, 1e-4);
    EXPECT_FALSE(b.IsActive());
    app.Step(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillingAnotherTweenDuringTheStepIsSafe) {
    auto& other = obj->AddComponent<Gauge>();
    Tween victim;
    Tween killer = TweenGauge(gauge, 1.f, 0.1).OnComplete([&] { victim.Kill(); });
    victim = TweenGauge(other, 1.f, 0.2);
    app.Step(10);
    EXPECT_TRUE(killer.IsComplete());
    EXPECT_FALSE(victim.IsActive());
    // Killed before its own step of frame 10: it stays at frame 9's value.
    EXPECT_NEAR(other.value, 0.45f, 1e-4);
}

TEST_F(TweenTest, ChangedSettingsAreRejectedWhenInvalidWithAWarning) {
    LogCapture log;
    Tween t = TweenGauge(gauge, 1.f, -2).SetLoops(0).SetDelay(-1);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 3);
    app.Step();
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(gauge.value, 1.f);
}

TEST_F(TweenTest, EmptyHandleIsInert) {
    Tween t;
    t.SetEase(Ease::Linear).SetLoops(2).OnComplete([] { FAIL(); });
    t.Kill(true);
    EXPECT_FALSE(t.IsValid());
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
}

}  // namespace
