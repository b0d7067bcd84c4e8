/*
 * Turns a feedback kind into calls on the device's vibrator: Selection goes out as a single pulse,
 * while the other kinds are chained from three base pulses and sent as one waveform. Haptic reads
 * the player's setting on each call, so a change counts from the next feedback on. Nothing is kept
 * between calls.
 */
#include "game/sound/HapticFeedbackGenerator.h"

#include <initializer_list>

#include "engine/platform/Services.h"
#include "game/persistence/PrefsData.h"

namespace game {
namespace {

struct Pulse {
    int milliseconds;
    int amplitude;
};

// The three base pulses everything is made of.
constexpr Pulse kLight{20, 40};
constexpr Pulse kMedium{40, 120};
constexpr Pulse kHeavy{80, 255};
// The silence between two pulses of one pattern.
constexpr int kGapMilliseconds = 20;

// Each pulse adds an off step and an on step to both lists, so they stay equally long: kLight then
// kHeavy gives timings 0, 20, 20, 80 and amplitudes 0, 40, 0, 255.
VibrationPattern Chain(std::initializer_list<Pulse> pulses) {
    VibrationPattern pattern;
    int gap = 0;  // the first pulse starts at once
    for (const Pulse& p : pulses) {
        pattern.timings.insert(pattern.timings.end(), {gap, p.milliseconds});
        pattern.amplitudes.insert(pattern.amplitudes.end(), {0, p.amplitude});
        gap = kGapMilliseconds;
    }
    return pattern;
}

}  // namespace

VibrationPattern HapticFeedbackGenerator::PatternOf(FeedbackType type) {
    switch (type) {
        case FeedbackType::LightImpact: return Chain({kLight});
        case FeedbackType::MediumImpact: return Chain({kMedium});
        case FeedbackType::HeavyImpact: return Chain({kHeavy});
        case FeedbackType::Success: return Chain({kLight, kHeavy});
        case FeedbackType::Warning: return Chain({kHeavy, kMedium});
        case FeedbackType::Failure: return Chain({kMedium, kMedium, kHeavy, kLight});
        case FeedbackType::Selection: break;
    }
    return {};
}

void HapticFeedbackGenerator::Haptic(FeedbackType type) {
    if (!PrefsData::VIBRATION_ENABLED.Get()) return;
    if (type == FeedbackType::Selection) {
        engine::Services::Vibrator().Vibrate(kSelectionMilliseconds, kSelectionAmplitude);
        return;
    }
    VibrationPattern pattern = PatternOf(type);
    // A value outside the enum matches no case in PatternOf and ends here, without a call to the
    // vibrator.
    if (pattern.timings.empty()) return;
    engine::Services::Vibrator().VibrateWaveform(pattern.timings, pattern.amplitudes,
                                                 engine::Vibrator::kNoRepeat);
}

}  // namespace game
