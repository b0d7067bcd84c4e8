#pragma once
// A popup of any type, for the types whose own popups are built elsewhere; it closes the
// way every popup does.
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/PopupAsset.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Finder.h"

namespace test {

class TestPopup : public game::PopupBase {
public:
    game::PopupType popupType = game::PopupType::settings;
    game::PopupType PopupType() const override { return popupType; }
    void Close() {
        game::Finder::popupManager->HidePopup(this);
        engine::Destroy(&Owner());
    }
};

inline engine::Template TestPopupTemplate(game::PopupType type, std::string name) {
    return [type, name](engine::SceneObject& parent) {
        engine::SceneObject& root = *parent.CreateChild(name);
        engine::RectTransform::Of(root);
        root.AddComponent<TestPopup>().popupType = type;
        return &root;
    };
}

// Gives the scene's template set a test template of the type, named after it.
inline void AddTestPopupTemplate(game::PopupType type) {
    game::Finder::popupManager->popupAsset->popups.push_back(
        {type, TestPopupTemplate(type, game::PopupTypeName(type))});
}

}  // namespace test
