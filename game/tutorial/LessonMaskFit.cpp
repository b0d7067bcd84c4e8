/*
 * Moves and sizes a lesson mask so that its hole follows the targets. On every LateUpdate the
 * targets' screen rectangles are joined in pixels, HoleFor turns the result into the parent's
 * units, and the mask is touched only if that differs enough from what it has. Pixels are used up
 * to the last step because UI objects and world sprites share no other space.
 */
#include "game/tutorial/LessonMaskFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/CameraMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/WorldRenderer.h"

namespace game {

using namespace engine;

namespace {
// Differences of up to half a unit on both axes count as no change.
bool Apart(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) > 0.5f || std::fabs(a.y - b.y) > 0.5f; }

// A UI object's rectangle, or a world sprite's through the camera; empty when neither.
Rect OnScreen(SceneObject& target) {
    if (auto* rect = target.GetComponent<RectTransform>()) return rect->ScreenRect();
    auto* sprite = target.GetComponent<WorldRenderer>();
    const WorldToScreenMap map = MainCameraMap(target.GetRuntime());
    // The empty rectangle has no width, so LateUpdate skips such a target.
    if (!sprite || !map.valid) return {};
    const Rect world = sprite->Bounds();
    const Vec2 a = map.Apply(world.Min()), b = map.Apply(world.Max());
    // Minimum and absolute difference keep the size positive even if the camera map flips an axis.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
}  // namespace

LessonMaskFit::Hole LessonMaskFit::HoleFor(Rect screen, Rect parentOnScreen, float pixelsPerUnit,
                                           Vec2 margin) {
    // Guards the divisions below against a scale of zero.
    const float k = pixelsPerUnit > 0 ? pixelsPerUnit : 1.f;
    // The hole's edges fall on whole pixels, so the darkness round it meets without a seam.
    const Vec2 low{std::floor(screen.x - margin.x * k), std::floor(screen.y - margin.y * k)};
    // With x 100.3, width 50, margin 24 and 2 pixels per unit, the edges are 52 and 199, so the
    // hole is 147 / 2 = 73.5 units wide.
    const Vec2 high{std::ceil(screen.x + screen.width + margin.x * k), std::ceil(screen.y + screen.height + margin.y * k)};
    // Measured from the parent's centre, because the mask is anchored there.
    const Vec2 centre = (low + high) * 0.5f - parentOnScreen.Center();
    return {{centre.x / k, centre.y / k}, {(high.x - low.x) / k, (high.y - low.y) / k}};
}

void LessonMaskFit::LateUpdate() {
    SceneObject* parent = Owner().Parent();
    if (!targets || !parent) return;
    bool any = false;
    Vec2 low, high;
    for (SceneObject* target : targets()) {
        if (!target || !target->ActiveInHierarchy()) continue;
        const Rect r = OnScreen(*target);
        if (r.width <= 0 || r.height <= 0) continue;
        // The first shown target sets the corners, which hold nothing useful before that; later
        // ones only widen them.
        low = any ? Vec2{std::min(low.x, r.x), std::min(low.y, r.y)} : r.Min();
        high = any ? Vec2{std::max(high.x, r.x + r.width), std::max(high.y, r.y + r.height)} : r.Max();
        any = true;
    }
    // With no target on show the mask stays where it last was.
    if (!any) return;
    Canvas* canvas = RectTransform::Of(*parent).OwningCanvas();
    // The scale is taken from the root canvas, as the owning one may be nested.
    const float pixelsPerUnit = canvas ? canvas->RootCanvas().ScaleFactor() : 1.f;
    const Hole hole = HoleFor({low.x, low.y, high.x - low.x, high.y - low.y},
                              RectTransform::Of(*parent).ScreenRect(), pixelsPerUnit, margin);
    // Only a real move or change of size touches the layout: each change redoes it.
    RectTransform& rect = RectTransform::Of(Owner());
    if (Apart(rect.AnchoredPosition(), hole.centre)) rect.SetAnchoredPosition(hole.centre);
    // Compared with the size last laid out here, not with the rectangle's own. The starting -1, -1
    // makes the first real hole count as a change.
    if (Apart(hole.size, laidOut_)) {
        rect.SetSizeDelta(hole.size);
        if (resize) resize(Owner(), hole.size);
        laidOut_ = hole.size;
    }
}

}  // namespace game
