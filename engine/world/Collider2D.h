#pragma once
// Shapes on objects that taps can hit (Physics2D::OverlapPoint). A collider follows its
// object's world position and scale; `offset` is in the object's local units.
#include "engine/core/Component.h"
#include "engine/world/WorldView.h"

namespace engine {

class Collider2D : public Behaviour {
public:
    Vec2 offset;

    Vec2 WorldCenter() const { return WorldPose::Of(Owner()).Apply(offset); }
    bool OverlapPoint(Vec2 world) const { return OverlapPointAt(WorldPose::Of(Owner()), world); }
    Rect Bounds() const { return BoundsAt(WorldPose::Of(Owner())); }

    // Edges count as inside; a collider scaled to nothing contains no point.
    virtual bool OverlapPointAt(const WorldPose& pose, Vec2 world) const = 0;
    virtual Rect BoundsAt(const WorldPose& pose) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    bool OverlapPointAt(const WorldPose& pose, Vec2 world) const override;
    Rect BoundsAt(const WorldPose& pose) const override;
};

// Under a non-uniform scale the circle stays round with the larger scale's radius.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    float WorldRadius(const WorldPose& pose) const;
    bool OverlapPointAt(const WorldPose& pose, Vec2 world) const override;
    Rect BoundsAt(const WorldPose& pose) const override;
};

}  // namespace engine
