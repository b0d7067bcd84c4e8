#pragma once
namespace engine {
class SceneObject;
}
namespace game {
// The first-start choice of the principal: two candidate cards and the continue button.
engine::SceneObject* BuildTeacherSelectionPopup(engine::SceneObject& parent);
}  // namespace game
