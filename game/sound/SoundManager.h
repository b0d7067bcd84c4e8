#pragma once
// The music and the sound effects: two sources set on the scene, the background music
// and the button click. It never registers as the single instance; the game reaches it
// through the registry instead.
#include "engine/core/Component.h"
#include "engine/platform/Audio.h"
#include "game/shell/SceneReferences.h"
#include "game/shell/SingletonMono.h"

namespace game {

class SoundManager : public SingletonMono<SoundManager>, public HasSceneReferences {
public:
    // Set on the scene.
    engine::AudioSource* musicAudioSource = nullptr;
    engine::AudioSource* sfxAudioSource = nullptr;
    engine::AudioClipRef BGSound;
    engine::AudioClipRef btnClick;

    // Sets and starts the clip unless it is already the music's clip.
    void PlayMusic(const engine::AudioClipRef& audioClip);
    void StopMusic();
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void MuteMusic(bool mute);
    void MuteSound(bool mute);
    // Once, over whatever the effects source plays; only the source's mute silences it.
    void PlaySFX(const engine::AudioClipRef& audioClip);
    void FadeInMusic(engine::AudioClipRef audioClip, float fadeInDuration);
    void FadeOutMusic(float duration);
    // For buttons bound to the click on the scene; obeys the sound setting.
    void PlaySoundOnButtonClick();
    // Once at the camera, always at the click volume whatever `volume` says.
    void PlayClip(const engine::AudioClipRef& clip, float volume = 1);

    // What PlayClip sounds at.
    static constexpr float kClipVolume = 0.3f;

    void DeclareReferences(ReferenceList& list) const override;

protected:
    // Replaces the single-instance registration with nothing.
    void Create() override {}
    void Start() override;

private:
    engine::Routine FadeIn(engine::AudioClipRef clip, float duration);
    engine::Routine FadeOut(float duration);
};

}  // namespace game
