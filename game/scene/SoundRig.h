#pragma once
namespace engine {
class SceneObject;
}
namespace game {
class SoundManager;
// The sound manager on the platform's two sources, with the music and the click.
SoundManager& BuildSoundManager(engine::SceneObject& parent);
}  // namespace game
