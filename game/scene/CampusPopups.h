#pragma once
// The campus's popups and the pieces they make while open: the builder popup with its
// strips, the head panel with its slots, the head candidates and the removal check.
#include <vector>

#include "game/interface/PopupAsset.h"
#include "game/scene/SceneTemplates.h"

namespace engine {
class SceneObject;
}

namespace game {

engine::SceneObject* BuildBuilderHirePopup(engine::SceneObject& parent);
engine::SceneObject* BuildMapTeacherSelectionPopup(engine::SceneObject& parent);
engine::SceneObject* BuildTeacherSelectOnMapPopup(engine::SceneObject& parent);
engine::SceneObject* BuildRemoveTeacherPopup(engine::SceneObject& parent);

// The popups, in authored order, and the strips and slots, by name.
std::vector<PopupTemplate> CampusPopupTemplates();
std::vector<SceneTemplate> CampusTemplates();

}  // namespace game
