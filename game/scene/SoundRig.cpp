#include "game/scene/SoundRig.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Services.h"
#include "game/sound/SoundManager.h"

namespace game {

SoundManager& BuildSoundManager(engine::SceneObject& parent) {
    engine::Audio& audio = engine::Services::Audio();
    auto& manager = parent.CreateChild("SoundManager")->AddComponent<SoundManager>();
    manager.musicAudioSource = &audio.Music();
    manager.sfxAudioSource = &audio.Effects();
    // The music loops under the game, quieter than the effects.
    audio.Music().SetLoop(true);
    audio.Music().SetVolume(0.45f);
    audio.Effects().SetVolume(1.0f);
    // Written by tools/audio/sounds.py.
    manager.BGSound = audio.LoadClip("audio/school_theme.wav");
    manager.btnClick = audio.LoadClip("audio/button_click.wav");
    return manager;
}

}  // namespace game
