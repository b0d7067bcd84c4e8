#pragma once
// A plain popup with a title and a text, closed by its button; it leaves the calendars
// alone.
#include <string>

#include "engine/core/Event.h"
#include "game/interface/PopupBase.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Message : public PopupBase, public HasSceneReferences {
public:
    game::PopupType _popupType = game::PopupType::message;
    engine::Button* _closebtn = nullptr;
    engine::Text* _titleText = nullptr;
    engine::Text* _messageText = nullptr;

    game::PopupType PopupType() const override { return _popupType; }

    void Init(const std::string& title, const std::string& message);
    void Hide();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClose();
    engine::EventToken closeToken_ = 0;
};

}  // namespace game
