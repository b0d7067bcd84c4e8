#pragma once
namespace engine {
class SceneObject;
}
namespace game {
class CameraController;
class GameplayScreenHandler;
struct SceneValues;
// The world's camera over the school, its controller and the tap interaction, and the
// zoom controls at the screen's right edge (on the gameplay screen), set from the scene
// values.
CameraController& BuildCameraRig(engine::SceneObject& root, GameplayScreenHandler& gameplayScreen,
                                 const SceneValues& values);
}  // namespace game
