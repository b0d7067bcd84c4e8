#pragma once
namespace engine {
class SceneObject;
}
namespace game {
class PopupManager;
struct SceneValues;
// The popup canvas template: the popups without backdrop, the backdrop, then the popups
// with it, drawn in that order.
engine::SceneObject* BuildPopupCanvas(engine::SceneObject& parent);
// The scene's popup manager with its canvas template and the popup template set.
PopupManager& BuildPopupManager(engine::SceneObject& parent);
}  // namespace game
