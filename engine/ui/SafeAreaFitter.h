#pragma once
// Keeps its object's rectangle on the screen's safe area (the part no notch or camera
// cut-out covers). Put it on a full-screen child of a screen-space canvas and lay the
// bars out inside it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SafeAreaFitter : public Behaviour {
public:
    // Applies the current safe area now (it is also checked every frame).
    void Apply();

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    Rect applied_{-1, -1, -1, -1};
    Vec2 screen_;
};

}  // namespace engine
