#pragma once
namespace engine {
class SceneObject;
}
namespace game {
// The settings form with one sound switch and an in-place contact panel (SettingsPopup).
engine::SceneObject* BuildSettingsPopup(engine::SceneObject& parent);
// The settings form with music and sound apart, the version and the developer's button
// (Settings).
engine::SceneObject* BuildSettingsForm(engine::SceneObject& parent);
// The consent to the privacy terms.
engine::SceneObject* BuildConsentPopup(engine::SceneObject& parent);
// The school's name.
engine::SceneObject* BuildNameChangePopup(engine::SceneObject& parent);
}  // namespace game
