#pragma once
// Gets a hidden part of the world ready to draw. While this component is active and
// enabled, the world art under `target` goes into every frame's DrawList as commands to
// prepare (not to draw), laid out as the main camera would draw it were `target` and its
// own active children shown. A loading screen uses it, so that the first frame showing
// the target does not stop to rasterise its pictures.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ArtPreloader : public Behaviour {
public:
    Weak<SceneObject> target;  // nothing is prepared once it is gone
};

}  // namespace engine
