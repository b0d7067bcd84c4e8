#pragma once
// Moves a top-anchored element down below a notch or camera cut-out, once, when it first
// runs: by the part of the screen's height that the safe area leaves out.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class NotchDisplayAdjustment : public engine::Behaviour {
public:
    // The element's anchored position when the component first ran.
    engine::Vec2 originalAnchoredPos;

    void AdjustNotchDisplay();

protected:
    void Start() override;
};

}  // namespace game
