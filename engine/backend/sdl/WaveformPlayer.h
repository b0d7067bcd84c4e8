#pragma once
// Plays a vibration waveform on a motor that can only rumble for a time or stop, one
// step after another as the frames come. Steps alternate off and on; with amplitudes
// each step has its own strength (zero is off). A frame that comes late skips the
// steps already over and plays the rest of the current one.
#include <vector>

namespace engine::sdl {

class HapticMotor {
public:
    virtual ~HapticMotor() = default;
    // Strength 0..1, for `milliseconds`, after which the motor stops by itself.
    virtual void Rumble(float strength, int milliseconds) = 0;
    virtual void Stop() = 0;
};

class WaveformPlayer {
public:
    // Strength of an on step without an amplitude of its own.
    static constexpr float kDefaultStrength = 1.f;

    // Starts the waveform at `nowMs` (steps as accepted by the engine's vibrator) and plays
    // its first step. `repeat`: the step to loop from, or -1 to play once.
    void Start(std::vector<int> timings, std::vector<int> amplitudes, int repeat, double nowMs,
               HapticMotor& motor);
    // Plays the step due at `nowMs`, if it is a new one.
    void Update(double nowMs, HapticMotor& motor);
    // Stops the motor when a waveform is playing.
    void Cancel(HapticMotor& motor);
    bool Playing() const { return playing_; }

private:
    float StrengthOf(std::size_t step) const;
    void Enter(std::size_t step, double nowMs, HapticMotor& motor);

    std::vector<int> timings_;
    std::vector<int> amplitudes_;
    int repeat_ = -1;
    bool playing_ = false;
    bool rumbling_ = false;
    std::size_t step_ = 0;
    double stepEnd_ = 0;
};

}  // namespace engine::sdl
