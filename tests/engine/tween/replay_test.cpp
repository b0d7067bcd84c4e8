// A kept tween played again must play exactly as a new one made at that moment.
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"

namespace {

using namespace engine;

class ReplayTest : public test::TweenFixture {
protected:
    ReplayTest() : TweenFixture(0.25) {}
};

TEST(ReplayPlayTest, MatchesANewTweenMadeAtTheReplayOnEveryFrame) {
    // Plays before the frames given (a frame number once per play): once, several
    // times in one frame, and again while the last play runs or after it ended.
    const struct {
        double frame;
        std::vector<int> playsAt;
    } cases[] = {
        {0.25, {1, 2, 2, 2, 9}},
        {0.01, {1, 2, 2, 30, 45, 45, 90}},
        {0.07, {3, 4, 11, 11, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        HeadlessApp app(c.frame);
        SceneObject* fresh = app.GetRuntime().CreateObject("fresh");
        SceneObject* replayed = app.GetRuntime().CreateObject("replayed");
        Tween kept;
        std::size_t next = 0;
        for (int frame = 1; frame <= 150; ++frame) {
            for (; next < c.playsAt.size() && c.playsAt[next] == frame; ++next) {
                const Vec2 to = fresh->LocalScale() + Vec2{1, 2};
                KillTweens(fresh);
                TweenScale(fresh, to, 0.3).SetEase(Ease::InOutSine);
                KillTweens(replayed);
                if (kept.CanReplay(replayed))
                    ReplayTowards<Vec2>(kept, to);
                else
                    kept = TweenScale(replayed, to, 0.3).SetEase(Ease::InOutSine).KeepForReplay();
            }
            app.Step();
            ASSERT_EQ(fresh->LocalScale(), replayed->LocalScale()) << "frame " << frame;
        }
        EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
    }
}

TEST_F(ReplayTest, ReplayStepsOnceAfterTheTweensMadeBeforeAndTowardsANewEnd) {
    // The last setter of a property wins: a replayed tween steps after a tween made
    // before its replay, as a new tween would, and only once per frame.
    std::vector<char> order;
    Tween kept = TweenFloat(
                     obj, [this] { return gauge.value; },
                     [this, &order](float v) {
                         gauge.value = v;
                         order.push_back('k');
                     },
                     1.f, 1.0)
                     .SetEase(Ease::Linear)
                     .KeepForReplay();
    app.Step(2);
    TweenFloat(
        obj, [] { return 0.f; }, [&order](float) { order.push_back('o'); }, 1.f, 1.0);
    ReplayTowards<float>(kept, 4.f);
    kept.Replay();  // twice in one frame: still one play
    order.clear();
    // Its time counts from the frame of the replay, from where the first play left it.
    app.Step();
    EXPECT_EQ(order, (std::vector<char>{'o', 'k'}));
    EXPECT_FLOAT_EQ(gauge.value, 0.5f + (4.f - 0.5f) * 0.25f);
    app.Step(2);
    EXPECT_FLOAT_EQ(gauge.value, 0.5f + (4.f - 0.5f) * 0.75f);
    app.Step();
    EXPECT_EQ(gauge.value, 4.f);
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_TRUE(kept.CanReplay(obj));
}

TEST_F(ReplayTest, AKeptTweenHoldsItsCallbacksAndKillTweensStillFindsIt) {
    int completions = 0;
    Tween kept = TweenGauge(gauge, 1.f, 0.5).OnComplete([&] { ++completions; }).KeepForReplay();
    app.Step(3);
    EXPECT_EQ(completions, 1);
    for (int round = 0; round < 3; ++round) {
        kept.Replay();
        app.Step();
        EXPECT_EQ(KillTweens(&gauge), 1);
        EXPECT_FALSE(kept.IsActive());
    }
    kept.Replay();
    app.Step(3);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(gauge.value, 1.f);
}

TEST_F(ReplayTest, RefusedForSequencesPartsOwnStepsAndLostTargets) {
    LogCapture log;
    // A part of a sequence.
    Tween part = TweenGauge(gauge, 1.f, 0.5).KeepForReplay();
    NewSequence(obj).Append(part);
    EXPECT_FALSE(part.CanReplay(&gauge));
    part.Replay();
    // From its own callback.
    Tween self;
    self = TweenGauge(gauge, 2.f, 0.25).KeepForReplay().OnComplete([&self] { self.Replay(); });
    // A destroyed target.
    SceneObject* gone = Rt().CreateObject("gone");
    Tween orphan = TweenScale(gone, 2.f, 0.25).KeepForReplay();
    Destroy(gone);
    app.Step(2);
    EXPECT_FALSE(orphan.CanReplay(gone));
    orphan.Replay();
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(log.Count("replayed"), 3);
    // A tween of another type.
    ReplayTowards<Vec2>(self, Vec2{1, 1});
    EXPECT_EQ(log.Count("replayed"), 4);
}

}  // namespace
