#include "game/shell/Pop.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace game {

using namespace engine;

void Pop::Play(SceneObject& object) {
    SceneObject* self = &object;
    KillTweens(self);
    if (grow_.CanReplay(self)) {
        grow_.Replay();
        return;
    }
    // The way back is made, as ever, when the way up ends; the callback keeps it for the
    // next pops.
    grow_ = TweenScale(self, 1.2f, 0.2)
                .SetEase(Ease::OutQuad)
                .KeepForReplay()
                .OnComplete([self, shrink = Tween()]() mutable {
                    if (shrink.CanReplay(self))
                        shrink.Replay();
                    else
                        shrink = TweenScale(self, 1.f, 0.2).SetEase(Ease::OutQuad).KeepForReplay();
                });
}

}  // namespace game
