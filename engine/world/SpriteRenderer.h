#pragma once
// Draws a sprite at its object: the sprite's pivot sits on the object's world position
// and its world size (pixels / pixelsPerUnit, or `drawSize`) is scaled by the object's
// world scale. Without a sprite but with a draw size it fills a plain rectangle of
// `color` (grounds, shadows); without either it draws nothing.
#include <optional>

#include "engine/core/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

class SpriteRenderer : public WorldRenderer {
public:
    SpriteRef sprite;
    Color color;  // tint, alpha included; fully transparent draws nothing
    // Stretches the sprite to this many world units (before the object's scale). A
    // nine-slice sprite keeps its borders and stretches its centre.
    std::optional<Vec2> drawSize;

    // Size in world units before the object's scale.
    Vec2 LocalSize() const;
    Vec2 Pivot() const { return sprite ? sprite->pivot : Vec2{0.5f, 0.5f}; }

    Rect BoundsAt(const WorldPose& pose) const override;
    void AddCommands(const WorldPose& pose, const WorldView& view, DrawList& out) const override;
};

}  // namespace engine
