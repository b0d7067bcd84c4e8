#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::ApplyEase;
using engine::Ease;

constexpr Ease kAll[] = {Ease::Linear,    Ease::InQuad,  Ease::OutQuad,
                         Ease::InOutQuad, Ease::OutBack, Ease::InOutSine};

TEST(EaseTest, EveryEaseMapsTheEndsExactlyAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(int(e));
        EXPECT_EQ(ApplyEase(e, 0), 0);
        EXPECT_EQ(ApplyEase(e, 1), 1);
        EXPECT_EQ(ApplyEase(e, -0.5f), 0);
        EXPECT_EQ(ApplyEase(e, 1.5f), 1);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.1f, 0.19f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        // 1 + 2.70158 * (-0.5)^3 + 1.70158 * 0.25
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.ease) << " at " << c.t);
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-6);
    }
}

TEST(EaseTest, BackOutOvershootsByAboutTenPercentThenSettles) {
    float peak = 0;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, ApplyEase(Ease::OutBack, i / 1000.f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.9f), 1.f);
}

TEST(EaseTest, AllButBackStayWithinRangeAndNeverGoBack) {
    for (Ease e : kAll) {
        if (e == Ease::OutBack) continue;
        SCOPED_TRACE(int(e));
        float last = 0;
        for (int i = 0; i <= 100; ++i) {
            float v = ApplyEase(e, i / 100.f);
            EXPECT_GE(v, last);
            EXPECT_LE(v, 1.f);
            last = v;
        }
    }
}

}  // namespace
