#pragma once
namespace engine {
class SceneObject;
}
namespace game {
// The template of type teacherProfilePopup: a teacher's or the principal's profile.
engine::SceneObject* BuildProfilePopup(engine::SceneObject& parent);
}  // namespace game
