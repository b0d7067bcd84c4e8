#pragma once
// A pressable control. A click (press and release over it) runs its listeners in the
// order they were added, unless it or a canvas group above it is not interactable.
// Its target graphic (the image on the same object unless set) is tinted while it is
// pressed or disabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    UiEvent<> onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    Weak<Graphic> target_;
    ColorBlock colors_;
};

}  // namespace engine
