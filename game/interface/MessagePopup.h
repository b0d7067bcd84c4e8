#pragma once
// The alert: a title, a message and one button that closes it. While it is open the
// calendar of the area shown stands still.
#include <optional>
#include <string>

#include "game/interface/PopupBase.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MessagePopup : public PopupBase, public HasSceneReferences {
public:
    game::PopupType popupType = game::PopupType::message;
    engine::Text* titleText = nullptr;
    engine::Text* messageText = nullptr;
    engine::Button* closeButton = nullptr;

    game::PopupType PopupType() const override { return popupType; }

    // Without a title the template's stays.
    void InitMessage(const std::string& message, std::optional<std::string> title = std::nullopt);
    void ClosePopup();

    void DeclareReferences(ReferenceList& list) const override;
};

}  // namespace game
