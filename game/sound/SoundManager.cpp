/*
 * Plays music and effects through two scene sources, and one-off clips through the audio service.
 * The sources follow the settings by being muted, once in Start and later through the Mute
 * methods, while PlayClip and the button click read the sound setting on every call. The fades are
 * routines that move the music's volume frame by frame, the same volume SetMusicVolume writes.
 */
#include "game/sound/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/world/Camera.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Require.h"

namespace game {

void SoundManager::Start() {
    PlayMusic(BGSound);
    // At start the music's mute follows the sound setting, and the switches of the
    // settings form with music and sound apart hold too: music off keeps the music
    // muted, sound off the effects.
    const bool sound = PrefsData::SOUND_ENABLED.Get();
    // Only the mute is set, after the clip has been started, so MuteMusic(false) is enough to hear
    // it later. With sound off and music on, both sources end up muted.
    if (!sound || !PrefsData::MUSIC_ENABLED.Get())
        Require(musicAudioSource, "musicAudioSource").SetMute(true);
    if (!sound) Require(sfxAudioSource, "sfxAudioSource").SetMute(true);
}

void SoundManager::PlayMusic(const engine::AudioClipRef& audioClip) {
    engine::AudioSource& music = Require(musicAudioSource, "musicAudioSource");
    if (music.Clip() == audioClip) return;
    music.Play(audioClip);
}

void SoundManager::StopMusic() { Require(musicAudioSource, "musicAudioSource").Stop(); }

void SoundManager::SetMusicVolume(float volume) {
    Require(musicAudioSource, "musicAudioSource").SetVolume(volume);
}

void SoundManager::SetSFXVolume(float volume) {
    Require(sfxAudioSource, "sfxAudioSource").SetVolume(volume);
}

void SoundManager::MuteMusic(bool mute) { Require(musicAudioSource, "musicAudioSource").SetMute(mute); }

void SoundManager::MuteSound(bool mute) { Require(sfxAudioSource, "sfxAudioSource").SetMute(mute); }

void SoundManager::PlaySFX(const engine::AudioClipRef& audioClip) {
    Require(sfxAudioSource, "sfxAudioSource").PlayOneShot(audioClip);
}

void SoundManager::FadeInMusic(engine::AudioClipRef audioClip, float fadeInDuration) {
    StartRoutine(FadeIn(std::move(audioClip), fadeInDuration));
}

void SoundManager::FadeOutMusic(float duration) { StartRoutine(FadeOut(duration)); }

// Starts the clip at volume 0 and raises it by the frame's share of the duration: over 2 seconds,
// a frame of 0.02 seconds adds 0.01.
engine::Routine SoundManager::FadeIn(engine::AudioClipRef clip, float duration) {
    engine::AudioSource& music = Require(musicAudioSource, "musicAudioSource");
    music.SetVolume(0);
    music.Play(std::move(clip));
    // A duration of zero or less reaches full volume on the first frame.
    while (music.Volume() < 1) {
        co_await engine::NextFrame();
        music.SetVolume(duration > 0 ? music.Volume() + engine::Time::deltaTime / duration : 1);
    }
    // The last step may overshoot, so the volume ends at exactly 1.
    music.SetVolume(1);
}

engine::Routine SoundManager::FadeOut(float duration) {
    engine::AudioSource& music = Require(musicAudioSource, "musicAudioSource");
    // The steps are shares of the starting volume, so the fade takes the full duration from any
    // level: from 0.5 over 2 seconds, a frame of 0.02 seconds takes off 0.005.
    const float start = music.Volume();
    while (music.Volume() > 0) {
        co_await engine::NextFrame();
        music.SetVolume(duration > 0 ? music.Volume() - start * engine::Time::deltaTime / duration
                                     : 0);
    }
    music.Stop();
    // Put back after the stop, so that the next clip is not played at volume 0.
    music.SetVolume(start);
}

void SoundManager::PlaySoundOnButtonClick() {
    if (!PrefsData::SOUND_ENABLED.Get()) return;
    if (!btnClick) {
        engine::Log::Error("NO BUTTON CLICK AUDIOCLIP ASSIGNED");
        return;
    }
    PlayClip(btnClick);
}

void SoundManager::PlayClip(const engine::AudioClipRef& clip, float /*volume*/) {
    if (!PrefsData::SOUND_ENABLED.Get()) return;
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the clip sounds at the default position.
    engine::Vec2 at = camera ? camera->Owner().Position() : engine::Vec2{};
    engine::Services::Audio().PlayClipAt(clip, at, kClipVolume);
}

void SoundManager::DeclareReferences(ReferenceList& list) const {
    list.Add("musicAudioSource", musicAudioSource);
    list.Add("sfxAudioSource", sfxAudioSource);
    list.Add("BGSound", BGSound.get());
    list.Add("btnClick", btnClick.get());
}

}  // namespace game
