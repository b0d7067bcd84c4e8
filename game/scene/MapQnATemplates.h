#pragma once
// The templates of the building events: the event popup with its answer strips, and the
// outcome popup with its two kinds of row.
#include <vector>

#include "game/scene/SceneTemplates.h"

namespace engine {
class SceneObject;
}

namespace game {

engine::SceneObject* BuildMapQnAPopup(engine::SceneObject& parent);
engine::SceneObject* BuildMapAnswerStrip(engine::SceneObject& parent);
engine::SceneObject* BuildMapQnARewards(engine::SceneObject& parent);
engine::SceneObject* BuildMapChangeRow(engine::SceneObject& parent);
engine::SceneObject* BuildMapRateRow(engine::SceneObject& parent);

// The strips and rows, by the names of the fields that hold them.
std::vector<SceneTemplate> MapQnAPartTemplates();

}  // namespace game
