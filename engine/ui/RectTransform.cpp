/*
 * Turns anchors, pivot and size into a local rectangle and a scene position, computed on demand.
 * LocalRect, WorldRect and AnchoredPosition call Sync, which returns at once while the stamp of
 * frame, change counter and screen size still matches; otherwise it syncs the parent, runs Compute
 * and stamps the result. Setters go through Change, which raises the shared counter and so
 * outdates every rectangle, not just the edited one. Layout also writes the object's local
 * position, so a difference from the last position written is read as a move from outside and
 * folded into the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/CameraMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
// Starts at 1 while a new object's stamp holds 0, so a rectangle that was never computed cannot
// pass as fresh.
std::uint64_t gLayoutChanges = 1;

// A negative scale swaps the corners, so they are sorted to keep width and height from going
// negative.
Rect FromCorners(Vec2 a, Vec2 b) {
    Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// As GetComponent<RectTransform>, from the UI's summary of the components.
RectTransform* RectOn(const SceneObject& o) {
    // A rectangle awaiting destruction is passed over, so Of adds a new one rather than returning
    // it.
    for (const UiParts::Part& p : UiPartsOf(o).Parts())
        if (p.rect && !p.component->IsPendingDestroy())
            return static_cast<RectTransform*>(p.component);
    return nullptr;
}

RectTransform* ParentRect(const SceneObject& o) {
    return o.Parent() ? RectOn(*o.Parent()) : nullptr;
}

template <class T>
T* EnabledOn(const SceneObject& o) {
    auto* t = UiComponentOn<T>(o);
    return t && t->Enabled() ? t : nullptr;
}
}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rt = RectOn(object)) return *rt;
    return object.AddComponent<RectTransform>();
}

void RectTransform::MarkLayoutDirty() {
    ++gLayoutChanges;
}
std::uint64_t RectTransform::LayoutChanges() {
    return gLayoutChanges;
}

// Setters take over any outside move first, then lay the object out at once, so its
// scene transform never lags behind what was set.
template <class F>
void RectTransform::Change(F&& set) {
    // Without this first Sync, a pending outside move would be added on top of the new value:
    // moved from 10 to 15 by a tween and then set to 0, the anchored position would end at 5.
    Sync();
    set();
    MarkLayoutDirty();
    Sync();
}
void RectTransform::SetAnchorMin(Vec2 v) {
    Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
    Change([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vec2 v) {
    Change([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
    Change([&] { sizeDelta_ = v; });
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    Change([&] { anchoredPosition_ = v; });
}

Vec2 RectTransform::AnchoredPosition() {
    Sync();
    return anchoredPosition_;
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition, Vec2 pivot) {
    Change([&] {
        anchorMin_ = anchorMax_ = anchor;
        sizeDelta_ = size;
        pivot_ = pivot;
        anchoredPosition_ = anchoredPosition;
    });
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Change([&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        // The anchors span the whole parent, so the insets become a negative size: 10 and 30 in a
        // parent 200 wide give -40, a width of 160. The offset below fits the pivot held now; a
        // later SetPivot shifts the rectangle unless the insets on that axis sum to zero.
        sizeDelta_ = {-(left + right), -(bottom + top)};
        // The pivot point sits between the insets in proportion to the pivot.
        anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x,
                             bottom * (1 - pivot_.y) - top * pivot_.y};
    });
}

// Compares stamps only; a move made through the scene transform is noticed by Current, not here.
bool RectTransform::Fresh() const {
    // The screen size counts too: a window resized within a frame re-lays the canvas.
    return stampFrame_ == Time::frameCount && stampChanges_ == gLayoutChanges &&
           stampScreen_ == Vec2{float(Screen::width), float(Screen::height)};
}

bool RectTransform::Current() {
    SceneObject& o = Owner();
    if (drivesPosition_ && o.LocalPosition() != written_) {
        // Moved by a tween or by code through the scene transform: that is the new place.
        anchoredPosition_ += o.LocalPosition() - written_;
        // Updated at once so the same move is not added twice. Raising the counter then outdates
        // this object's own stamp, which makes the Fresh call below fail and a new layout run.
        written_ = o.LocalPosition();
        ++gLayoutChanges;
    }
    return Fresh();
}

// Called after the parent's Sync, which may raise the counter itself; a count read before that
// would leave this rectangle stale.
void RectTransform::Stamp() {
    stampFrame_ = Time::frameCount;
    stampChanges_ = gLayoutChanges;
    stampScreen_ = {float(Screen::width), float(Screen::height)};
}

// Climbs towards the root first, because Compute reads the parent's finished rectangle. Only the
// direct parent is looked at: if it has no RectTransform the climb ends and the object is laid out
// as a free root.
void RectTransform::Sync(CanvasPlace place) {
    if (Current()) return;
    SceneObject& o = Owner();
    RectTransform* parent = ParentRect(o);
    if (parent) parent->Sync();
    LayoutInputs in;
    in.canvas = EnabledOn<Canvas>(o);
    in.canvasPlace = place;
    if (parent) {
        in.parentGroup = EnabledOn<VerticalLayoutGroup>(*o.Parent());
        in.fitter = EnabledOn<ContentSizeFitter>(o);
        if (in.fitter) in.group = EnabledOn<VerticalLayoutGroup>(o);
    }
    Compute(parent, in);
    Stamp();
}

void RectTransform::SyncInWalk(RectTransform* parentRect, const LayoutInputs& inputs) {
    if (Current()) return;
    // The parent took over its own outside move on the way down, and nothing since
    // moves it: only a change counted since calls for its layout again.
    if (parentRect && !parentRect->Fresh()) parentRect->Sync();
    Compute(parentRect, inputs);
    Stamp();
}

void RectTransform::Compute(RectTransform* parentRect, const LayoutInputs& in) {
    SceneObject& o = Owner();
    Canvas* canvas = in.canvas;
    // A nested canvas is not a root and falls through to the ordinary child layout below.
    const bool rootCanvas =
        canvas && (in.canvasPlace == CanvasPlace::Unknown ? canvas->IsRootCanvas()
                                                          : in.canvasPlace == CanvasPlace::Root);
    if (rootCanvas && canvas->Mode() == RenderMode::ScreenSpaceOverlay) {
        // The whole screen in reference units, centred, scaled to pixels.
        float scale = canvas->ScaleFactor();
        // On a 1920 by 1080 screen with scale 1.5 the canvas is 1280 by 720 units, and the local
        // scale set below brings it back to pixels.
        Vec2 size{float(Screen::width) / scale, float(Screen::height) / scale};
        anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
        sizeDelta_ = size;
        anchoredPosition_ = {};
        rect_ = {-size.x / 2, -size.y / 2, size.x, size.y};
        // Dividing by the parent's world scale cancels it out, so the canvas ends up at its own
        // scale; an axis scaled to zero skips the division.
        Vec2 parentScale = o.Parent() ? o.Parent()->WorldScale() : Vec2::One();
        o.SetLocalScale({parentScale.x != 0 ? scale / parentScale.x : scale,
                         parentScale.y != 0 ? scale / parentScale.y : scale});
        o.SetPosition({float(Screen::width) / 2, float(Screen::height) / 2});
        // With this off, Current does not mistake the position written above for an anchored
        // offset.
        drivesPosition_ = false;
        return;
    }
    RectTransform* parent = rootCanvas ? nullptr : parentRect;
    if (!parent) {
        // A free root (a world-space canvas): its size is its own, its place the game's.
        rect_ = {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y};
        drivesPosition_ = false;
        return;
    }
    // A group overwrites the anchors, size and offset before the general steps run, so a driven
    // child needs no separate path.
    if (in.parentGroup)
        if (const auto* at = in.parentGroup->PlaceOf(*this))
            DriveFromGroup(parent->rect_, at->topLeft, at->size);
    Rect p = parent->rect_;
    Vec2 pSize{p.width, p.height};
    Vec2 lo = p.Min() + anchorMin_.Scaled(pSize);
    Vec2 hi = p.Min() + anchorMax_.Scaled(pSize);
    Vec2 size = hi - lo + sizeDelta_;
    if (in.fitter && in.fitter->FitVertical() && in.group) {
        size.y = in.group->PreferredHeight();
        // Keeps the stored size in step with the fitted one: a preferred height of 340 over an
        // anchor span of 100 stores 240.
        sizeDelta_.y = size.y - (hi.y - lo.y);
    }
    // The parent's rectangle has its pivot at the origin, so this is already a local position. In
    // a parent from -100 to 100, full anchors, size delta -40, offset -10 and a centred pivot give
    // position -10 and width 160, which covers -90 to 70.
    Vec2 local = lo + (hi - lo).Scaled(pivot_) + anchoredPosition_;
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    o.SetLocalPosition(local);
    // Must equal what was just given to the scene, since Current counts any difference as a move
    // from outside.
    written_ = local;
    drivesPosition_ = true;
}

// Writes the fields directly because it runs inside Compute, where a setter would start another
// layout. With y up, a 100 by 40 child with a centred pivot and its top left at (-50, 100) has its
// pivot point at (0, 80); measured from a parent corner at (-50, 100), the offset is (50, -20).
void RectTransform::DriveFromGroup(const Rect& p, Vec2 topLeft, Vec2 size) {
    anchorMin_ = anchorMax_ = {0, 1};
    sizeDelta_ = size;
    Vec2 pivotPoint{topLeft.x + pivot_.x * size.x, topLeft.y - (1 - pivot_.y) * size.y};
    anchoredPosition_ = pivotPoint - Vec2{p.x, p.y + p.height};
}

Rect RectTransform::LocalRect() {
    Sync();
    return rect_;
}

Rect RectTransform::WorldRect() {
    Sync();
    SceneObject& o = Owner();
    return FromCorners(o.TransformPoint(rect_.Min()), o.TransformPoint(rect_.Max()));
}

Rect RectTransform::ScreenRect() {
    Rect world = WorldRect();
    Canvas* canvas = OwningCanvas();
    if (!canvas) return {};
    // The root canvas decides the mode, not the nearest one. On an overlay, world units are
    // already pixels.
    if (canvas->RootCanvas().Mode() == RenderMode::ScreenSpaceOverlay) return world;
    WorldToScreenMap map = MainCameraMap(Owner().GetRuntime());
    if (!map.valid) return {};
    return FromCorners(map.Apply(world.Min()), map.Apply(world.Max()));
}

Canvas* RectTransform::OwningCanvas() const {
    // Starts at the object itself and passes over inactive or disabled canvases, so a higher one
    // can take their place.
    for (SceneObject* o = &Owner(); o; o = o->Parent())
        if (auto* c = UiComponentOn<Canvas>(*o); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace engine
