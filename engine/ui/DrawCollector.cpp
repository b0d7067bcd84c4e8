/*
 * Fills the draw list back to front: the world first, then the UI segments in the order BuildFrame
 * gives them, each visible element's graphic adding its own commands.
 */
#include "engine/ui/DrawCollector.h"

#include "engine/core/DrawList.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldDrawables.h"

namespace engine {

void CollectDrawList(Runtime& runtime, DrawList& out) {
    out.Clear();
    if (const Camera* camera = Camera::Main()) CollectWorldDrawables(runtime, *camera, out);
    const UiFrame& frame = runtime.System<UiSystem>().BuildFrame();
    for (const UiSegment& seg : frame.segments)
        for (std::size_t i = seg.begin; i < seg.end; ++i) {
            const UiElement& e = frame.elements[i];
            if (e.alpha <= 0 || e.screenRect.width <= 0 || e.screenRect.height <= 0) continue;
            // An empty clip hides an element only when hasClip is set; otherwise the clip is
            // ignored.
            if (e.hasClip && (e.clip.width <= 0 || e.clip.height <= 0)) continue;
            e.graphic->Emit(e, out);
        }
}

}  // namespace engine
