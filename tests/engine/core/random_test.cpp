/*
 * Checks that seeded random draws can be repeated and stay within their half-open ranges, minimum
 * included and maximum excluded. Sources are built from fixed seeds, so a failure shows up again
 * on the next run. The shared default generator is reseeded by the test that uses it, as its state
 * outlives a test. The range tests go from ordinary spans to empty ones and to spans that overflow
 * int or float arithmetic.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Random;
using engine::RandomSource;

std::vector<int> Draws(RandomSource& source, int count, int min, int max) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(source.Range(min, max));
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    RandomSource a(1234), b(1234), c(1235);
    const auto first = Draws(a, 200, 0, 340);
    EXPECT_EQ(first, Draws(b, 200, 0, 340));
    EXPECT_NE(first, Draws(c, 200, 0, 340));

    // Reseeding must restart the sequence from its first value, although 200 draws have already
    // been taken.
    a.Reseed(1234);
    EXPECT_EQ(a.Seed(), 1234u);
    EXPECT_EQ(Draws(a, 200, 0, 340), first);
}

TEST(Random, TheDefaultSourceFollowsItsSeed) {
    Random::Seed(77);
    EXPECT_EQ(Random::CurrentSeed(), 77u);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Value() + float(Random::Range(0, 9)));
    Random::Seed(77);
    std::vector<float> again;
    for (int i = 0; i < 50; ++i) again.push_back(Random::Value() + float(Random::Range(0, 9)));
    EXPECT_EQ(first, again);

    const std::uint32_t seed = Random::SeedFromClock();
    EXPECT_EQ(Random::CurrentSeed(), seed);
}

TEST(Random, IntegersStayInsideAndReachBothEnds) {
    struct Range {
        int min, max;
    };
    for (Range r : {Range{0, 2}, Range{-3, 4}, Range{1, 341}, Range{0, 1}}) {
        RandomSource source(9);
        // Both start at values no draw may return, so the checks after the loop pass only if the
        // two ends were really drawn. For {0, 2} that is low 2 and high -1, which must become 0
        // and 1.
        int low = r.max, high = r.min - 1;
        for (int i = 0; i < 20000; ++i) {
            int v = source.Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        EXPECT_EQ(low, r.min);
        EXPECT_EQ(high, r.max - 1);
    }
}

TEST(Random, TheWidestRangeStaysInside) {
    RandomSource source(3);
    // The span is 4294967295, which does not fit in an int, so max - min in plain int arithmetic
    // would overflow.
    const int min = std::numeric_limits<int>::min(), max = std::numeric_limits<int>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = source.Range(min, max);
        ASSERT_LT(v, max);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, IntegersAreEvenlySpread) {
    RandomSource source(5);
    std::array<int, 10> counts{};
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) ++counts[source.Range(0, 10)];
    // Each bucket expects 10000 draws and may be off by 1000. An even spread strays by about 95,
    // so the bound catches real bias rather than noise.
    for (int count : counts) EXPECT_NEAR(count, draws / 10, draws / 100);
}

TEST(Random, AnEmptyRangeGivesItsMinimumWithoutDrawing) {
    RandomSource source(11), untouched(11);
    EXPECT_EQ(source.Range(4, 4), 4);
    EXPECT_EQ(source.Range(9, 2), 9);
    EXPECT_EQ(source.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(source.Range(3.f, -1.f), 3.f);
    // Equal next bits show that none of the four empty or reversed ranges advanced the generator.
    EXPECT_EQ(source.NextBits(), untouched.NextBits());
}

TEST(Random, FloatsStayInside) {
    RandomSource source(21);
    float low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = source.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LT(v, 1.f);
        low = std::min(low, v);
        high = std::max(high, v);
        float r = source.Range(-2.5f, 7.f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LT(r, 7.f);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    // So narrow that rounding would reach the maximum.
    const float next = std::nextafter(1.f, 2.f);
    // The span is one float step, so 1 is the sole value allowed; adding more than half a step to
    // 1 would round up to next.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(source.Range(1.f, next), 1.f);
    // Wider than a float can subtract.
    const float big = std::numeric_limits<float>::max();
    for (int i = 0; i < 1000; ++i) {
        // Here max - min is infinite as a float, so a plain min + value * (max - min) would not
        // stay finite.
        float v = source.Range(-big, big);
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_LT(v, big);
    }
}

}  // namespace
