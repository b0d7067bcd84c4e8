/*
 * Measures box and circle colliders in world space from a pose the caller passes in, so a tree
 * walk can reuse the pose it already has.
 */
#include "engine/world/Collider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect BoxCollider2D::BoundsAt(const WorldPose& pose) const {
    Vec2 center = pose.Apply(offset);
    Vec2 half = size.Scaled(pose.scale) * 0.5f;
    return RectFromCorners(center - half, center + half);
}

bool BoxCollider2D::OverlapPointAt(const WorldPose& pose, Vec2 world) const {
    Rect r = BoundsAt(pose);
    return r.width > 0 && r.height > 0 && r.Contains(world);
}

float CircleCollider2D::WorldRadius(const WorldPose& pose) const {
    if (pose.IsHidden()) return 0;
    // Radius 0.5 under scale (2, -3) gives 1.5; the absolute values keep a mirrored object's
    // radius positive.
    return radius * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
}

Rect CircleCollider2D::BoundsAt(const WorldPose& pose) const {
    Vec2 center = pose.Apply(offset);
    float r = WorldRadius(pose);
    return {center.x - r, center.y - r, 2 * r, 2 * r};
}

bool CircleCollider2D::OverlapPointAt(const WorldPose& pose, Vec2 world) const {
    float r = WorldRadius(pose);
    Vec2 d = world - pose.Apply(offset);
    // Without the r > 0 test a circle of zero radius would still contain its own centre, as 0 <=
    // 0.
    return r > 0 && d.x * d.x + d.y * d.y <= r * r;
}

}  // namespace engine
