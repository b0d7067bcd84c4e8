#pragma once
// Vibration feedback of seven kinds, played once on the device's vibrator while the
// player's vibration setting is on.
#include <vector>

namespace game {

enum class FeedbackType {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Selection,
    Success,
    Warning,
    Failure,
};

// A waveform: alternating off and on steps in milliseconds, starting with an off step,
// and one amplitude (0..255) per step.
struct VibrationPattern {
    std::vector<int> timings;
    std::vector<int> amplitudes;
    bool operator==(const VibrationPattern&) const = default;
};

class HapticFeedbackGenerator {
public:
    HapticFeedbackGenerator() = delete;

    // Plays the kind's feedback; nothing while vibration is off or for a value that is
    // not a kind.
    static void Haptic(FeedbackType type);

    // The waveform of a kind; empty for Selection (a single pulse) and for a value that is
    // not a kind.
    static VibrationPattern PatternOf(FeedbackType type);

    // Selection's single pulse.
    static constexpr int kSelectionMilliseconds = 20;
    static constexpr int kSelectionAmplitude = 40;
};

}  // namespace game
