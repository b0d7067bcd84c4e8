#pragma once
namespace engine {
class Runtime;
}
namespace game {
// The name the stand-alone sample chart's scene is registered under.
inline constexpr const char* kHierarchySampleSceneName = "HierarchySample";
// A scene of its own: the sample chart of a complete school, drawn from the school's
// figure and tag templates, with a camera that frames all of it.
void BuildHierarchySampleScene(engine::Runtime& runtime);
}  // namespace game
