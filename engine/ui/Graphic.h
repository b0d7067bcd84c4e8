#pragma once
// Something a canvas draws: an image or a label. Its colour is the authored one; a
// control on the object (a button) multiplies its own state tint on top, so pressing
// never overwrites the colour the game set.
#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectTransform;
struct UiElement;

class Graphic : public UiBehaviour {
public:
    UiRole Role() const override { return UiRole::Graphic; }

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // Alpha only, for fades.
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);
    // Whether the pointer system can hit it (the transparency does not matter).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }

    RectTransform& GetRectTransform() const;

    // Appends the draw commands for one frame at the walk's place.
    virtual void Emit(const UiElement& at, DrawList& out) = 0;

protected:
    void Awake() override;
    virtual void OnColorChanged() {}
    // The colour drawn: authored colour, state tint and the canvas groups' alpha.
    Color DrawnColor(float groupAlpha) const;

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine
