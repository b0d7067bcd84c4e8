/*
 * Fills a popup's title and text and closes it from its button, holding one listener token between
 * enabling and disabling.
 */
#include "game/interface/Message.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/PopupActions.h"
#include "game/shell/Require.h"

namespace game {

void Message::OnEnable() {
    closeToken_ = Require(_closebtn, "_closebtn").onClick.AddListener([this] { OnClose(); });
}

void Message::OnDisable() {
    // A popup whose button was never set has nothing to unbind.
    if (_closebtn) _closebtn->onClick.RemoveListener(closeToken_);
    closeToken_ = 0;
}

void Message::Init(const std::string& title, const std::string& message) {
    Require(_titleText, "_titleText").SetText(title);
    Require(_messageText, "_messageText").SetText(message);
}

void Message::Hide() { ClosePopup(*this); }

void Message::OnClose() {
    Hide();
    // The click needs only the shared sound manager, so it can follow the close.
    PlayButtonClick();
}

void Message::DeclareReferences(ReferenceList& list) const {
    list.Add("_closebtn", _closebtn);
    list.Add("_titleText", _titleText);
    list.Add("_messageText", _messageText);
}

}  // namespace game
