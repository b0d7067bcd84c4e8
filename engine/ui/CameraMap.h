#pragma once
// How world points land on the screen through the main camera, as a scale and an
// offset (the camera is orthographic and does not rotate).
#include "engine/core/Math.h"

namespace engine {

class Runtime;

struct WorldToScreenMap {
    bool valid = false;
    Vec2 origin;  // where world (0, 0) lands
    Vec2 scale;   // pixels per world unit
    Vec2 Apply(Vec2 world) const { return origin + world.Scaled(scale); }
};

// Invalid when the scene has no main camera.
WorldToScreenMap MainCameraMap(Runtime& runtime);

}  // namespace engine
