#pragma once
// The device's vibrator: one-shot pulses and waveforms.
//
// The public calls check their arguments once for every implementation; a bad call is
// logged and plays nothing. Implementations play only what passed.
#include <string>
#include <vector>

namespace engine {

class Vibrator {
public:
    // The device's own strength for a pulse.
    static constexpr int kDefaultAmplitude = -1;
    static constexpr int kMaxAmplitude = 255;
    // Repeat index of a waveform played once.
    static constexpr int kNoRepeat = -1;

    virtual ~Vibrator() = default;

    virtual bool HasVibrator() const = 0;
    // A pulse of `milliseconds` (> 0) at `amplitude` 1..255 or kDefaultAmplitude.
    void Vibrate(int milliseconds, int amplitude = kDefaultAmplitude);
    // `timings`: alternating off and on times in milliseconds, starting with an off time.
    // `amplitudes`: 0..255, one per step; empty for devices without amplitude control, in
    // which case the on steps use the default strength. `repeat`: index of the step to loop
    // from, or kNoRepeat to play once.
    void VibrateWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes,
                         int repeat = kNoRepeat);
    // Stops whatever is playing (a looping waveform included).
    virtual void Cancel() = 0;

    // Why a waveform is refused, or empty when it may be played.
    static std::string CheckWaveform(const std::vector<int>& timings,
                                     const std::vector<int>& amplitudes, int repeat);

protected:
    virtual void PlayPulse(int milliseconds, int amplitude) = 0;
    virtual void PlayWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes,
                              int repeat) = 0;
};

// For machines without a vibrator: nothing to play.
class NullVibrator final : public Vibrator {
public:
    bool HasVibrator() const override { return false; }
    void Cancel() override {}

protected:
    void PlayPulse(int, int) override {}
    void PlayWaveform(const std::vector<int>&, const std::vector<int>&, int) override {}
};

// Records every accepted call, for tests.
class RecordingVibrator final : public Vibrator {
public:
    struct Call {
        bool waveform = false;
        int milliseconds = 0;  // pulse only
        int amplitude = 0;     // pulse only
        std::vector<int> timings;
        std::vector<int> amplitudes;
        int repeat = kNoRepeat;
    };

    bool HasVibrator() const override { return hasVibrator_; }
    void SetHasVibrator(bool has) { hasVibrator_ = has; }
    void Cancel() override { ++cancels_; }

    const std::vector<Call>& Calls() const { return calls_; }
    int Cancels() const { return cancels_; }
    void Clear() {
        calls_.clear();
        cancels_ = 0;
    }

protected:
    void PlayPulse(int milliseconds, int amplitude) override;
    void PlayWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes,
                      int repeat) override;

private:
    bool hasVibrator_ = true;
    std::vector<Call> calls_;
    int cancels_ = 0;
};

}  // namespace engine
