// The kept pop must play exactly as a pop made of new tweens at every press.
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "game/shell/Pop.h"

namespace {

using namespace engine;

// The pop as made anew each time: kill, then up and, once up, back down.
void FreshPop(SceneObject* self) {
    KillTweens(self);
    TweenScale(self, 1.2f, 0.2).SetEase(Ease::OutQuad).OnComplete([self] {
        TweenScale(self, 1.f, 0.2).SetEase(Ease::OutQuad);
    });
}

TEST(PopTest, MatchesNewTweensOnEveryFrameAtAnyFrameTimeAndRepeat) {
    // Frames with pops: single, several in one frame (forty figures credited at once),
    // and a pop again while the last one runs, up or down.
    const struct {
        double frame;
        std::vector<int> popsAt;  // a frame number once per pop in that frame
    } cases[] = {
        {0.25, {1, 5, 5, 5, 9, 10}},
        {0.01, {1, 2, 2, 30, 45, 45, 45, 90, 200}},
        {0.07, {3, 4, 11, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        HeadlessApp app(c.frame);
        SceneObject* fresh = app.GetRuntime().CreateObject("fresh");
        SceneObject* kept = app.GetRuntime().CreateObject("kept");
        game::Pop pop;
        std::size_t next = 0;
        for (int frame = 1; frame <= 300; ++frame) {
            for (; next < c.popsAt.size() && c.popsAt[next] == frame; ++next) {
                FreshPop(fresh);
                pop.Play(*kept);
            }
            app.Step();
            ASSERT_EQ(fresh->LocalScale(), kept->LocalScale()) << "frame " << frame;
        }
        EXPECT_EQ(kept->LocalScale(), Vec2(1, 1));
        EXPECT_EQ(TweenSystem::Current().ActiveCount(), 0u);
    }
}

TEST(PopTest, MovesOnToAnotherObjectAndStopsOtherTweensOfIt) {
    HeadlessApp app(0.01);
    SceneObject* first = app.GetRuntime().CreateObject("first");
    SceneObject* second = app.GetRuntime().CreateObject("second");
    game::Pop pop;
    pop.Play(*first);
    app.Step(10);
    Tween other = TweenScale(second, 3.f, 1.0);
    pop.Play(*second);
    app.Step(50);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(first->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(second->LocalScale(), Vec2(1, 1));
}

}  // namespace
