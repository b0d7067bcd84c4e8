/*
 * Places an element at the depth of the screen's cut-out, converted from pixels to canvas units.
 */
#include "game/interface/NotchDisplayAdjustment.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void NotchDisplayAdjustment::Start() {
    originalAnchoredPos = engine::RectTransform::Of(Owner()).AnchoredPosition();
    AdjustNotchDisplay();
}

void NotchDisplayAdjustment::AdjustNotchDisplay() {
    const float cutOutPixels = float(engine::Screen::height) - engine::Screen::safeArea.height;
    // Without a cut-out the authored position stays.
    if (cutOutPixels <= 0) return;
    engine::RectTransform& rect = engine::RectTransform::Of(Owner());
    // The cut-out is measured in screen pixels, the position in the canvas's units.
    engine::Canvas* canvas = rect.OwningCanvas();
    const float pixelsPerUnit = canvas ? canvas->RootCanvas().ScaleFactor() : 1.f;
    // A height of 2400 with a safe area of 2300 at scale 2 gives y = -50. The y is set outright,
    // not added to, so a repeated call on the same screen moves nothing further.
    rect.SetAnchoredPosition({originalAnchoredPos.x, -cutOutPixels / pixelsPerUnit});
}

}  // namespace game
