/*
 * Fades the overlay after the frame's updates by the largest mask that shows: at darkness 0.6, a
 * mask grown to 0.25 leaves alpha 0.45.
 */
#include "game/tutorial/TutorialOverlay.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

using namespace engine;

float TutorialOverlay::AlphaFor(float darkAlpha, float largestMaskScale) {
    return darkAlpha * (1 - std::clamp(largestMaskScale, 0.f, 1.f));
}

void TutorialOverlay::LateUpdate() {
    if (!shade) return;
    float largest = 0;
    // With no active mask, largest stays 0 and full darkness returns.
    for (SceneObject* mask : masks)
        if (mask && mask->ActiveInHierarchy())
            largest = std::max(largest, std::min(mask->LocalScale().x, mask->LocalScale().y));
    Color color = shade->GetColor();
    color.a = AlphaFor(darkAlpha, largest);
    if (color.a != shade->GetColor().a) shade->SetColor(color);
}

}  // namespace game
