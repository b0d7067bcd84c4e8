/*
 * Passes the press and the release of the button on to its popup, or does nothing while popup is
 * null.
 */
#include "game/calendar/HoldToHide.h"

#include "game/calendar/TeacherCardPopup.h"

namespace game {

void HoldToHide::OnPointerDown(const engine::PointerEventData&) {
    if (popup) popup->HideOnClickDown();
}

void HoldToHide::OnPointerUp(const engine::PointerEventData&) {
    if (popup) popup->ShowClickUp();
}

}  // namespace game
