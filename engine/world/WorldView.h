#pragma once
// How the world meets the screen in one frame: an object's world position and scale,
// and a camera's mapping from world units to screen pixels (origin at the lower left).
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

// World position and scale of an object. Transforms have no rotation, so a world point
// is position + scale * local.
struct WorldPose {
    Vec2 position;
    Vec2 scale{1, 1};

    Vec2 Apply(Vec2 local) const { return position + scale.Scaled(local); }
    // Areas are hidden by scaling them to zero; nothing under them draws or is hit.
    bool IsHidden() const { return scale.x == 0 || scale.y == 0; }
    WorldPose Child(const SceneObject& child) const {
        return {Apply(child.LocalPosition()), scale.Scaled(child.LocalScale())};
    }
    static WorldPose Of(const SceneObject& object) {
        return {object.Position(), object.WorldScale()};
    }
};

// An axis-aligned rectangle from two corners in any order.
constexpr Rect RectFromCorners(Vec2 a, Vec2 b) {
    float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
    float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

struct WorldView {
    Vec2 cameraPosition;      // world point at the centre of the screen
    float pixelsPerUnit = 0;  // screen pixels per world unit
    Vec2 screenSize;

    Vec2 ToScreen(Vec2 world) const {
        return (world - cameraPosition) * pixelsPerUnit + screenSize * 0.5f;
    }
    Vec2 ToWorld(Vec2 screen) const {
        if (pixelsPerUnit <= 0) return cameraPosition;
        return (screen - screenSize * 0.5f) / pixelsPerUnit + cameraPosition;
    }
    Rect ToScreen(const Rect& world) const {
        Vec2 min = ToScreen(world.Min());
        return {min.x, min.y, world.width * pixelsPerUnit, world.height * pixelsPerUnit};
    }
    // Whether a screen rectangle covers any of the screen; empty rectangles never do.
    bool OnScreen(const Rect& r) const {
        return r.width > 0 && r.height > 0 && r.x < screenSize.x && r.x + r.width > 0 &&
               r.y < screenSize.y && r.y + r.height > 0;
    }
};

}  // namespace engine
