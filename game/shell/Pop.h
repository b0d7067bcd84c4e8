#pragma once
// The game's pop: up to 1.2 over 0.2 seconds and back to 1 over 0.2 seconds, both with
// quadratic ease-out.
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace game {

// A pop that starts while one runs takes over from the scale it has reached, so quick
// repeats never leave the object larger than it was.
inline void Pop(engine::SceneObject& object) {
    engine::SceneObject* self = &object;
    engine::KillTweens(self);
    engine::TweenScale(self, 1.2f, 0.2).SetEase(engine::Ease::OutQuad).OnComplete([self] {
        engine::TweenScale(self, 1.f, 0.2).SetEase(engine::Ease::OutQuad);
    });
}

}  // namespace game
