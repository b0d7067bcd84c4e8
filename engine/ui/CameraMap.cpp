/*
 * Reduces the main camera's view to an offset and one scale for both axes.
 */
#include "engine/ui/CameraMap.h"

#include "engine/world/Camera.h"

namespace engine {

WorldToScreenMap MainCameraMap(Runtime&) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    WorldView view = camera->View();
    if (view.pixelsPerUnit <= 0) return {};
    // With 100 pixels per unit and an origin of (540, 960), Apply puts world (1, 0) at (640, 960).
    return {true, view.ToScreen(Vec2{0, 0}), {view.pixelsPerUnit, view.pixelsPerUnit}};
}

}  // namespace engine
