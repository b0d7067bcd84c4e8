/*
 * Turns pointer events and the interactable state into a tint on the target graphic and calls to
 * onClick. State changes end in ApplyTint, which works the tint out afresh from the flags.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Button::Awake() {
    RectTransform::Of(Owner());
    if (!target_) target_ = Owner().GetComponent<Graphic>();
    ApplyTint();
}

void Button::Update() {
    // A canvas group above can change without telling the button, so the tint is checked again
    // every frame.
    ApplyTint();
}

void Button::OnDisable() {
    // A button disabled in mid-press would otherwise still count as pressed when enabled again.
    pressed_ = false;
    ApplyTint();
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

bool Button::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(Owner());
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // ApplyTint reaches only the current graphic, so the old one would keep its last tint.
    if (Graphic* old = target_.Get()) old->SetStateTint(Color::White());
    target_ = graphic;
    ApplyTint();
}

void Button::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = target_.Get();
    if (!g) return;
    // Disabled wins over pressed: a group switched off in mid-press leaves pressed_ true.
    if (!IsInteractable())
        g->SetStateTint(colors_.disabled);
    else
        g->SetStateTint(pressed_ ? colors_.pressed : colors_.normal);
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable() || !IsActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace engine
