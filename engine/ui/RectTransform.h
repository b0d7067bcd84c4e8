#pragma once
// The rectangle of a UI object inside its parent's: anchors (fractions of the parent's
// rectangle), a pivot (fraction of its own), the pivot's offset from the anchors and the
// size beyond the anchors' span. Units are the canvas's reference units.
//
// Layout writes the object's local position, so the scene transform (and tweens of it)
// and the rectangle agree; a local position moved from outside is taken over as a new
// anchored position. Results are kept until the next frame or the next change made
// through the UI classes; MarkLayoutDirty forces a recomputation sooner.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class VerticalLayoutGroup;

class RectTransform : public Component {
public:
    RectTransform* AsRectTransform() final { return this; }
    // The object's rectangle, added (centred, anchored in the middle, zero size) when
    // it has none yet.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition();
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Anchored at one point of the parent (both anchors there) with this size.
    void Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = {}, Vec2 pivot = {0.5f, 0.5f});
    // Stretched over the parent with insets from its edges.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in local units with the pivot at the origin.
    Rect LocalRect();
    Vec2 Size() { return {LocalRect().width, LocalRect().height}; }
    // The rectangle through the scene transform: screen pixels on an overlay canvas,
    // world units on a world-space canvas.
    Rect WorldRect();
    // The rectangle in screen pixels (through the main camera for world-space canvases);
    // empty when it cannot be shown.
    Rect ScreenRect();
    // The canvas that draws this object (the nearest one above it, itself included).
    Canvas* OwningCanvas() const;

    // Every rectangle recomputes at its next use.
    static void MarkLayoutDirty();
    // Counts every change that can move a rectangle; part of the cache stamp.
    static std::uint64_t LayoutChanges();

private:
    friend class VerticalLayoutGroup;
    friend class UiWalk;
    // Whether a canvas on the object is a root (no shown canvas above it), when known.
    enum class CanvasPlace { Unknown, Root, Nested };
    // What the layout of an object reads from its own components and its parent's: each
    // the first of its kind there, when enabled.
    struct LayoutInputs {
        Canvas* canvas = nullptr;
        CanvasPlace canvasPlace = CanvasPlace::Unknown;  // of `canvas`
        VerticalLayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
        VerticalLayoutGroup* parentGroup = nullptr;
    };
    void Sync(CanvasPlace place = CanvasPlace::Unknown);
    // Sync for a walk down the tree, which has found the parent's rectangle (synced on
    // its way down) and the inputs itself; the same result as Sync.
    void SyncInWalk(RectTransform* parentRect, const LayoutInputs& inputs);
    // Takes over an outside move; true when the rectangle needs no new layout.
    bool Current();
    void Stamp();
    template <class F>
    void Change(F&& set);
    // `parentRect` is the parent's rectangle, already synced.
    void Compute(RectTransform* parentRect, const LayoutInputs& inputs);
    bool Fresh() const;
    // Set by a layout group that drives this child to a place in `parentRect`; no
    // change is counted.
    void DriveFromGroup(const Rect& parentRect, Vec2 topLeft, Vec2 size);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{0, 0};
    Vec2 anchoredPosition_{0, 0};

    Rect rect_;
    Vec2 written_;
    bool drivesPosition_ = false;
    std::int64_t stampFrame_ = -1;
    std::uint64_t stampChanges_ = 0;
    Vec2 stampScreen_;
};

}  // namespace engine
