#pragma once
namespace engine {
class Runtime;
}
namespace game {
// The name the game's scene is registered under.
inline constexpr const char* kGameSceneName = "GameScene";
// Builds the game's one scene: the registry, the state flow, the splash and gameplay
// screens. The start-up manager comes last, once everything it reaches exists.
void BuildGameScene(engine::Runtime& runtime);
}  // namespace game
