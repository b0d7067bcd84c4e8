#include "engine/world/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 SpriteRenderer::LocalSize() const {
    if (drawSize) return *drawSize;
    return sprite ? sprite->WorldSize() : Vec2{};
}

Rect SpriteRenderer::BoundsAt(const WorldPose& pose) const {
    Vec2 size = LocalSize().Scaled(pose.scale);
    // A negative scale mirrors the sprite about its pivot.
    Vec2 corner = pose.position - size.Scaled(Pivot());
    return RectFromCorners(corner, corner + size);
}

void SpriteRenderer::AddCommands(const WorldPose& pose, const WorldView& view,
                                 DrawList& out) const {
    if (color.a <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.rect = view.ToScreen(BoundsAt(pose));
    c.color = color;
    c.sprite = sprite;
    if (sprite && !sprite->border.IsZero()) {
        c.sliced = true;
        // Borders keep their world size; with a non-uniform scale the smaller axis
        // decides, so opposite borders never overlap.
        float scale = std::min(std::abs(pose.scale.x), std::abs(pose.scale.y));
        c.sliceScale = view.pixelsPerUnit / sprite->pixelsPerUnit * scale;
    }
    out.Add(std::move(c));
}

}  // namespace engine
