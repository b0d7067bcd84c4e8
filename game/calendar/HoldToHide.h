#pragma once
// The hide button of a popup card: while it is held the card is transparent, so the
// player can look at the school behind it.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class TeacherCardPopup;

class HoldToHide : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    TeacherCardPopup* popup = nullptr;  // set on the template

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
};

}  // namespace game
