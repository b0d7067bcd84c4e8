// Sequences: placement (append, join, insert), calls and pauses, loops, kill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

namespace {

using namespace engine;
using test::Gauge;
using test::TweenFixture;

// Frames are 10 ms, so for a sequence made before the first step a call due at 0.2 s is noted as
// frame 20. The exact frame numbers in the tests rest on this.
class SequenceTest : public TweenFixture {
protected:
    // Records each call with the frame it ran in.
    std::function<void()> Note(std::string name) {
        // The frame is read when the call runs, not when Note is called. The name is captured by
        // copy because the parameter is gone by then.
        return [this, name] { notes.push_back(name + "@" + std::to_string(Time::frameCount)); };
    }
    // Each gauge added to the shared object is a target with its own value, starting at 0, so
    // tweens of different gauges don't disturb each other.
    Gauge& NewGauge() { return obj->AddComponent<Gauge>(); }

    std::vector<std::string> notes;
};

TEST_F(SequenceTest, AppendedTweensRunInTurnEachFromWhereThePreviousEnded) {
    // The pop: to 1.2 over 0.2 s, then back to 1 over 0.2 s.
    Sequence pop = NewSequence(obj);
    pop.Append(TweenScale(obj, 1.2f, 0.2)).Append(TweenScale(obj, 1.f, 0.2));
    pop.OnComplete(Note("done"));
    app.Step(20);
    EXPECT_EQ(obj->LocalScale(), Vec2(1.2f, 1.2f));
    // The second tween was made while the scale was still 1, yet it must start from 1.2: a start
    // value read at creation would give 1 here instead of 1.05.
    app.Step(10);
    EXPECT_NEAR(obj->LocalScale().x, 1.2f - 0.2f * 0.75f, 1e-4);  // quad out, halfway back
    // Frame 39 is the last one before the end, so these two steps pin the completion to frame 40.
    // The five steps after it would show a second "done".
    app.Step(9);
    EXPECT_TRUE(pop.IsActive());
    app.Step();
    EXPECT_EQ(obj->LocalScale(), Vec2(1, 1));
    EXPECT_TRUE(pop.IsComplete());
    app.Step(5);
    EXPECT_EQ(notes, std::vector<std::string>{"done@40"});
}

TEST_F(SequenceTest, YoyoOfTwoEndsAtTheStartEvenWhenPartsShareAProperty) {
    Sequence pop = NewSequence(obj);
    pop.Append(TweenScale(obj, 1.2f, 0.2)).Append(TweenScale(obj, 0.5f, 0.2));
    pop.SetLoops(2, LoopType::Yoyo);
    app.Step(40);
    EXPECT_EQ(obj->LocalScale(), Vec2(0.5f, 0.5f));
    // Now at 0.55 s, which is 0.15 s into the backward pass, or 0.25 s on the timeline: inside the
    // second part, which covers 0.2 to 0.4 s.
    app.Step(15);
    // A long frame from the middle of the second part back into the first: the first
    // part's value wins, not the second part's start.
    Rt().Frame(0.15f);
    // At 0.7 s in all the backward pass stands at 0.1 s on the timeline, half way through the
    // first part. Quad out gives 3/4 there, so 1 + 0.2 * 0.75 = 1.15.
    EXPECT_NEAR(obj->LocalScale().x, 1.15f, 1e-4);
    // 0.8 s in all: 55 frames of 0.01 s, the long one, then 10 more.
    EXPECT_EQ(StepUntil([&] { return pop.IsComplete(); }), 66);
    EXPECT_EQ(obj->LocalScale(), Vec2(1, 1));
}

// The joined tween starts with b at 0.2 s, not after it, and ends at 0.3 s. What is appended next
// waits for the longer of the two, so the call comes at 0.5 s.
TEST_F(SequenceTest, JoinRunsAlongsideTheLastAppended) {
    Gauge &a = NewGauge(), &b = NewGauge(), &c = NewGauge();
    Sequence s = NewSequence(obj);
    s.Append(TweenGauge(a, 1.f, 0.2))
        .Append(TweenGauge(b, 1.f, 0.3))
        .Join(TweenGauge(c, 1.f, 0.1))
        .AppendCallback(Note("after"));
    app.Step(20);
    EXPECT_EQ(a.value, 1.f);
    EXPECT_EQ(b.value, 0.f);
    EXPECT_EQ(c.value, 0.f);
    app.Step(10);
    EXPECT_EQ(c.value, 1.f);
    EXPECT_NEAR(b.value, 1 / 3.f, 1e-4);
    EXPECT_EQ(StepUntil([&] { return s.IsComplete(); }), 50);
    EXPECT_EQ(b.value, 1.f);
    EXPECT_EQ(notes, std::vector<std::string>{"after@50"});
}

// InsertCallback takes a time on the timeline and leaves the append position alone: the scale
// tween still starts at 0.1 s, so "last" falls on frame 20. A call at time 0 runs in the first
// frame, and the completion follows the calls of its own frame.
TEST_F(SequenceTest, CallsAndPausesRunAtTheirPlaceInOrder) {
    Sequence s = NewSequence(obj);
    s.AppendCallback(Note("first"))
        .AppendInterval(0.1)
        .AppendCallback(Note("after pause"))
        .InsertCallback(0.05, Note("inserted"))
        .Append(TweenScale(obj, 2.f, 0.1))
        .AppendCallback(Note("last"));
    s.OnComplete(Note("complete"));
    app.Step(30);
    EXPECT_EQ(notes, (std::vector<std::string>{"first@1", "inserted@5", "after pause@10", "last@20",
                                               "complete@20"}));
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingInOrder) {
    Gauge& g = NewGauge();
    Sequence s = NewSequence(obj);
    // The call reads the scale itself, so the note proves that the tween before it had already
    // been set to its end value, although everything happens within one frame.
    s.Append(TweenScale(obj, 2.f, 0.1))
        .AppendCallback([&] { notes.push_back("scale " + std::to_string(obj->LocalScale().x)); })
        .Append(TweenGauge(g, 5.f, 0.2))
        .AppendCallback(Note("end"));
    // A frame far longer than the sequence.
    Rt().Frame(3.f);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_EQ(obj->LocalScale(), Vec2(2, 2));
    EXPECT_EQ(g.value, 5.f);
    EXPECT_EQ(notes, (std::vector<std::string>{"scale 2.000000", "end@1"}));
}

TEST_F(SequenceTest, YoyoPlaysBackToTheStartAndRunsCallsOnForwardPasses) {
    Gauge &a = NewGauge(), &b = NewGauge();
    // A start other than 0 shows that the way back leads to the value found at the beginning.
    a.value = 0.5f;
    Sequence s = NewSequence(obj);
    s.Append(TweenGauge(a, 1.f, 0.1)).AppendCallback(Note("mid")).Append(TweenGauge(b, 2.f, 0.1));
    s.SetLoops(4, LoopType::Yoyo);
    app.Step(20);
    EXPECT_EQ(a.value, 1.f);
    EXPECT_EQ(b.value, 2.f);
    // 0.05 s into the second pass, b is half way from 2 back to 0, and a is not reached yet.
    app.Step(5);  // backwards through b
    EXPECT_NEAR(b.value, 1.f, 1e-4);
    EXPECT_EQ(a.value, 1.f);
    app.Step(15);
    EXPECT_NEAR(a.value, 0.5f, 1e-4);
    EXPECT_EQ(b.value, 0.f);
    // Four passes of 0.2 s end at frame 80. Forward passes start at 0 and 0.4 s, so "mid" runs in
    // frames 10 and 50, while the backward passes cross it at 0.3 and 0.7 s without calling it.
    EXPECT_EQ(StepUntil([&] { return s.IsComplete(); }), 80);
    EXPECT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.value, 0.f);
    EXPECT_EQ(notes, (std::vector<std::string>{"mid@10", "mid@50"}));
}

TEST_F(SequenceTest, RestartLoopsResetToTheStartValuesAndRepeatTheCalls) {
    Gauge& g = NewGauge();
    g.value = 1;
    Sequence s = NewSequence(obj);
    s.AppendCallback(Note("begin")).Append(TweenGauge(g, 3.f, 0.1));
    s.SetLoops(3);
    app.Step(10);
    // At exactly 0.1 s the gauge shows the end of the first loop, not the start of the next. The
    // second "begin" therefore runs in frame 11, not 10.
    EXPECT_EQ(g.value, 3.f);
    app.Step(5);
    EXPECT_NEAR(g.value, 2.f, 1e-4);  // from 1 again, not from 3
    EXPECT_EQ(StepUntil([&] { return s.IsComplete(); }), 30);
    EXPECT_EQ(g.value, 3.f);
    EXPECT_EQ(notes, (std::vector<std::string>{"begin@1", "begin@11", "begin@21"}));
}

TEST_F(SequenceTest, ALongFrameOverALoopsEndStillRunsItsLastCalls) {
    Gauge& g = NewGauge();
    Sequence s = NewSequence(obj);
    s.Append(TweenGauge(g, 3.f, 0.1)).AppendCallback(Note("end"));
    s.SetLoops(2);
    app.Step(5);
    // The frame goes from 0.05 to 0.15 s, across the loop's end at 0.1 s. The call placed there
    // must not be lost when the time wraps, hence "end@6".
    Rt().Frame(0.1f);  // to 0.05 s into the second loop
    EXPECT_NEAR(g.value, 1.5f, 1e-4);
    app.Step(5);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_EQ(notes, (std::vector<std::string>{"end@6", "end@11"}));
}

TEST_F(SequenceTest, AFrameSpanningManyLoopsLandsInTheRightPass) {
    Gauge& g = NewGauge();
    Sequence s = NewSequence(obj);
    s.Append(TweenGauge(g, 1.f, 0.1)).Append(TweenGauge(g, 3.f, 0.1)).SetLoops(-1, LoopType::Yoyo);
    app.Step(5);
    // Passes last 0.2 s and count from 0, so odd ones run backwards. 1.05 s leaves 0.05 s in pass
    // 5, which is 0.15 s on the timeline: half way from 1 to 3 in the second tween.
    Rt().Frame(1.f);  // to 1.05 s: 0.05 s into pass 5, which runs backwards
    EXPECT_NEAR(g.value, 2.f, 1e-4);
    Rt().Frame(0.2f);  // 0.05 s into pass 6, forwards
    EXPECT_NEAR(g.value, 0.5f, 1e-4);
}

TEST_F(SequenceTest, EndlessYoyoSequenceBobsUntilKilled) {
    // Arrow bob: up by 100 and back, forever, with sine in-out.
    obj->SetLocalPosition({0, 50});
    Sequence bob = NewSequence(obj);
    bob.Append(TweenLocalY(obj, 150.f, 0.5).SetEase(Ease::InOutSine)).SetLoops(-1, LoopType::Yoyo);
    // 1000 frames are 10 s, or 20 passes of 0.5 s. An even number of passes ends at the start, and
    // the 50 frames after it make one more pass up.
    app.Step(1000);
    EXPECT_NEAR(obj->LocalPosition().y, 50.f, 1e-3);
    app.Step(50);
    EXPECT_NEAR(obj->LocalPosition().y, 150.f, 1e-3);
    EXPECT_TRUE(bob.IsActive());
    bob.Kill();
    app.Step(10);
    EXPECT_NEAR(obj->LocalPosition().y, 150.f, 1e-3);
    EXPECT_FALSE(bob.IsActive());
}

TEST_F(SequenceTest, KillStopsEverythingKillCompletingJumpsToTheEnd) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "plain");
        notes.clear();
        // Fresh gauges for each round, since those of the round before have already been moved.
        Gauge &a = NewGauge(), &b = NewGauge();
        Tween first = TweenGauge(a, 1.f, 0.2).OnComplete(Note("first"));
        Sequence s = NewSequence(obj);
        s.Append(first).Append(TweenGauge(b, 1.f, 0.2)).AppendCallback(Note("call"));
        s.OnComplete(Note("seq"));
        app.Step(10);
        s.Kill(complete);
        // The frame number doesn't advance until the next step, so notes carrying it prove that
        // Kill(true) ran the callbacks itself, in timeline order, and left none for a later frame.
        std::int64_t at = Time::frameCount;
        app.Step(50);
        EXPECT_FALSE(s.IsActive());
        EXPECT_FALSE(first.IsActive());
        if (complete) {
            EXPECT_EQ(a.value, 1.f);
            EXPECT_EQ(b.value, 1.f);
            std::string f = "@" + std::to_string(at);
            EXPECT_EQ(notes, (std::vector<std::string>{"first" + f, "call" + f, "seq" + f}));
        } else {
            EXPECT_NEAR(a.value, 0.5f, 1e-4);
            EXPECT_EQ(b.value, 0.f);
            EXPECT_TRUE(notes.empty());
        }
    }
}

// The kill happens in frame 10, in the middle of the timeline. Neither the rest of that frame's
// calls, nor its update, nor the completion may follow, and the gauge stays at 1 because the last
// tween never starts.
TEST_F(SequenceTest, ACallThatKillsItsSequenceStopsItThere) {
    Gauge& g = NewGauge();
    Sequence s = NewSequence(obj);
    s.Append(TweenGauge(g, 1.f, 0.1))
        .AppendCallback([&] { s.Kill(); })
        .AppendCallback(Note("after"))
        .Append(TweenGauge(g, 0.f, 0.1));
    s.OnUpdate(Note("update")).OnComplete(Note("complete"));
    app.Step(30);
    EXPECT_EQ(notes.size(), 9u);  // updates of frames 1 to 9 only
    EXPECT_EQ(notes.back(), "update@9");
    EXPECT_EQ(g.value, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequenceWithDelaysKeepsItsPlace) {
    Gauge &a = NewGauge(), &b = NewGauge();
    Sequence inner = NewSequence(obj);
    inner.Append(TweenGauge(b, 1.f, 0.1)).AppendCallback(Note("inner end"));
    Sequence outer = NewSequence(obj);
    // A part's delay takes up time in its parent. On the outer timeline a runs from 0.1 to 0.2 s
    // and b from 0.25 to 0.35 s. The outer delay of 0.1 s shifts the end to 0.45 s, frame 45.
    outer.Append(TweenGauge(a, 1.f, 0.1).SetDelay(0.1)).Append(inner.SetDelay(0.05));
    outer.SetDelay(0.1).OnComplete(Note("outer end"));
    app.Step(30);
    EXPECT_EQ(a.value, 1.f);
    EXPECT_EQ(b.value, 0.f);
    // At 0.3 s the inner sequence is still waiting out its own delay, which counts as active.
    EXPECT_TRUE(inner.IsActive());
    app.Step(30);
    EXPECT_EQ(b.value, 1.f);
    EXPECT_EQ(notes, (std::vector<std::string>{"inner end@45", "outer end@45"}));
}

TEST_F(SequenceTest, DestroyedPartsGoQuietAndADestroyedOwnerEndsTheSequence) {
    SceneObject* part = Rt().CreateObject("part");
    Gauge& g = NewGauge();
    Sequence s = NewSequence(obj);
    // The part whose target dies keeps its 0.1 s on the timeline, so "on" still comes in frame 10
    // rather than early.
    s.Append(TweenScale(part, 2.f, 0.1)).AppendCallback(Note("on")).Append(TweenGauge(g, 1.f, 0.1));
    // Owned by the object that gets destroyed, so it ends before its call is due, without counting
    // as complete.
    Sequence doomed = NewSequence(part);
    doomed.AppendInterval(0.1).AppendCallback(Note("never"));
    app.Step(5);
    Destroy(part);
    app.Step(30);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_EQ(g.value, 1.f);
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_FALSE(doomed.IsComplete());
    EXPECT_EQ(notes, std::vector<std::string>{"on@10"});
}

TEST_F(SequenceTest, TakesOnlyFreshTweensBeforeItBegins) {
    LogCapture log;
    Tween running = TweenLocalY(obj, 2.f, 0.2);
    Tween endless = TweenScale(obj, 2.f, 0.2).SetLoops(-1);
    app.Step();
    Sequence s = NewSequence(obj);
    Tween fresh = TweenGauge(gauge, 1.f, 0.1);
    // Four of these are refused: the two tweens already stepped, one of them also endless, then
    // the second use of the same tween, and the sequence appended to itself.
    s.Append(running).Append(endless).Append(fresh).Append(fresh).Append(s);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 4);
    // This step begins the sequence, which closes it to further parts.
    app.Step();
    s.Append(TweenGauge(gauge, 0.f, 0.1));
    EXPECT_EQ(log.CountAtLeast(LogLevel::Error), 5);
    // Refused tweens run on by themselves.
    EXPECT_EQ(StepUntil([&] { return s.IsComplete(); }), 11);
    EXPECT_EQ(StepUntil([&] { return !running.IsActive(); }), 20);
    EXPECT_TRUE(running.IsComplete());
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(SequenceTest, EaseOnASequenceReshapesItsTimeline) {
    Gauge& g = NewGauge();
    Sequence s = NewSequence(obj);
    // Append returns the sequence, so the ease applies to it and not to the gauge's tween, which
    // stays linear. Half the time is thus 0.25 on the timeline.
    s.Append(TweenGauge(g, 1.f, 1.0)).SetEase(Ease::InQuad);
    app.Step(50);
    EXPECT_NEAR(g.value, 0.25f, 1e-4);
}

}  // namespace
