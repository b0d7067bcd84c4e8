#pragma once
// Makes the canvas scaler on its object scale by the screen's height on wide screens
// (tablets), once, when it first runs.
#include "engine/core/Component.h"

namespace game {

class CanvasHandler : public engine::Behaviour {
public:
    // Screens wider than this (width over height) scale by height.
    static constexpr float kWideScreenRatio = 0.6f;

    void TabletSizeAdjustment();
    // Whether a screen of that size counts as wide.
    static bool IsWideScreen(int width, int height);

protected:
    void Start() override { TabletSizeAdjustment(); }
};

}  // namespace game
