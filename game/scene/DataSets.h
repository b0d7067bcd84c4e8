#pragma once
#include "game/content/values/SceneValues.h"

namespace engine {
class SceneObject;
}
namespace game {
class Main;
// The authored data sets, read from assets/ at start, on an object of their own, and the
// scene values the components are set from. A file that cannot be read is reported; its
// data set stays empty, or the values keep the code's defaults.
SceneValues BuildDataSets(engine::SceneObject& parent, Main& main);
}  // namespace game
