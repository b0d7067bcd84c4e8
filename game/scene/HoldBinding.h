#pragma once
// Calls one handler when the pointer goes down on its object and another when it comes
// up: how a template binds a hide button to its popup's hide and show.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class HoldBinding : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::function<void()> onDown;
    std::function<void()> onUp;

    void OnPointerDown(const engine::PointerEventData&) override {
        if (onDown) onDown();
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        if (onUp) onUp();
    }
};

}  // namespace game
