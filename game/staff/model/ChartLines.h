#pragma once
// The elbow lines of the organisation charts: from the parent down to a turn, across
// to above the child, down to the child.
#include <array>

#include "engine/core/Math.h"

namespace game {

inline constexpr float kConnectionWidth = 0.1f;

using ElbowPoints = std::array<engine::Vec2, 4>;

// Parent, the turn under the parent, the turn over the child, child.
inline ElbowPoints Elbow(engine::Vec2 parent, engine::Vec2 child, float turnY) {
    return {parent, engine::Vec2{parent.x, turnY}, engine::Vec2{child.x, turnY}, child};
}

// The turn at half height between the two.
inline ElbowPoints MidElbow(engine::Vec2 parent, engine::Vec2 child) {
    return Elbow(parent, child, (parent.y + child.y) / 2);
}

}  // namespace game
