#pragma once
namespace engine {
class SceneObject;
}
namespace game {
class GameplayScreenHandler;
struct SceneValues;
// The gameplay screen with its game area and managers, set from the scene values; built
// inactive, shown by the gameplay state.
GameplayScreenHandler& BuildGameplayScreen(engine::SceneObject& parent, const SceneValues& values);
}  // namespace game
