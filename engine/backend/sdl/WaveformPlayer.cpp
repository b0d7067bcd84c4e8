/*
 * Steps through a list of durations against the caller's clock and turns each step into one Rumble
 * or Stop. Start sets the schedule and calls Update, which walks past the steps already over and
 * passes the one reached to Enter. The end time of the current step carries the schedule from
 * frame to frame, so late frames do not add up to drift.
 */
#include "engine/backend/sdl/WaveformPlayer.h"

#include <cmath>
#include <numeric>

namespace engine::sdl {
namespace {
constexpr std::size_t kNoStep = std::size_t(-1);
// After a stall this long the waveform goes on from the frame, not from the schedule.
constexpr double kResyncMs = 1000;
}  // namespace

float WaveformPlayer::StrengthOf(std::size_t step) const {
    // Without amplitudes, odd steps are on; otherwise the list needs an entry for every step, and
    // 128 gives about 0.5.
    if (amplitudes_.empty()) return step % 2 == 1 ? kDefaultStrength : 0.f;
    return float(amplitudes_[step]) / 255.f;
}

void WaveformPlayer::Start(std::vector<int> timings, std::vector<int> amplitudes, int repeat,
                           double nowMs, HapticMotor& motor) {
    timings_ = std::move(timings);
    amplitudes_ = std::move(amplitudes);
    // A loop of zero length would never end a frame's walk: play such a waveform once.
    bool loopHasLength = repeat >= 0 && std::size_t(repeat) < timings_.size() &&
                         std::accumulate(timings_.begin() + repeat, timings_.end(), 0LL) > 0;
    repeat_ = loopHasLength ? repeat : -1;
    playing_ = !timings_.empty();
    step_ = kNoStep;
    // An end time of now makes the Update below enter step 0 at once.
    stepEnd_ = nowMs;
    Update(nowMs, motor);
}

void WaveformPlayer::Enter(std::size_t step, double nowMs, HapticMotor& motor) {
    step_ = step;
    float strength = StrengthOf(step);
    // Only the rest of the step is played: a 100 ms step entered 30 ms late rumbles for 70.
    int left = int(std::lround(stepEnd_ - nowMs));
    if (strength > 0 && left > 0) {
        motor.Rumble(strength, left);
        rumbling_ = true;
    } else if (rumbling_) {
        motor.Stop();
        rumbling_ = false;
    }
}

void WaveformPlayer::Update(double nowMs, HapticMotor& motor) {
    // Returning inside the current step means the motor is commanded once per step, not once per
    // frame.
    if (!playing_ || nowMs < stepEnd_) return;
    if (nowMs - stepEnd_ > kResyncMs) stepEnd_ = nowMs;
    std::size_t step = step_;
    // With timings 0, 100, 50 started at 1000, step 0 ends at once and step 1 runs to 1100; an
    // update at 1120 enters step 2, ending at 1150.
    while (nowMs >= stepEnd_) {
        step = step == kNoStep ? 0 : step + 1;
        if (step >= timings_.size()) {
            if (repeat_ < 0) {
                playing_ = false;
                if (rumbling_) motor.Stop();
                rumbling_ = false;
                return;
            }
            step = std::size_t(repeat_);
        }
        stepEnd_ += timings_[step];
    }
    Enter(step, nowMs, motor);
}

void WaveformPlayer::Cancel(HapticMotor& motor) {
    if (!playing_) return;
    playing_ = false;
    if (rumbling_) motor.Stop();
    rumbling_ = false;
}

}  // namespace engine::sdl
