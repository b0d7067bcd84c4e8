#pragma once
// Repeats the click of the button on the same object while it is held down.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class ButtonPre : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    float holdInterval = 0.2f;
    bool isButtonPressed = false;
    float holdTimer = 0;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

protected:
    void Update() override;
};

}  // namespace game
