#pragma once
namespace engine {
class Runtime;
}
namespace game {
// The build's scene list: the game scene, the sample chart, and the developer's cheat
// scene only in a developer's run. A player's run has no way into the cheat scene.
void RegisterScenes(engine::Runtime& runtime, bool withCheatScene);
}  // namespace game
