/*
 * Checks what each kind of haptic feedback sends to a recording vibrator. Six kinds must arrive as
 * one waveform each, compared with a table, and Selection as a single plain pulse. The vibration
 * setting and kinds outside the enum must keep the vibrator silent.
 */
#include <gtest/gtest.h>

#include "engine/platform/ScopedServices.h"
#include "game/persistence/PrefsData.h"
#include "game/sound/HapticFeedbackGenerator.h"

using namespace game;

namespace {

// Timings and amplitudes pair up by index. An amplitude of 0 is a pause, so Success waits 0,
// buzzes 20 at strength 40, pauses 20 and buzzes 80 at 255.
struct Expected {
    FeedbackType type;
    std::vector<int> timings;
    std::vector<int> amplitudes;
};

// The patterns as designed, written out step by step.
const Expected kPatterns[] = {
    {FeedbackType::LightImpact, {0, 20}, {0, 40}},
    {FeedbackType::MediumImpact, {0, 40}, {0, 120}},
    {FeedbackType::HeavyImpact, {0, 80}, {0, 255}},
    {FeedbackType::Success, {0, 20, 20, 80}, {0, 40, 0, 255}},
    {FeedbackType::Warning, {0, 80, 20, 40}, {0, 255, 0, 120}},
    {FeedbackType::Failure, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
};

TEST(HapticsTest, EachKindPlaysItsPatternOnceOnTheVibrator) {
    engine::ScopedServices services;
    auto& vibrator = services.Vibrator();
    for (const auto& e : kPatterns) {
        // Clearing first makes the count of one call belong to this kind alone.
        vibrator.Clear();
        HapticFeedbackGenerator::Haptic(e.type);
        ASSERT_EQ(vibrator.Calls().size(), 1u) << int(e.type);
        const auto& call = vibrator.Calls()[0];
        EXPECT_TRUE(call.waveform) << int(e.type);
        EXPECT_EQ(call.timings, e.timings) << int(e.type);
        EXPECT_EQ(call.amplitudes, e.amplitudes) << int(e.type);
        EXPECT_EQ(call.repeat, engine::Vibrator::kNoRepeat) << int(e.type);
    }
    vibrator.Clear();
    HapticFeedbackGenerator::Haptic(FeedbackType::Selection);
    ASSERT_EQ(vibrator.Calls().size(), 1u);
    EXPECT_FALSE(vibrator.Calls()[0].waveform);
    EXPECT_EQ(vibrator.Calls()[0].milliseconds, 20);
    EXPECT_EQ(vibrator.Calls()[0].amplitude, 40);
}

TEST(HapticsTest, NothingReachesTheVibratorWhileVibrationIsOffOrForAnUnknownKind) {
    engine::ScopedServices services;
    auto& vibrator = services.Vibrator();
    PrefsData::VIBRATION_ENABLED.Set(false);
    // Kinds 0 to 6 are the seven named ones; 7 and -1 below lie just outside on either side.
    for (int kind = 0; kind <= 6; ++kind) HapticFeedbackGenerator::Haptic(FeedbackType(kind));
    EXPECT_TRUE(vibrator.Calls().empty());

    PrefsData::VIBRATION_ENABLED.Set(true);
    HapticFeedbackGenerator::Haptic(FeedbackType(7));
    HapticFeedbackGenerator::Haptic(FeedbackType(-1));
    EXPECT_TRUE(vibrator.Calls().empty());
    // A known kind still gets through, so the silence before it came from the unknown values and
    // not from the setting.
    HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
    EXPECT_EQ(vibrator.Calls().size(), 1u);
}

}  // namespace
