#pragma once
// The templates of the life events: the life-event popup with its answer and candidate
// strips, the outcome popup with its two kinds of row, and the retirement notice.
#include <vector>

#include "game/scene/SceneTemplates.h"

namespace engine {
class SceneObject;
}

namespace game {

engine::SceneObject* BuildLifeEventPopup(engine::SceneObject& parent);
engine::SceneObject* BuildAnswerStrip(engine::SceneObject& parent);
engine::SceneObject* BuildCandidateStrip(engine::SceneObject& parent);
engine::SceneObject* BuildRewardPopup(engine::SceneObject& parent);
engine::SceneObject* BuildChangeRow(engine::SceneObject& parent);
engine::SceneObject* BuildRateRow(engine::SceneObject& parent);
engine::SceneObject* BuildRetirePopup(engine::SceneObject& parent);

// The strips and rows, by the names of the fields that hold them.
std::vector<SceneTemplate> LifeEventPartTemplates();

}  // namespace game
