#pragma once
// Every modal panel derives from this. A popup is made from its template when opened and
// destroys its own object when it closes, after telling the popup manager.
#include "engine/core/Component.h"
#include "game/interface/PopupType.h"

namespace game {

class PopupBase : public engine::Behaviour {
public:
    // Set by the manager on opening: this popup wants the dimming backdrop behind it.
    bool showTransparentBg = false;

    // The type its template was authored with.
    virtual game::PopupType PopupType() const = 0;
};

}  // namespace game
