#pragma once
// Eases a value toward a target like a critically damped spring: it arrives in about
// `smoothTime` seconds without overshooting, carrying its speed in `velocity` from one
// frame to the next.
#include "engine/core/Math.h"

namespace game {

engine::Vec2 SmoothDamp(engine::Vec2 current, engine::Vec2 target, engine::Vec2& velocity,
                        float smoothTime, float deltaTime);

}  // namespace game
