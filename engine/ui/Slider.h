#pragma once
// A value between a minimum and a maximum, always kept inside them (and whole when
// asked). Drawn by its children: the fill rectangle grows from the start edge to the
// value and the handle sits at the value; pressing or dragging over the slider sets
// the value under the pointer. Horizontal or vertical.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Changing a limit pulls the value inside (and tells the listeners if it moved).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetLimits(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* FillRect() const { return fill_.Get(); }
    RectTransform* HandleRect() const { return handle_.Get(); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void Awake() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    bool Vertical() const;
    bool Reversed() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Weak<RectTransform> fill_;
    Weak<RectTransform> handle_;
};

}  // namespace engine
