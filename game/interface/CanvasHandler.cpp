/*
 * Switches the canvas scaler to match height when the screen is wide enough; other screens keep
 * the scaler's setting.
 */
#include "game/interface/CanvasHandler.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace game {

bool CanvasHandler::IsWideScreen(int width, int height) {
    // The height test guards the division. A 1200 by 1920 screen gives 0.625 and is wide; 1080 by
    // 1920 gives 0.5625 and is not.
    return height > 0 && float(width) / float(height) > kWideScreenRatio;
}

void CanvasHandler::TabletSizeAdjustment() {
    if (!IsWideScreen(engine::Screen::width, engine::Screen::height)) return;
    auto* scaler = Owner().GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Error("CanvasHandler on " + Owner().Name() + " without a canvas scaler");
        return;
    }
    scaler->SetMatchWidthOrHeight(1);
}

}  // namespace game
