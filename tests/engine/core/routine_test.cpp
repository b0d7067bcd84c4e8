/*
 * Checks when coroutines started on a behaviour run, wait, nest, fail and end. A routine runs
 * inside StartRoutine up to its first wait, and after that it moves on while the headless app
 * steps its simulated frames. The test coroutines report through references to locals of the test,
 * which must stay alive for as long as the app is stepped. The later tests tie routines and
 * delayed calls to the life of the object that owns them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

// Members are built in the order they are declared, and each one needs those before it: the
// runtime comes from app, the object from the runtime, and the host from the object. A frame lasts
// 0.01 s.
class RoutineTest : public ::testing::Test {
protected:
    HeadlessApp app{0.01};
    Runtime& rt = app.GetRuntime();
    SceneObject* obj = rt.CreateObject("host");
    Host& host = obj->AddComponent<Host>();
};

Routine WaitThenMark(double seconds, double& resumedAt) {
    co_await Wait(seconds);
    resumedAt = Time::time;
}

TEST(RoutineTiming, WaitResumesOnTheFirstFrameAtOrAfterItsTime) {
    // Frame lengths that do not divide 3 s, and ones that do (and round in binary).
    for (double frame : {0.01, 0.016, 0.1, 0.7, 1.0 / 60}) {
        HeadlessApp local(frame);
        auto* o = local.GetRuntime().CreateObject("o");
        auto& b = o->AddComponent<Host>();
        double resumedAt = -1;
        b.StartRoutine(WaitThenMark(3, resumedAt));
        while (resumedAt < 0) local.Step();
        EXPECT_GE(resumedAt + 1e-6, 3.0) << "frame " << frame;
        // The upper bound rules out a resume one frame late. Thirty frames of 0.1 s may add up to
        // a hair under 3, and waiting on until 3.1 would fail; with 0.7 s frames the fifth, at
        // 3.5, is right.
        EXPECT_LT(resumedAt, 3.0 + frame - 1e-6) << "frame " << frame;
    }
}

Routine Counter(int& ticks) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}

TEST_F(RoutineTest, RunsUntilItsFirstWaitAtOnceThenOncePerFrame) {
    int ticks = 0;
    host.StartRoutine(Counter(ticks));
    EXPECT_EQ(ticks, 0);
    app.Step(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StopsOnDeactivateAndDestroyButNotOnScaleZero) {
    int ticks = 0;
    host.StartRoutine(Counter(ticks));
    obj->SetLocalScale(0);
    app.Step(2);
    EXPECT_EQ(ticks, 2);  // hidden areas keep their sequences running

    obj->SetActive(false);
    // Deactivating ended the routine for good; activating the object again does not bring it back.
    obj->SetActive(true);
    app.Step(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(host.RunningRoutineCount(), 0u);

    auto h = host.StartRoutine(Counter(ticks));
    app.Step();
    EXPECT_EQ(ticks, 3);
    Destroy(obj);
    app.Step(2);  // it still runs in the frame of the Destroy call
    EXPECT_FALSE(h.IsRunning());
    // Two ticks before the deactivation, one from the new routine's first step, and one in the
    // frame of the Destroy call make 4.
    EXPECT_EQ(ticks, 4);
}

// Disabling the behaviour differs from deactivating its object, which ends the routines.
TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutines) {
    int ticks = 0;
    host.StartRoutine(Counter(ticks));
    host.SetEnabled(false);
    app.Step(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, StoppedByHandle) {
    int ticks = 0;
    auto h = host.StartRoutine(Counter(ticks));
    app.Step();
    EXPECT_TRUE(h.IsRunning());
    h.Stop();
    app.Step(2);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(h.IsRunning());
}

// The pointer is taken by value so that the coroutine frame owns a copy; the use count then tells
// whether the frame still exists.
Routine Guarded(std::shared_ptr<int> resource, bool& finished) {
    co_await Wait(10);
    ++*resource;
    finished = true;
}

TEST_F(RoutineTest, DestroyedMidWaitReleasesItsFrame) {
    auto resource = std::make_shared<int>(0);
    bool finished = false;
    host.StartRoutine(Guarded(resource, finished));
    EXPECT_EQ(resource.use_count(), 2);
    app.Step();
    Destroy(obj);
    app.Step();
    EXPECT_EQ(resource.use_count(), 1);  // the frame and its copy are gone
    EXPECT_FALSE(finished);
}

// Each routine that finishes appends a digit to log, so the number records the order: 1, then 11
// after the second child, then 112 when the parent ends.
Routine Child(int& log, double seconds) {
    co_await Wait(seconds);
    log = log * 10 + 1;
}

Routine Parent(int& log, double& doneAt) {
    co_await Child(log, 1);
    co_await Child(log, 0.5);
    log = log * 10 + 2;
    doneAt = Time::time;
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    int log = 0;
    double doneAt = -1;
    host.StartRoutine(Parent(log, doneAt));
    // At 1.2 s the first child is done and the second, begun at 1.0, waits until 1.5.
    app.Advance(1.2);
    EXPECT_EQ(log, 1);
    app.Advance(0.4);
    EXPECT_NEAR(doneAt, 1.5, 0.011);
    EXPECT_EQ(log, 112);
}

Routine ImmediateChild(int& n) {
    ++n;
    co_return;
}

Routine AwaitsImmediate(int& n) {
    co_await ImmediateChild(n);
    co_await ImmediateChild(n);
    ++n;
}

TEST_F(RoutineTest, ChildThatNeverWaitsRunsInline) {
    int n = 0;
    host.StartRoutine(AwaitsImmediate(n));
    // No frame was stepped, so both children and the parent's own increment ran within
    // StartRoutine.
    EXPECT_EQ(n, 3);
}

Routine UntilFlag(bool& flag, bool& passed) {
    co_await Until([&] { return flag; });
    passed = true;
}

TEST_F(RoutineTest, UntilResumesWhenTheConditionHolds) {
    bool flag = false, passed = false;
    host.StartRoutine(UntilFlag(flag, passed));
    app.Step(3);
    EXPECT_FALSE(passed);
    flag = true;
    // The flag changed between frames, and the waiting routine notices it in the next step.
    app.Step();
    EXPECT_TRUE(passed);
}

Routine FailingChild() {
    // Waiting first makes the exception arise during a later step instead of inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("child failed");
}

Routine CatchingParent(std::string& caught) {
    try {
        co_await FailingChild();
    } catch (const std::exception& e) {
        caught = e.what();
    }
}

Routine FailingTop() {
    co_await NextFrame();
    throw std::runtime_error("top failed");
}

TEST_F(RoutineTest, FailuresReachTheAwaitingParentOrTheLog) {
    std::string caught;
    host.StartRoutine(CatchingParent(caught));
    app.Step(2);
    EXPECT_EQ(caught, "child failed");

    LogCapture log;
    // With no parent awaiting it, the exception must end in the log and not escape from Step.
    auto h = host.StartRoutine(FailingTop());
    app.Step(2);
    EXPECT_TRUE(log.Contains("top failed"));
    EXPECT_FALSE(h.IsRunning());
}

Routine DeactivatesOwner(SceneObject* owner, int& after) {
    co_await NextFrame();
    // The routine is stopped while its own body is running, so its frame has to survive until the
    // next wait.
    owner->SetActive(false);
    ++after;  // the body goes on to its next wait, then stops
    co_await NextFrame();
    ++after;
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
    int after = 0;
    host.StartRoutine(DeactivatesOwner(obj, after));
    app.Step(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    LogCapture log;
    obj->SetActive(false);
    int ticks = 0;
    auto h = host.StartRoutine(Counter(ticks));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, DelayedCallsFireOnceAndDieWithTheirOwner) {
    int fired = 0;
    host.Invoke(0.5, [&] { ++fired; });
    // Adding 100 makes a cancelled call that fires anyway stand out from the single expected
    // increment.
    auto cancelled = host.Invoke(0.5, [&] { fired += 100; });
    cancelled.Cancel();
    app.Advance(0.49);
    EXPECT_EQ(fired, 0);
    app.Advance(0.02);
    EXPECT_EQ(fired, 1);
    app.Advance(1);
    EXPECT_EQ(fired, 1);

    host.Invoke(0.1, [&] { ++fired; });
    // This drops the pending call before its 0.1 s are up, and reactivating does not restore it,
    // so fired stays at 1.
    obj->SetActive(false);
    obj->SetActive(true);
    app.Advance(0.5);
    EXPECT_EQ(fired, 1);
}

}  // namespace
