/*
 * Moves a content rectangle against a viewport in answer to drags, wheel steps and leftover glide
 * speed. All of these go through MoveContent, which shifts the anchored position, asks ClampOffset
 * how far an edge was overrun and takes that part back. OnDrag records a velocity, OnEndDrag keeps
 * it only with inertia on, and LateUpdate plays it out frame by frame.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Velocity kept after one second of gliding.
constexpr float kDecelerationRate = 0.135f;
constexpr float kStopSpeed = 1;  // canvas units per second
}  // namespace

void ScrollRect::Awake() {
    RectTransform::Of(Owner());
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return Owner().GetComponent<RectTransform>();
}

// Content 1000 units high that covers 500 pixels gives 2, so a 10 pixel drag moves it 20 units.
// The height ratio serves both axes. With no content or an empty screen rectangle the result is 0
// and a drag moves nothing.
float ScrollRect::UnitsPerPixel() const {
    RectTransform* content = content_.Get();
    if (!content) return 0;
    float local = content->LocalRect().height;
    float screen = content->ScreenRect().height;
    return screen > 0 ? local / screen : 0;
}

// Compares in world units, as content and viewport may sit under different parents, and returns
// the shift that brings the content back.
Vec2 ScrollRect::ClampOffset() {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (!content || !view || content == view) return {};
    Rect c = content->WorldRect();
    Rect v = view->WorldRect();
    Vec2 offset;
    if (vertical_) {
        float cTop = c.y + c.height, vTop = v.y + v.height;
        // Short content cannot meet both edges, so its height is tested first and it is pinned to
        // the top. Taller content is pulled only when a gap shows: with its top at 80 in a
        // viewport that ends at 100, it moves up 20.
        if (c.height <= v.height || cTop < vTop)
            offset.y = vTop - cTop;
        else if (c.y > v.y)
            offset.y = v.y - c.y;
    }
    if (horizontal_) {
        float cRight = c.x + c.width, vRight = v.x + v.width;
        // The horizontal counterpart pins narrow content to the left edge.
        if (c.width <= v.width || c.x > v.x)
            offset.x = v.x - c.x;
        else if (cRight < vRight)
            offset.x = vRight - cRight;
    }
    // World units to the content's local units.
    Vec2 parentScale =
        content->Owner().Parent() ? content->Owner().Parent()->WorldScale() : Vec2::One();
    return {parentScale.x != 0 ? offset.x / parentScale.x : 0,
            parentScale.y != 0 ? offset.y / parentScale.y : 0};
}

Vec2 ScrollRect::MoveContent(Vec2 units) {
    RectTransform* content = content_.Get();
    if (!content) return {};
    if (!vertical_) units.y = 0;
    if (!horizontal_) units.x = 0;
    content->SetAnchoredPosition(content->AnchoredPosition() + units);
    // Measured after the move is applied. The correction points against the move: pushing 50 units
    // with 30 left to the edge returns -20.
    Vec2 back = ClampOffset();
    if (back.x != 0 || back.y != 0)
        content->SetAnchoredPosition(content->AnchoredPosition() + back);
    return back;
}

float ScrollRect::VerticalNormalizedPosition() {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return 1;
    Rect c = content->WorldRect();
    Rect v = view->WorldRect();
    float range = c.height - v.height;
    if (range <= 0) return 1;
    // Content 300 high in a viewport of 100 has a range of 200; with its top 50 above the
    // viewport's, the result is 1 - 50 / 200 = 0.75.
    return std::clamp(1 - ((c.y + c.height) - (v.y + v.height)) / range, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    RectTransform* content = content_.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return;
    Rect c = content->WorldRect();
    Rect v = view->WorldRect();
    float range = c.height - v.height;
    if (range <= 0) return;
    // The inverse of the getter: 0.25 with a range of 200 puts the content's top 150 above the
    // viewport's.
    float wantTop = (v.y + v.height) + (1 - std::clamp(t, 0.f, 1.f)) * range;
    float scale = content->Owner().Parent() ? content->Owner().Parent()->WorldScale().y : 1;
    if (scale == 0) return;
    MoveContent({0, (wantTop - (c.y + c.height)) / scale});
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Vec2 move = e.delta * UnitsPerPixel();
    MoveContent(move);
    lastDragMove_ = move;
    // A frame time of zero would make the division below fail, so a sixtieth of a second stands
    // in.
    float dt = Time::deltaTime > 0 ? float(Time::deltaTime) : 1.f / 60;
    velocity_ = move / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia_) velocity_ = {};
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    velocity_ = {};
    // A wheel step up moves the content down, which brings its top into view.
    MoveContent({-e.scrollDelta.x * sensitivity_, -e.scrollDelta.y * sensitivity_});
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    float dt = float(Time::deltaTime);
    if (dragging_) {
        // A finger held still sends no drag: the glide it would start is no longer wanted.
        if (lastDragMove_ == Vec2{}) velocity_ = {};
        // Cleared each frame, so a nonzero value means a drag arrived since the last LateUpdate.
        lastDragMove_ = {};
    }
    if (!dragging_ && (std::abs(velocity_.x) > kStopSpeed || std::abs(velocity_.y) > kStopSpeed)) {
        Vec2 back = MoveContent(velocity_ * dt);
        // The power of dt makes the slowdown independent of frame rate: two frames of half a
        // second leave the same 0.135 as one frame of a second.
        velocity_ = velocity_ * std::pow(kDecelerationRate, dt);
        // An axis that hit its edge stops gliding, while the other may go on.
        if (back.y != 0) velocity_.y = 0;
        if (back.x != 0) velocity_.x = 0;
    } else if (!dragging_) {
        velocity_ = {};
        MoveContent({});  // content that changed size goes back inside the edges
    }
}

}  // namespace engine
