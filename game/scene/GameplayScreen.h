#pragma once
namespace engine {
class SceneObject;
}
namespace game {
class GameplayScreenHandler;
// The gameplay screen with its game area; built inactive, shown by the gameplay state.
GameplayScreenHandler& BuildGameplayScreen(engine::SceneObject& parent);
}  // namespace game
