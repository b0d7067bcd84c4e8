#include "engine/platform/Vibrator.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using engine::RecordingVibrator;
using engine::Vibrator;

// 1 ms and an amplitude of 255 are accepted, while the next test refuses 0 ms and 256, so the two
// tests together pin those edges. A call without an amplitude is recorded with kDefaultAmplitude.
TEST(Vibrator, PulsesPassWithAValidLengthAndAmplitude) {
    RecordingVibrator vibrator;
    vibrator.Vibrate(20, 40);
    vibrator.Vibrate(1);
    vibrator.Vibrate(80, 255);
    ASSERT_EQ(vibrator.Calls().size(), 3u);
    EXPECT_FALSE(vibrator.Calls()[0].waveform);
    EXPECT_EQ(vibrator.Calls()[0].milliseconds, 20);
    EXPECT_EQ(vibrator.Calls()[0].amplitude, 40);
    EXPECT_EQ(vibrator.Calls()[1].amplitude, Vibrator::kDefaultAmplitude);
}

TEST(Vibrator, BadPulsesAreLoggedAndNotPlayed) {
    struct Case {
        int milliseconds, amplitude;
    };
    for (Case c : {Case{0, 40}, Case{-5, 40}, Case{20, 0}, Case{20, 256}, Case{20, -2}}) {
        // Made anew for each case, so the count of exactly one error belongs to this call alone.
        engine::LogCapture log;
        RecordingVibrator vibrator;
        vibrator.Vibrate(c.milliseconds, c.amplitude);
        EXPECT_TRUE(vibrator.Calls().empty()) << c.milliseconds << " " << c.amplitude;
        EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), 1);
    }
}

TEST(Vibrator, WaveformsKeepTheirStepsAndRepeat) {
    RecordingVibrator vibrator;
    const std::vector<int> timings{0, 40, 20, 40, 20, 80, 20, 20};
    const std::vector<int> amplitudes{0, 120, 0, 120, 0, 255, 0, 40};
    vibrator.VibrateWaveform(timings, amplitudes);
    // An empty amplitude list is allowed beside two timings and is recorded as empty, not filled
    // in. Repeat index 1 is the last valid one for two steps.
    vibrator.VibrateWaveform({0, 80}, {}, 1);
    ASSERT_EQ(vibrator.Calls().size(), 2u);
    EXPECT_TRUE(vibrator.Calls()[0].waveform);
    EXPECT_EQ(vibrator.Calls()[0].timings, timings);
    EXPECT_EQ(vibrator.Calls()[0].amplitudes, amplitudes);
    EXPECT_EQ(vibrator.Calls()[0].repeat, Vibrator::kNoRepeat);
    EXPECT_TRUE(vibrator.Calls()[1].amplitudes.empty());
    EXPECT_EQ(vibrator.Calls()[1].repeat, 1);
}

TEST(Vibrator, BadWaveformsAreLoggedAndNotPlayed) {
    struct Case {
        const char* what;
        std::vector<int> timings, amplitudes;
        int repeat;
        const char* reason;
    };
    // Each row is meant to trip one rule, and its reason is a piece of the logged message. With
    // two steps, repeat index 2 is the first past the end.
    const Case cases[] = {
        {"no steps", {}, {}, -1, "without steps"},
        {"sizes differ", {0, 40}, {0}, -1, "2 timings and 1 amplitudes"},
        {"negative step", {0, -40}, {0, 120}, -1, "step of -40"},
        {"all off", {0, 0}, {0, 0}, -1, "zero length"},
        {"loud", {0, 40}, {0, 300}, -1, "amplitude of 300"},
        {"quiet", {0, 40}, {-1, 120}, -1, "amplitude of -1"},
        {"repeat past the end", {0, 40}, {0, 120}, 2, "repeat index 2"},
        {"repeat below -1", {0, 40}, {0, 120}, -2, "repeat index -2"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        RecordingVibrator vibrator;
        vibrator.VibrateWaveform(c.timings, c.amplitudes, c.repeat);
        EXPECT_TRUE(vibrator.Calls().empty()) << c.what;
        EXPECT_TRUE(log.Contains(c.reason)) << c.what;
        // The static check must give a non-empty answer for the same arguments, without a
        // vibrator.
        EXPECT_EQ(Vibrator::CheckWaveform(c.timings, c.amplitudes, c.repeat).empty(), false);
    }
}

TEST(Vibrator, RecordingCountsCancelsAndClears) {
    RecordingVibrator vibrator;
    vibrator.Vibrate(20);
    vibrator.Cancel();
    EXPECT_EQ(vibrator.Cancels(), 1);
    // Clear resets both the recorded calls and the cancel count.
    vibrator.Clear();
    EXPECT_TRUE(vibrator.Calls().empty());
    EXPECT_EQ(vibrator.Cancels(), 0);
    EXPECT_TRUE(vibrator.HasVibrator());
    vibrator.SetHasVibrator(false);
    EXPECT_FALSE(vibrator.HasVibrator());
}

TEST(Vibrator, TheNullOneHasNoVibratorAndTakesCallsQuietly) {
    engine::LogCapture log;
    engine::NullVibrator vibrator;
    EXPECT_FALSE(vibrator.HasVibrator());
    vibrator.Vibrate(20, 40);
    vibrator.VibrateWaveform({0, 20}, {0, 40});
    vibrator.Cancel();
    // Counts from Warning upwards, so errors would fail this too.
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
}

}  // namespace
