/*
 * Measures how long the pointer has been down and invokes the button's onClick each time
 * holdInterval has passed.
 */
#include "game/camera/ButtonPre.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace game {

void ButtonPre::OnPointerDown(const engine::PointerEventData&) {
    isButtonPressed = true;
    holdTimer = 0;
}

void ButtonPre::OnPointerUp(const engine::PointerEventData&) { isButtonPressed = false; }

void ButtonPre::Update() {
    if (!isButtonPressed) return;
    holdTimer += float(engine::Time::deltaTime);
    if (holdTimer < holdInterval) return;
    // Starts again from zero and drops the overshoot, so a long frame gives one click, not
    // several.
    holdTimer = 0;
    if (auto* button = Owner().GetComponent<engine::Button>()) button->onClick.Invoke();
}

}  // namespace game
