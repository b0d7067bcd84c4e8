/*
 * Turns a request into either one log line or one call of the implementation's PlayPulse or
 * PlayWaveform. CheckWaveform returns its verdict as text, so the caller logs the reason and an
 * empty string lets the waveform through. The recording implementation appends each call that gets
 * this far to a list, in order.
 */
#include "engine/platform/Vibrator.h"

#include "engine/core/Log.h"

namespace engine {

void Vibrator::Vibrate(int milliseconds, int amplitude) {
    if (milliseconds <= 0) {
        Log::Error("vibrator: a pulse of " + std::to_string(milliseconds) + " ms; nothing played");
        return;
    }
    // The default is -1, below the range, so it has to be exempted first. A pulse of amplitude 0
    // is refused, though a waveform step may have 0.
    if (amplitude != kDefaultAmplitude && (amplitude < 1 || amplitude > kMaxAmplitude)) {
        Log::Error("vibrator: pulse amplitude " + std::to_string(amplitude) +
                   " outside 1..255; nothing played");
        return;
    }
    PlayPulse(milliseconds, amplitude);
}

void Vibrator::VibrateWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes,
                               int repeat) {
    std::string why = CheckWaveform(timings, amplitudes, repeat);
    if (!why.empty()) {
        Log::Error("vibrator: " + why + "; nothing played");
        return;
    }
    PlayWaveform(timings, amplitudes, repeat);
}

std::string Vibrator::CheckWaveform(const std::vector<int>& timings,
                                    const std::vector<int>& amplitudes, int repeat) {
    if (timings.empty()) return "a waveform without steps";
    if (!amplitudes.empty() && amplitudes.size() != timings.size())
        return "a waveform of " + std::to_string(timings.size()) + " timings and " +
               std::to_string(amplitudes.size()) + " amplitudes";
    // Summed in a wider type, since a few large int steps could overflow an int. Single zero steps
    // pass: {0, 200} totals 200, {0, 0} is refused.
    long long total = 0;
    for (int t : timings) {
        if (t < 0) return "a waveform step of " + std::to_string(t) + " ms";
        total += t;
    }
    if (total == 0) return "a waveform of zero length";
    for (int a : amplitudes)
        if (a < 0 || a > kMaxAmplitude)
            return "a waveform amplitude of " + std::to_string(a) + " outside 0..255";
    // The cast keeps the comparison signed; against an unsigned size, kNoRepeat (-1) would turn
    // huge and be refused. Four steps allow -1 to 3.
    if (repeat < kNoRepeat || repeat >= int(timings.size()))
        return "a waveform repeat index " + std::to_string(repeat) + " outside its " +
               std::to_string(timings.size()) + " steps";
    return {};
}

void RecordingVibrator::PlayPulse(int milliseconds, int amplitude) {
    Call call;
    call.milliseconds = milliseconds;
    call.amplitude = amplitude;
    calls_.push_back(std::move(call));
}

void RecordingVibrator::PlayWaveform(const std::vector<int>& timings,
                                     const std::vector<int>& amplitudes, int repeat) {
    Call call;
    call.waveform = true;
    call.timings = timings;
    call.amplitudes = amplitudes;
    call.repeat = repeat;
    calls_.push_back(std::move(call));
}

}  // namespace engine
