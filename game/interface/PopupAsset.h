#pragma once
// The popup template set: the templates the popup manager makes popups from, in
// authored order. The scene fills it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "game/interface/PopupType.h"

namespace game {

struct PopupTemplate {
    // The type of the popup the template makes (the one set on its component).
    game::PopupType popupType = game::PopupType::message;
    engine::Template build;
};

class PopupAsset : public engine::Behaviour {
public:
    std::vector<PopupTemplate> popups;
};

}  // namespace game
