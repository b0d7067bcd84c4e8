/*
 * Folds an object's enabled Shadow components into one plain value for drawing; when several of a
 * kind are present, the last in component order wins.
 */
#include "engine/ui/Effects.h"

#include "engine/core/SceneObject.h"

namespace engine {

EffectSettings ReadEffects(const SceneObject& object) {
    EffectSettings s;
    for (auto& c : object.Components()) {
        auto* shadow = dynamic_cast<const Shadow*>(c.get());
        if (!shadow || !shadow->Enabled() || shadow->IsPendingDestroy()) continue;
        // Outline derives from Shadow, so the cast above accepts both and this test tells them
        // apart.
        if (dynamic_cast<const Outline*>(shadow)) {
            s.hasOutline = true;
            s.outlineColor = shadow->EffectColor();
            s.outlineDistance = shadow->EffectDistance();
        } else {
            s.hasShadow = true;
            s.shadowColor = shadow->EffectColor();
            s.shadowDistance = shadow->EffectDistance();
        }
    }
    return s;
}

}  // namespace engine
