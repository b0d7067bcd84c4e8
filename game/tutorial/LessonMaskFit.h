#pragma once
// Keeps a lesson's mask (anchored at its parent's centre) over what it uncovers, wherever that stands on the screen this
// frame: a slot of the section-head area, the picker's list, a building on the map that
// the camera has glided to, the strips of a popup opened since. The mask's hole takes the
// targets' joint rectangle with a margin.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

class LessonMaskFit : public engine::Behaviour {
public:
    // What the hole shows (UI objects, or world sprites seen through the camera); those
    // not shown this frame are left out.
    std::function<std::vector<engine::SceneObject*>()> targets;
    engine::Vec2 margin{24, 24};
    // Lays the mask's darkness round a hole of the given size (canvas units).
    std::function<void(engine::SceneObject& mask, engine::Vec2 hole)> resize;

    // The hole, in the mask's parent's units, round `screen` (pixels) on a canvas whose
    // rectangle is `parentOnScreen` at `pixelsPerUnit`.
    struct Hole {
        engine::Vec2 centre;
        engine::Vec2 size;
    };
    static Hole HoleFor(engine::Rect screen, engine::Rect parentOnScreen, float pixelsPerUnit,
                        engine::Vec2 margin);

protected:
    void LateUpdate() override;

private:
    engine::Vec2 laidOut_{-1, -1};
};

}  // namespace game
