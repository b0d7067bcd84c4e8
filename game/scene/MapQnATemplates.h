#pragma once
// The templates of the building events: the event popup with its answer strips, and the
// outcome popup, whose rows are the school's outcome rows.
#include <vector>

#include "game/scene/SceneTemplates.h"

namespace engine {
class SceneObject;
}

namespace game {

engine::SceneObject* BuildMapQnAPopup(engine::SceneObject& parent);
engine::SceneObject* BuildMapAnswerStrip(engine::SceneObject& parent);
engine::SceneObject* BuildMapQnARewards(engine::SceneObject& parent);

// The answer strip, by the name of its component.
std::vector<SceneTemplate> MapQnAPartTemplates();

}  // namespace game
