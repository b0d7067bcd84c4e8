#pragma once
// The point query of the world: which collider is under a world point.
//
// When several colliders hold the point, the topmost wins: the one whose drawing comes
// last. A collider's drawing is that of the first world renderer on its object, or on
// its nearest ancestor with one (a tap area under a figure takes the figure's), and it
// sorts by sorting layer, then sorting order; a collider without any renderer above it
// counts as the default layer, order 0. Ties go to the collider later in hierarchy order
// (depth first, parents before children, earlier siblings first), as drawing does.
// Only active-and-enabled colliders count, and nothing under an object scaled to zero.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Runtime;
class SceneObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    SceneObject* object = nullptr;  // the collider's object
    std::string tag;                // that object's tag
    Vec2 point;

    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static RaycastHit2D OverlapPoint(Runtime& runtime, Vec2 world);
    // In the current runtime; no hit when there is none.
    static RaycastHit2D OverlapPoint(Vec2 world);
    // A ray of zero length: the point query.
    static RaycastHit2D Raycast(Vec2 world) { return OverlapPoint(world); }
};

}  // namespace engine
