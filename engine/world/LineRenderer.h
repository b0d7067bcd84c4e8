#pragma once
// A polyline through `points`, its width and colour blended from start to end. Widths
// are world units and do not follow the object's scale; an object scaled to zero still
// hides its lines, as it hides everything under it.
#include <vector>

#include "engine/world/WorldRenderer.h"

namespace engine {

class LineRenderer : public WorldRenderer {
public:
    std::vector<Vec2> points;
    // World points as given, or points local to the object (moved and scaled with it).
    bool useWorldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;

    void SetColor(Color c) { startColor = endColor = c; }
    void SetWidth(float w) { startWidth = endWidth = w; }

    Rect BoundsAt(const WorldPose& pose) const override;
    void AddCommands(const WorldPose& pose, const WorldView& view, DrawList& out) const override;

private:
    Vec2 WorldPoint(const WorldPose& pose, Vec2 p) const {
        return useWorldSpace ? p : pose.Apply(p);
    }
};

}  // namespace engine
