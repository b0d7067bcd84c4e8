#include "game/scene/SceneTemplates.h"

#include "game/scene/MessagePopupTemplate.h"

namespace game {

std::vector<PopupTemplate> PopupTemplates() {
    return {
        {PopupType::message, BuildMessagePopup},
    };
}

std::vector<SceneTemplate> SceneTemplates() {
    std::vector<SceneTemplate> all;
    for (auto& popup : PopupTemplates()) all.push_back({PopupTypeName(popup.popupType), popup.build});
    return all;
}

}  // namespace game
