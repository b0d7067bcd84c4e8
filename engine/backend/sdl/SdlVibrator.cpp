/*
 * Opens the first haptic device that can rumble and plays waveforms on it. The constructor alone
 * sets haptic_, and while it is null the play, cancel and update calls return early. Playing hands
 * player_ the timings and the current time; Update then passes it later times, so it has to be
 * called each frame.
 */
#include "engine/backend/sdl/SdlVibrator.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::sdl {

SdlVibrator::SdlVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info(std::string("haptics: no haptic support (") + SDL_GetError() +
                  "); vibration does nothing");
        return;
    }
    subsystem_ = true;
    for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
        // A device that cannot rumble is closed as this handle leaves scope, before the next is
        // tried.
        HapticPtr device(SDL_HapticOpen(i));
        if (device && SDL_HapticRumbleSupported(device.get()) == SDL_TRUE &&
            SDL_HapticRumbleInit(device.get()) == 0)
            haptic_ = std::move(device);
    }
    if (!haptic_) {
        Log::Info("haptics: no vibrator on this machine; vibration does nothing");
        return;
    }
    motor_ = Motor(haptic_.get());
    Log::Info(std::string("haptics: vibrating through ") +
              SDL_HapticName(SDL_HapticIndex(haptic_.get())));
}

SdlVibrator::~SdlVibrator() {
    if (haptic_) SDL_HapticRumbleStop(haptic_.get());
    // Closed by hand because members are destroyed after this body, when the haptic subsystem
    // would already have been shut down.
    haptic_.reset();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

double SdlVibrator::NowMs() {
    return double(SDL_GetTicks64());
}

void SdlVibrator::Motor::Rumble(float strength, int milliseconds) {
    SDL_HapticRumblePlay(haptic_, strength, Uint32(milliseconds));
}

void SdlVibrator::Motor::Stop() {
    SDL_HapticRumbleStop(haptic_);
}

void SdlVibrator::PlayPulse(int milliseconds, int amplitude) {
    if (!haptic_) return;
    // A waveform starts with a silent step, here of zero length: a 200 ms pulse becomes timings 0,
    // 200 with amplitudes 0 and the strength.
    PlayWaveform({0, milliseconds}, {0, amplitude == kDefaultAmplitude ? kMaxAmplitude : amplitude},
                 kNoRepeat);
}

void SdlVibrator::PlayWaveform(const std::vector<int>& timings, const std::vector<int>& amplitudes,
                               int repeat) {
    if (!haptic_) return;
    player_.Start(timings, amplitudes, repeat, NowMs(), motor_);
}

void SdlVibrator::Cancel() {
    if (haptic_) player_.Cancel(motor_);
}

void SdlVibrator::Update() {
    if (haptic_) player_.Update(NowMs(), motor_);
}

}  // namespace engine::sdl
