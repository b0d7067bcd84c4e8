#pragma once
// The school area of the game area: the roster with its chart parents and the three
// templates it draws the chart from.
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
class SceneObject;
}
namespace game {
class TeacherManager;
struct SceneValues;

// Every template the scene makes objects from at run time, by name.
struct NamedTemplate {
    std::string name;
    engine::Template build;
};
std::vector<NamedTemplate> SchoolTemplates();

// The roster under the game area, set from the scene values.
TeacherManager& BuildSchoolArea(engine::SceneObject& gameArea, const SceneValues& values);
}  // namespace game
