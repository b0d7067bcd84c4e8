#pragma once
// The dark overlay of the tutorial canvas. A mask brings its own darkness around the
// hole it cuts, so while one shows the overlay gives way to it (in step with the mask's
// grow-in); with no mask up, the overlay darkens the whole game itself. It keeps catching
// touches either way: that is the lessons' switch.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class TutorialOverlay : public engine::Behaviour {
public:
    engine::Image* shade = nullptr;  // on the overlay's own object
    std::vector<engine::SceneObject*> masks;
    float darkAlpha = 0.6f;

    // The overlay's alpha for the largest scale among the masks that show.
    static float AlphaFor(float darkAlpha, float largestMaskScale);

protected:
    void LateUpdate() override;
};

}  // namespace game
