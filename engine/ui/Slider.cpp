/*
 * Keeps a number between two limits and shows it through the anchors of a fill and a handle. Set
 * is the common path for new values: it clamps, drops unchanged ones, stores, refreshes the
 * visuals and then notifies if asked. Pointer presses and drags become a fraction of the handle's
 * area and join that path through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Awake() {
    RectTransform::Of(Owner());
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The limits may be given in reverse, and std::clamp needs the lower one first. SetLimits
    // rounds them in whole-number mode, so rounding the value afterwards cannot carry it past
    // them.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // Also ends the loop when a listener sets the same value again.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    // Comes last, so listeners see the stored value and the updated visuals.
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    SetLimits(v, max_);
}
void Slider::SetMaxValue(float v) {
    SetLimits(min_, v);
}

void Slider::SetLimits(float min, float max) {
    min_ = wholeNumbers_ ? std::round(min) : min;
    max_ = wholeNumbers_ ? std::round(max) : max;
    Set(value_, true);
    // Set returns early when the value itself is unchanged, yet its place may differ: 5 is halfway
    // in 0..10 but a quarter of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetLimits(min_, max_);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero.
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Lerp(min_, max_, std::clamp(t, 0.f, 1.f)));
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

bool Slider::Vertical() const {
    return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = Vertical() ? 1 : 0;
    // Replaces only the coordinate along the slider, so the fill and the handle keep anchors 0 and
    // 1 across it.
    auto along = [&](Vec2 v, float a) {
        (axis == 0 ? v.x : v.y) = a;
        return v;
    };
    if (RectTransform* fill = fill_.Get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // Reversed, the fill grows from the far end: 0.3 covers 0.7 to 1.
        if (Reversed())
            lo = along(lo, 1 - t);
        else
            hi = along(hi, t);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.Get()) {
        // Both anchors meet at this one point along the slider, so the handle's length there comes
        // from its size delta alone.
        float at = Reversed() ? 1 - t : t;
        handle->SetAnchors(along({0, 0}, at), along({1, 1}, at));
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!interactable_ || !CanvasGroup::AllowsInteraction(Owner())) return;
    // The handle moves inside its parent (the handle area) when there is one.
    RectTransform* area = nullptr;
    if (RectTransform* handle = handle_.Get(); handle && handle->Owner().Parent())
        area = handle->Owner().Parent()->GetComponent<RectTransform>();
    if (!area) area = &RectTransform::Of(Owner());
    Rect r = area->ScreenRect();
    float length = Vertical() ? r.height : r.width;
    if (length <= 0) return;
    // In an area that starts at pixel 100 and is 200 wide, a pointer at 150 gives 0.25, or 0.75
    // when reversed.
    float t = Vertical() ? (screen.y - r.y) / length : (screen.x - r.x) / length;
    // A drag that runs past the area's end holds the value at the limit.
    t = std::clamp(t, 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    SetFromPointer(e.position);
}
void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e.position);
}

}  // namespace engine
