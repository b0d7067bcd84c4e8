#include "game/shell/Pop.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace game {

using namespace engine;

void Pop::Play(SceneObject& object) {
    SceneObject* self = &object;
    KillTweens(self);
    ReplayOrMake(grow_, self, [self] {
        // The way back is made, as ever, when the way up ends; the callback keeps it
        // for the next pops.
        return TweenScale(self, 1.2f, 0.2)
            .SetEase(Ease::OutQuad)
            .OnComplete([self, shrink = Tween()]() mutable {
                ReplayOrMake(shrink, self,
                             [self] { return TweenScale(self, 1.f, 0.2).SetEase(Ease::OutQuad); });
            });
    });
}

}  // namespace game
