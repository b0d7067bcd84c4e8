#include "apps/school/autoplay/PopupHandlers.h"

#include "apps/school/autoplay/SceneReader.h"
#include "engine/core/SceneObject.h"

namespace app::autoplay {

namespace {

// The first-start choice: a card by the policy, then continue once it can be pressed.
std::optional<engine::Vec2> ChoosePrincipal(PopupContext& c) {
    if (auto next = PressableCentre(c.popup, "Card/ContinueButton")) return next;
    const char* cards[] = {"Card/MaleTeacher", "Card/FemaleTeacher"};
    // Both candidates read the same to a player: an age and a face.
    const std::size_t pick = Choose(c.policy == Policy::random ? Policy::random : Policy::first, {0, 0}, c.random);
    return PressableCentre(c.popup, cards[pick]);
}

// An alert: its one button.
std::optional<engine::Vec2> CloseAlert(PopupContext& c) { return PressableCentre(c.popup, "Card/CloseButton"); }

}  // namespace

const std::vector<PopupKind>& PopupKinds() {
    static const std::vector<PopupKind> kinds = {
        {"TeacherSelectionPopup", ChoosePrincipal, "", false},
        {"MessagePopup", CloseAlert, "", false},
    };
    return kinds;
}

const PopupKind* KindOf(const std::string& popupName) {
    for (const auto& kind : PopupKinds())
        if (kind.name == popupName) return &kind;
    return nullptr;
}

}  // namespace app::autoplay
