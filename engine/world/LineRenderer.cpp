/*
 * Turns a polyline into its world bounds and into a single Line draw command in screen pixels.
 * Both go through WorldPoint, so they agree on whether the points are local or world.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>

namespace engine {

Rect LineRenderer::BoundsAt(const WorldPose& pose) const {
    if (points.size() < 2) return {};
    Vec2 min = WorldPoint(pose, points[0]), max = min;
    for (Vec2 p : points) {
        Vec2 w = WorldPoint(pose, p);
        min = {std::min(min.x, w.x), std::min(min.y, w.y)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y)};
    }
    // Half the wider end pads every side: widths 0.1 and 0.3 add 0.15 all round.
    float half = std::max(startWidth, endWidth) * 0.5f;
    return {min.x - half, min.y - half, max.x - min.x + 2 * half, max.y - min.y + 2 * half};
}

void LineRenderer::AddCommands(const WorldPose& pose, const WorldView& view, DrawList& out) const {
    // One visible end is enough to draw, since the colour blends towards it.
    if (points.size() < 2 || (startColor.a <= 0 && endColor.a <= 0)) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Line;
    c.points.reserve(points.size());
    for (Vec2 p : points) c.points.push_back(view.ToScreen(WorldPoint(pose, p)));
    c.startWidth = startWidth * view.pixelsPerUnit;
    c.endWidth = endWidth * view.pixelsPerUnit;
    c.startColor = startColor;
    c.endColor = endColor;
    c.color = startColor;
    out.Add(std::move(c));
}

}  // namespace engine
