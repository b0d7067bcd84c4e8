// A routine awaiting a tween resumes once the tween is over, however it ended.
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace {

using namespace engine;
using test::TweenFixture;

// The await takes its own copy of the handle, so a test may pass a temporary. A resumedAt of -1
// means the routine is still waiting.
class Waiter : public Behaviour {
public:
    std::int64_t resumedAt = -1;
    Routine Await(Tween tween) {
        co_await WaitFor(tween);
        resumedAt = Time::frameCount;
    }
};

class WaitForTest : public TweenFixture {
protected:
    Waiter& waiter = Rt().CreateObject("waiter")->AddComponent<Waiter>();
};

TEST_F(WaitForTest, ResumesOnTheFrameAfterTheTweenEnds) {
    // Tweens advance after the routines: an end in frame 20 is seen in frame 21.
    Tween t = TweenScale(obj, 2.f, 0.2);
    waiter.StartRoutine(waiter.Await(t));
    app.Step(20);
    EXPECT_EQ(waiter.resumedAt, -1);
    app.Step();
    EXPECT_EQ(waiter.resumedAt, 21);
}

TEST_F(WaitForTest, ResumesWhenTheTweenIsKilledOrLosesItsTarget) {
    SceneObject* doomed = Rt().CreateObject("doomed");
    // Sits on an object of its own, so destroying the tween's target cannot take the waiting
    // routine with it.
    Waiter& second = Rt().CreateObject("second")->AddComponent<Waiter>();
    // Loops without end, so only the Kill below can finish it.
    Tween killed = TweenScale(obj, 2.f, 1.0).SetLoops(-1);
    Tween orphaned = TweenScale(doomed, 2.f, 1.0);
    waiter.StartRoutine(waiter.Await(killed));
    second.StartRoutine(second.Await(orphaned));
    app.Step(5);
    killed.Kill();
    Destroy(doomed);
    // Both ends come between frames 5 and 6, so the routine step of frame 6 already sees them.
    app.Step();
    EXPECT_EQ(waiter.resumedAt, 6);
    EXPECT_EQ(second.resumedAt, 6);
}

TEST_F(WaitForTest, AwaitingASequenceOrAnEndedTweenOrNothing) {
    Sequence s = NewSequence(obj);
    s.Append(TweenScale(obj, 2.f, 0.1)).Append(TweenScale(obj, 1.f, 0.1));
    waiter.StartRoutine(waiter.Await(s));
    // The two 0.1 s parts fill frames 1 to 20, and the routine sees the end one frame later.
    app.Step(21);
    EXPECT_EQ(waiter.resumedAt, 21);
    Waiter& late = obj->AddComponent<Waiter>();
    late.StartRoutine(late.Await(s));
    EXPECT_EQ(late.resumedAt, 21);  // at once, inside StartRoutine
    Waiter& none = obj->AddComponent<Waiter>();
    none.StartRoutine(none.Await(Tween()));
    EXPECT_EQ(none.resumedAt, 21);
}

}  // namespace
