#include "game/camera/SmoothDamp.h"

#include <algorithm>

namespace game {

using engine::Vec2;

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for long frames.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec2 change = current - target;
    const Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec2 result = target + (change + temp) * decay;
    // Never past the target: when the step crosses it, stop there.
    const Vec2 toTarget = target - current;
    const Vec2 fromTarget = result - target;
    if (toTarget.x * fromTarget.x + toTarget.y * fromTarget.y > 0) {
        result = target;
        velocity = (result - target) / std::max(deltaTime, 1e-6f);
    }
    return result;
}

}  // namespace game
