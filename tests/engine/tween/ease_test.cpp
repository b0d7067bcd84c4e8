/*
 * Checks the easing curves as plain functions of progress, with no runtime or frames. One test
 * pins the ends and the clamping outside 0 to 1, one compares single points with worked values,
 * and two look at the shape of whole curves. The traces print the enum value, so a failure tells
 * which curve broke.
 */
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
        EXPECT_EQ(ApplyEase(e, -0.5), 0);
        EXPECT_EQ(ApplyEase(e, 1.5), 1);
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3, 0.3},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::OutQuad, 0.1, 0.19},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.5, 0.5},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InOutSine, 0.5, 0.5},
        {Ease::InOutSine, 0.25, 0.1464466},
        // 1 + 2.70158 * (-0.5)^3 + 1.70158 * 0.25
        {Ease::OutBack, 0.5, 1.0876975},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.ease) << " at " << c.t);
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-6);
    }
}

// With u = t - 1 the curve is 1 + 2.70158 u^3 + 1.70158 u^2. It is highest near t = 0.58, at about
// 1.1, and still about 1.014 at t = 0.9.
TEST(EaseTest, BackOutOvershootsByAboutTenPercentThenSettles) {
    double peak = 0;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, ApplyEase(Ease::OutBack, i / 1000.0));
    EXPECT_NEAR(peak, 1.1, 0.01);
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.9), 1.0);
}

TEST(EaseTest, AllButBackStayWithinRangeAndNeverGoBack) {
    for (Ease e : kAll) {
        if (e == Ease::OutBack) continue;
        SCOPED_TRACE(int(e));
        // Starting from 0 makes the first comparison a lower bound for the curve as well.
        double last = 0;
        for (int i = 0; i <= 100; ++i) {
            double v = ApplyEase(e, i / 100.0);
            EXPECT_GE(v, last);
            EXPECT_LE(v, 1.0);
            last = v;
        }
    }
}

}  // namespace
