#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <utility>

#include "engine/ui/CameraMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Whether a registered canvas is walked as a root this frame: shown, with no shown
// canvas above it. A world-space canvas under an object scaled to nothing (a hidden map)
// shows nothing and takes no touch: it is left out before the roots are sorted and
// walked, so a hidden part of the world costs the frame nothing. (Its layout is made
// again when it shows, as it is read only through the layout's own sync.) One climb
// over the ancestors answers both.
bool ShownRoot(const Canvas& canvas) {
    if (!canvas.IsActiveAndEnabled()) return false;
    const bool world = canvas.Mode() == RenderMode::WorldSpace;
    Vec2 scale = Vec2::One();
    for (const SceneObject* o = canvas.Owner().Parent(); o; o = o->Parent()) {
        if (auto* above = UiComponentOn<Canvas>(*o); above && above->IsActiveAndEnabled())
            return false;
        if (world) scale = scale.Scaled(o->LocalScale());
    }
    return scale.x != 0 && scale.y != 0;
}

bool Hits(const Rect& r, Vec2 p) {
    return r.width > 0 && r.height > 0 && r.Contains(p);
}

// Sibling indices from the root down: sorting by it gives the tree's order.
std::vector<int> TreeKey(const SceneObject& o) {
    std::vector<int> key;
    for (const SceneObject* at = &o; at->Parent(); at = at->Parent())
        key.push_back(at->SiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

int Depth(const SceneObject* o) {
    int depth = 0;
    for (; o->Parent(); o = o->Parent()) ++depth;
    return depth;
}

// TreeKey(a) < TreeKey(b), found from where the two paths part instead of from whole keys.
bool TreeKeyLess(const SceneObject& a, const SceneObject& b) {
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    int dx = Depth(x), dy = Depth(y);
    while (dx > dy) x = x->Parent(), --dx;
    while (dy > dx) y = y->Parent(), --dy;
    if (x == y) return Depth(&a) < Depth(&b);  // one is above the other: the shorter key
    while (x->Parent() != y->Parent()) x = x->Parent(), y = y->Parent();
    // Under different top roots the keys may still agree (or not) anywhere down.
    if (!x->Parent()) return TreeKey(a) < TreeKey(b);
    return x->SiblingIndex() < y->SiblingIndex();
}

}  // namespace

// One walk over a root canvas's subtree.
class UiWalk {
public:
    UiWalk(UiFrame& frame, const WorldToScreenMap& camera) : frame_(frame), camera_(camera) {}

    void Root(Canvas& canvas) {
        SceneObject& o = canvas.Owner();
        worldSpace_ = canvas.Mode() == RenderMode::WorldSpace;
        if (worldSpace_ && !camera_.valid) return;
        SceneObject* parent = o.Parent();
        State s;
        s.position = parent ? parent->TransformPoint({0, 0}) : Vec2{};
        s.scale = parent ? parent->WorldScale() : Vec2::One();
        Visit(o, nullptr, s);
        Close();
    }

    static void LayOutRoot(Canvas& canvas, bool cameraValid) {
        if (canvas.Mode() == RenderMode::WorldSpace && !cameraValid) return;
        SceneObject* parent = canvas.Owner().Parent();
        LayOut(canvas.Owner(), nullptr, parent ? parent->WorldScale() : Vec2::One(), 1, true);
    }

private:
    struct State {
        Vec2 position;
        Vec2 scale{1, 1};
        float alpha = 1;
        bool blocks = true;
        bool hasClip = false;
        Rect clip;
    };
    struct SegmentKey {
        Canvas* canvas = nullptr;
        int layer = 0;
        int order = 0;
        bool raycasts = false;
    };

    void Open(const SegmentKey& key) {
        Close();
        current_ = key;
        UiSegment seg;
        seg.canvas = key.canvas;
        seg.worldSpace = worldSpace_;
        seg.layer = key.layer;
        seg.order = key.order;
        seg.begin = seg.end = frame_.elements.size();
        frame_.segments.push_back(seg);
        open_ = true;
    }
    void Close() {
        if (!open_) return;
        frame_.segments.back().end = frame_.elements.size();
        if (frame_.segments.back().begin == frame_.segments.back().end) frame_.segments.pop_back();
        open_ = false;
    }

    Rect ToScreen(Vec2 a, Vec2 b) const {
        if (worldSpace_) {
            a = camera_.Apply(a);
            b = camera_.Apply(b);
        }
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    // What the walk looks for among an object's components. The layout's walk leaves
    // the graphics, masks and raycasters alone, unread.
    struct Found {
        RectTransform* rt = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        bool raycasts = false;
        bool mask = false;
        bool hasGraphic = false;
        RectTransform::LayoutInputs layout;  // its parentGroup is the walk's to set
        bool inCanvas = false;  // an enabled canvas on it or above it in the walk
    };
    // The roles the layout reads.
    static bool LaysOut(UiRole role) {
        return role == UiRole::Canvas || role == UiRole::Group || role == UiRole::Layout ||
               role == UiRole::Fitter;
    }
    template <bool kForDraw>
    static Found Classify(const SceneObject& o) {
        Found p;
        bool seenCanvas = false, seenLayout = false, seenFitter = false;
        for (const UiParts::Part& part : UiPartsOf(o).Parts()) {
            if constexpr (!kForDraw)
                if (!part.rect && !LaysOut(part.role)) continue;
            if (part.component->IsPendingDestroy()) continue;
            if (part.rect) {
                if (!p.rt) p.rt = static_cast<RectTransform*>(part.component);
                continue;
            }
            UiBehaviour* ui = part.ui();
            // The layout takes the first of a kind, if enabled (as a look-up by type).
            switch (part.role) {
                case UiRole::Canvas:
                    if (!std::exchange(seenCanvas, true) && ui->Enabled())
                        p.layout.canvas = static_cast<Canvas*>(ui);
                    break;
                case UiRole::Layout:
                    if (!std::exchange(seenLayout, true) && ui->Enabled())
                        p.layout.group = static_cast<VerticalLayoutGroup*>(ui);
                    break;
                case UiRole::Fitter:
                    if (!std::exchange(seenFitter, true) && ui->Enabled())
                        p.layout.fitter = static_cast<ContentSizeFitter*>(ui);
                    break;
                default:
                    break;
            }
            if (!ui->Enabled()) continue;
            switch (part.role) {
                case UiRole::Canvas:
                    p.canvas = static_cast<Canvas*>(ui);
                    break;
                case UiRole::Group:
                    p.group = static_cast<CanvasGroup*>(ui);
                    break;
                case UiRole::Mask:
                    p.mask = true;
                    break;
                case UiRole::Raycaster:
                    p.raycasts = true;
                    break;
                case UiRole::Graphic:
                    p.hasGraphic = true;
                    break;
                case UiRole::None:
                case UiRole::Layout:
                case UiRole::Fitter:
                case UiRole::LayoutElement:
                    break;
            }
        }
        return p;
    }

    // Lays out the object's rectangle: the walk's root as any rectangle (its parent is
    // not the walk's), the rest with what the walk found on the way down. The walk's
    // roots are the root canvases, just found so: a canvas further down is not one.
    static void Sync(Found& found, const Found* parent) {
        using Place = RectTransform::CanvasPlace;
        found.inCanvas = found.layout.canvas || (parent && parent->inCanvas);
        if (!found.rt) return;
        if (!parent) return found.rt->Sync(Place::Root);
        found.layout.parentGroup = parent->layout.group;
        if (parent->inCanvas) found.layout.canvasPlace = Place::Nested;
        found.rt->SyncInWalk(parent->rt, found.layout);
    }

    // The layout side of Visit alone: the same objects synced in the same order.
    static void LayOut(SceneObject& o, const Found* parent, Vec2 scale, float alpha, bool blocks) {
        if (!o.ActiveInHierarchy() || o.IsPendingDestroy()) return;
        Found found = Classify<false>(o);
        Sync(found, parent);
        scale = scale.Scaled(o.LocalScale());
        if (scale.x == 0 || scale.y == 0) return;
        if (found.group) {
            alpha *= found.group->Alpha();
            blocks = blocks && found.group->BlocksRaycasts();
        }
        if (alpha <= 0 && !blocks) return;
        for (std::size_t i = 0; i < o.ChildCount(); ++i)
            LayOut(*o.Child(i), &found, scale, alpha, blocks);
    }

    void Visit(SceneObject& o, const Found* parent, State s) {
        if (!o.ActiveInHierarchy() || o.IsPendingDestroy()) return;
        Found found = Classify<true>(o);
        Sync(found, parent);
        const bool isRoot = !parent;
        const auto& [rt, canvas, group, raycasts, mask, hasGraphic, layout, inCanvas] = found;
        s.position = s.position + s.scale.Scaled(o.LocalPosition());
        s.scale = s.scale.Scaled(o.LocalScale());
        if (s.scale.x == 0 || s.scale.y == 0) return;  // hidden by scale, with its subtree

        SegmentKey outer = current_;
        if (canvas) {
            SegmentKey key = current_;
            key.canvas = canvas;
            if (isRoot || canvas->OverrideSorting()) {
                key.layer = canvas->SortingLayerValue();
                key.order = canvas->SortingOrder();
            }
            key.raycasts = raycasts;
            Open(key);
        }
        if (group) {
            s.alpha *= group->Alpha();
            s.blocks = s.blocks && group->BlocksRaycasts();
        }
        // Nothing below a group that is invisible and lets touches through is drawn or
        // hit: a hidden panel costs no walk.
        if (s.alpha <= 0 && !s.blocks) {
            if (canvas && !isRoot) Open(outer);
            return;
        }
        Rect screen;
        Vec2 ppu = s.scale;
        if (rt) {
            Rect local = rt->rect_;
            screen = ToScreen(s.position + s.scale.Scaled(local.Min()),
                              s.position + s.scale.Scaled(local.Max()));
            if (worldSpace_) ppu = s.scale.Scaled(camera_.scale);
            ppu = {std::abs(ppu.x), std::abs(ppu.y)};
        }
        if (hasGraphic && rt && open_) {
            for (const UiParts::Part& part : UiPartsOf(o).Parts()) {
                if (part.rect || part.role != UiRole::Graphic) continue;
                UiBehaviour* ui = part.ui();
                if (!ui->Enabled() || ui->IsPendingDestroy()) continue;
                UiElement e;
                e.graphic = static_cast<Graphic*>(ui);
                e.screenRect = screen;
                e.pixelsPerUnit = ppu;
                e.alpha = s.alpha;
                e.hasClip = s.hasClip;
                e.clip = s.clip;
                e.raycastable = current_.raycasts && s.blocks;
                frame_.elements.push_back(e);
            }
        }
        if (mask && rt) {  // clips what is below, not the mask's own graphic
            s.clip = s.hasClip ? Intersect(s.clip, screen) : screen;
            s.hasClip = true;
        }
        // Index loop: the walk calls no game code, but stay safe against growth.
        for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), &found, s);
        if (canvas && !isRoot) Open(outer);  // the rest of the outer canvas follows
    }

    UiFrame& frame_;
    const WorldToScreenMap& camera_;
    bool worldSpace_ = false;
    SegmentKey current_;
    bool open_ = false;
};

void UiSystem::Register(Canvas& canvas) {
    for (auto& c : canvases_)
        if (c.Get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Weak<Canvas>& c) { return !c || c.Get() == &canvas; });
}

const std::vector<Canvas*>& UiSystem::Roots() {
    candidates_.clear();
    for (auto& weak : canvases_)
        if (Canvas* c = weak.Get(); c && ShownRoot(*c)) candidates_.push_back(c);
    // The same canvases still in strictly increasing tree order: sorting them again
    // would give this very order.
    bool same = candidates_ == sortedFrom_;
    for (std::size_t i = 1; same && i < roots_.size(); ++i)
        same = TreeKeyLess(roots_[i - 1]->Owner(), roots_[i]->Owner());
    if (same) return roots_;
    sortedFrom_ = candidates_;
    roots_ = candidates_;
    if (roots_.size() > 1) {
        // Equal sorting keeps the tree's order, whatever order the canvases woke in.
        std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
        for (Canvas* c : roots_) keyed.emplace_back(TreeKey(c->Owner()), c);
        std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) roots_[i] = keyed[i].second;
    }
    return roots_;
}

void UiSystem::Tick(double) {
    const std::vector<Canvas*>& roots = Roots();
    if (roots.empty()) return;
    bool cameraValid = MainCameraMap(roots.front()->Owner().GetRuntime()).valid;
    for (Canvas* c : roots) UiWalk::LayOutRoot(*c, cameraValid);
}

const UiFrame& UiSystem::BuildFrame() {
    frame_.elements.clear();
    frame_.segments.clear();
    const std::vector<Canvas*>& roots = Roots();
    if (roots.empty()) return frame_;
    WorldToScreenMap camera = MainCameraMap(roots.front()->Owner().GetRuntime());
    UiWalk walk(frame_, camera);
    for (Canvas* c : roots) walk.Root(*c);
    std::stable_sort(frame_.segments.begin(), frame_.segments.end(),
                     [](const UiSegment& a, const UiSegment& b) {
                         if (a.worldSpace != b.worldSpace) return a.worldSpace;
                         if (a.layer != b.layer) return a.layer < b.layer;
                         return a.order < b.order;
                     });
    return frame_;
}

bool UiSystem::Raycast(Vec2 screen, UiElement& hit) {
    const UiFrame& frame = BuildFrame();
    for (auto seg = frame.segments.rbegin(); seg != frame.segments.rend(); ++seg)
        for (std::size_t i = seg->end; i-- > seg->begin;) {
            const UiElement& e = frame.elements[i];
            if (!e.raycastable || !e.graphic->RaycastTarget()) continue;
            if (!Hits(e.screenRect, screen)) continue;
            if (e.hasClip && !Hits(e.clip, screen)) continue;
            hit = e;
            return true;
        }
    return false;
}

}  // namespace engine
