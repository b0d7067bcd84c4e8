#pragma once
// A scrolling list: its content moves inside the viewport by dragging (with a little
// glide after the release) and by the wheel, and never leaves the viewport's edges;
// content shorter than the viewport sits at the top. Put a RectMask on the viewport
// so rows outside it are neither drawn nor pressable.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // Its own rectangle unless set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    // Canvas units per wheel step.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float units) { sensitivity_ = units; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }

    // 1 with the content's top at the viewport's top, 0 with its bottom at the bottom.
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float t);
    Vec2 Velocity() const { return velocity_; }

    void OnInitializePotentialDrag(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // Moves the content by a distance in canvas units, then back inside the edges;
    // returns the part of the move the edges took away.
    Vec2 MoveContent(Vec2 units);
    Vec2 ClampOffset();
    float UnitsPerPixel() const;

    Weak<RectTransform> content_;
    Weak<RectTransform> viewport_;
    bool vertical_ = true;
    bool horizontal_ = false;
    float sensitivity_ = 60;
    bool inertia_ = true;
    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 lastDragMove_;
};

}  // namespace engine
