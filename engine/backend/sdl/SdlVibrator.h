#pragma once
// The vibrator through SDL's haptic API: on a phone SDL exposes its vibrator as a rumble
// device. Waveforms are played step by step from the frame loop. Without a device every
// call does nothing, which is said once in the log.
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/WaveformPlayer.h"
#include "engine/platform/Vibrator.h"

namespace engine::sdl {

class SdlVibrator final : public Vibrator {
public:
    SdlVibrator();
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    bool HasVibrator() const override { return haptic_ != nullptr; }
    void Cancel() override;
    // Once per frame: moves a playing waveform on.
    void Update();

protected:
    void PlayPulse(int milliseconds, int amplitude) override;
    void PlayWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes,
                      int repeat) override;

private:
    class Motor final : public HapticMotor {
    public:
        explicit Motor(SDL_Haptic* haptic) : haptic_(haptic) {}
        void Rumble(float strength, int milliseconds) override;
        void Stop() override;

    private:
        SDL_Haptic* haptic_;
    };

    static double NowMs();

    bool subsystem_ = false;
    HapticPtr haptic_;
    Motor motor_{nullptr};
    WaveformPlayer player_;
};

}  // namespace engine::sdl
