#pragma once
// The school area of the game area: the roster with its chart parents and the three
// templates it draws the chart from.
#include <vector>

#include "game/scene/SceneTemplates.h"

namespace engine {
class SceneObject;
}
namespace game {
class TeacherManager;
struct SceneValues;

// The teacher figure, the grade tag and the category tag, for the scene's template table.
std::vector<SceneTemplate> SchoolTemplates();

// The roster under the game area, set from the scene values.
TeacherManager& BuildSchoolArea(engine::SceneObject& gameArea, const SceneValues& values);
}  // namespace game
