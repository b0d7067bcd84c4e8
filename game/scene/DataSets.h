#pragma once
namespace engine {
class SceneObject;
}
namespace game {
class Main;
// The authored data sets, read from assets/ at start, on an object of their own; a
// file that cannot be read is reported and its data set stays empty.
void BuildDataSets(engine::SceneObject& parent, Main& main);
}  // namespace game
