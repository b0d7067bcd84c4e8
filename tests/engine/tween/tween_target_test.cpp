// Tweens live no longer than their targets; killing by target; bad input.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace {

using namespace engine;
using test::Gauge;
using test::TweenFixture;

class TweenTargetTest : public TweenFixture {};

// The accessors of a tween may hold references into the target, as those made by TweenGauge do, so
// they must not be called once the target is destroyed. The tween ends without completing and
// without its callback.
TEST_F(TweenTargetTest, DestroyedTargetDropsItsTweensSilently) {
    // The object itself, a child of a destroyed parent, and a destroyed component.
    SceneObject* child = obj->CreateChild("child");
    SceneObject* keeper = Rt().CreateObject("keeper");
    auto& kept = keeper->AddComponent<Gauge>();
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween own = TweenScale(obj, 2.f, 0.2).OnComplete(count);
    Tween ofChild = TweenPosition(child, {5, 5}, 0.2).OnComplete(count);
    Tween ofComponent = TweenGauge(kept, 1.f, 0.2).OnComplete(count);
    app.Step(5);
    Destroy(obj);
    // Only the component goes here; its object lives on, so the tween has to follow the component
    // itself.
    Destroy(&kept);
    // Already stopped in the frame of the Destroy call: the target is pending.
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(ofComponent.IsActive());
    app.Step(30);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(ofChild.IsActive());
    EXPECT_FALSE(ofChild.IsComplete());
    // The handles are still in scope, but the system must no longer count their tweens.
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

// Covers the ways a tween ends: completed, killed, run as a part of a sequence, and orphaned by
// its target. The handles of the first three are still in scope at the check, so a handle to an
// ended tween must not keep its callbacks alive either.
TEST_F(TweenTargetTest, EndedTweensLetGoOfWhatTheirCallbacksHold) {
    auto held = std::make_shared<int>(0);
    auto hold = [held] {};
    Tween done = TweenScale(obj, 2.f, 0.1).OnComplete(hold);
    Tween killed = TweenLocalY(obj, 2.f, 1.0).OnUpdate(hold);
    Sequence seq = NewSequence(obj);
    seq.Append(TweenGauge(gauge, 1.f, 0.1).OnComplete(hold)).AppendCallback(hold);
    Tween orphan = TweenScale(Rt().CreateObject("orphan"), 2.f, 1.0).OnComplete(hold);
    Destroy(Rt().Find("orphan"));
    app.Step(5);
    killed.Kill();
    app.Step(10);
    // The two owners are the local pointer and the copy inside the lambda.
    EXPECT_EQ(held.use_count(), 2);  // `hold` itself, and nothing else
}

TEST_F(TweenTargetTest, KillTweensStopsOnlyThatTargetsTweensWithoutCompleting) {
    SceneObject* child = obj->CreateChild("child");
    SceneObject* other = Rt().CreateObject("other");
    int completions = 0;
    auto count = [&] { ++completions; };
    Tween scale = TweenScale(obj, 2.f, 0.2).OnComplete(count);
    Tween move = TweenLocalPosition(obj, {4, 0}, 0.2).OnComplete(count);
    Tween ofComponent = TweenGauge(gauge, 1.f, 0.2);
    Tween ofChild = TweenScale(child, 3.f, 0.2);
    Tween ofOther = TweenScale(other, 3.f, 0.2);
    // Targets the object but becomes a part of a sequence owned by another one, so KillTweens has
    // to look inside sequences too.
    Tween nested = TweenLocalY(obj, 7.f, 0.1).OnComplete(count);
    bool sequenceCalled = false;
    Sequence seq = NewSequence(other);
    seq.Append(nested).Append(TweenLocalPosition(other, {1, 1}, 0.1)).AppendCallback([&] {
        sequenceCalled = true;
    });
    app.Step(5);
    Vec2 scaleThen = obj->LocalScale();
    // Three are scale, move and nested. The gauge's tween has the component as its target and the
    // child's has the child, so neither belongs to the object, although both hang on it.
    EXPECT_EQ(KillTweens(obj), 3);
    app.Step(30);
    EXPECT_EQ(obj->LocalScale(), scaleThen);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(nested.IsActive());
    EXPECT_TRUE(ofComponent.IsComplete());
    EXPECT_TRUE(ofChild.IsComplete());
    EXPECT_TRUE(ofOther.IsComplete());
    // The sequence lives on around its killed part.
    EXPECT_TRUE(seq.IsComplete());
    EXPECT_TRUE(sequenceCalled);
    EXPECT_EQ(other->LocalPosition(), Vec2(1, 1));
    // Tweens killed before are not counted again, and a null target simply matches nothing.
    EXPECT_EQ(KillTweens(obj), 0);
    EXPECT_EQ(KillTweens(nullptr), 0);
}

TEST_F(TweenTargetTest, KillTweensFindsRestartedAndDeeplyNestedTweens) {
    // Restarted many times in one frame, as a counter's pop is: only the last one runs.
    for (int i = 0; i < 5; ++i) {
        // Each round kills the tween made in the round before, even though it has never been
        // stepped; only the first round finds none.
        EXPECT_EQ(KillTweens(obj), i == 0 ? 0 : 1);
        TweenScale(obj, 2.f, 0.2);
    }
    SceneObject* other = Rt().CreateObject("other");
    Sequence inner = NewSequence(other);
    inner.Append(TweenLocalY(obj, 3.f, 0.1)).Append(TweenLocalY(other, 1.f, 0.1));
    Sequence outer = NewSequence(other);
    outer.Append(inner);
    EXPECT_EQ(KillTweens(obj), 2) << "the last pop and the tween two sequences down";
    EXPECT_EQ(KillTweens(obj), 0);
    app.Step(30);
    // Both tweens of the object were killed before their first step, so its scale and position
    // never moved, while the sequences ran on to move the other object.
    EXPECT_EQ(obj->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(obj->LocalPosition().y, 0.f);
    EXPECT_TRUE(outer.IsComplete());
    EXPECT_EQ(other->LocalPosition().y, 1.f);
    // After the system has let the dead go, a new tween of the target is found again.
    TweenScale(obj, 2.f, 0.2);
    EXPECT_EQ(KillTweens(obj), 1);
}

TEST_F(TweenTargetTest, KillTweensFromTheTargetsOwnCallback) {
    int completions = 0;
    Tween a = TweenScale(obj, 2.f, 0.1);
    Tween b = TweenLocalY(obj, 2.f, 0.2).OnComplete([&] { ++completions; });
    // The kill comes from inside the completion of one of the target's own tweens. That tween has
    // already ended and stays complete; the other, only half way, stops without its callback,
    // which would have raised the count to 2.
    a.OnComplete([&] {
        ++completions;
        KillTweens(obj);
    });
    app.Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(a.IsComplete());
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTargetTest, TweenWithoutTargetOrAccessorsIsRefusedWithAnError) {
    LogCapture log;
    Tween noTarget = TweenScale(nullptr, 2.f, 0.2);
    Tween noSetter = TweenFloat(
        &gauge, [] { return 0.f; }, nullptr, 1.f, 0.2);
    Sequence noOwner = NewSequence(nullptr);
    // A refused sequence must still accept calls on its handle without harm. FAIL makes the test
    // fail if the callback ever runs.
    noOwner.AppendCallback([] { FAIL(); });
    // The four calls above are expected to leave four errors in all.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains("TweenScale needs a target"));
    app.Step(30);
    EXPECT_FALSE(noTarget.IsActive());
    EXPECT_FALSE(noSetter.IsActive());
    EXPECT_FALSE(noOwner.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

// One tween throws from its update callback and one from its getter. Both errors end up in the log
// instead of escaping from Step, and a tween made after them still finishes.
TEST_F(TweenTargetTest, AFailingCallbackStopsOnlyItsOwnTween) {
    LogCapture log;
    Tween failing =
        TweenGauge(gauge, 1.f, 0.1).OnUpdate([] { throw std::runtime_error("broken label"); });
    Tween throwingGetter = TweenFloat(
        &gauge, []() -> float { throw std::runtime_error("no value"); }, [](float) {}, 1.f, 0.1);
    Tween fine = TweenScale(obj, 2.f, 0.1);
    app.Step(20);
    EXPECT_TRUE(log.Contains("broken label"));
    EXPECT_TRUE(log.Contains("no value"));
    EXPECT_FALSE(failing.IsActive());
    EXPECT_FALSE(failing.IsComplete());
    EXPECT_FALSE(throwingGetter.IsActive());
    EXPECT_TRUE(fine.IsComplete());
}

TEST_F(TweenTargetTest, TweensKeepRunningOnHiddenAndInactiveObjects) {
    // Hiding by scale or deactivating does not stop a tween; only destruction does.
    obj->SetActive(false);
    Tween t = TweenLocalY(obj, 3.f, 0.1);
    app.Step(10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(obj->LocalPosition().y, 3.f);
}

// Uses no fixture because the runtime has to end before the checks, while the tween handle
// outlives it.
TEST(TweenLifetimeTest, EndOfTheRuntimeStopsTweensWithoutCallbacks) {
    int calls = 0;
    Tween t;
    {
        HeadlessApp app;
        auto& g = app.GetRuntime().CreateObject("o")->AddComponent<Gauge>();
        t = TweenFloat(
                &g, [&g] { return g.value; }, [&g](float v) { g.value = v; }, 1.f, 1.0)
                .OnComplete([&] { ++calls; });
        app.Step();
        // Added after the only step, so it could be counted only if the end of the runtime updated
        // the tween once more.
        t.OnUpdate([&] { ++calls; });
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsComplete());
    // Completing through a handle whose runtime is gone must do nothing: the setter refers to a
    // gauge that went with it.
    t.Kill(true);
    EXPECT_EQ(calls, 0);
}

}  // namespace
