#pragma once
namespace engine {
class SceneObject;
}
namespace game {
// The template of type message: an alert (MessagePopup) and a plain message (Message) on
// one object, sharing its title, text and button.
engine::SceneObject* BuildMessagePopup(engine::SceneObject& parent);
}  // namespace game
