#pragma once
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}
namespace game {
class BottomHUD;
class TutorialManager;
struct TopBarParts;

// The tutorial manager and its overlay canvas, sorted on the tutorial's layer above the
// interface: the dark overlay, the small and the big text box, a mask over each thing a
// lesson talks about, the resource panel, and the hints and arrows of the section-head
// and campus lessons. Built last, over the scene it points into (`root`: the bars' tabs
// and the campus buildings).
// Lays a mask's darkness and bright edge round a hole of `hole` canvas units at its centre.
void LayoutSpotlight(engine::SceneObject& mask, engine::Vec2 hole);

TutorialManager& BuildTutorial(engine::SceneObject& root, const TopBarParts& topBar,
                               BottomHUD& bottomHUD);
}  // namespace game
