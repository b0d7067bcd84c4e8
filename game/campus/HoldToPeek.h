#pragma once
// A hide button of a campus popup: pressing it runs the popup's hide, releasing it the
// popup's show, so the player can look at the map behind the card while holding it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class HoldToPeek : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    std::function<void()> onDown;  // set by the popup
    std::function<void()> onUp;

    void OnPointerDown(const engine::PointerEventData&) override {
        if (onDown) onDown();
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        if (onUp) onUp();
    }
};

}  // namespace game
