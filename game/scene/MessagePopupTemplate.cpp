/*
 * Builds one popup object that holds two components over a single card. The card, text and button
 * are made first, then both components are pointed at the same three, so what one writes the other
 * shows too.
 */
#include "game/scene/MessagePopupTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/Message.h"
#include "game/interface/MessagePopup.h"
#include "game/scene/PopupCard.h"

namespace game {

using namespace engine;

SceneObject* BuildMessagePopup(SceneObject& parent) {
    constexpr float kHeight = 640;
    PopupCard card = BuildPopupCard(parent, "MessagePopup", kHeight, "Alert");
    // Runs from 180 to 460 below the card's top; the button takes 460 to 580 of the 640, so they
    // just meet.
    Text& text = AddCardText(*card.card, "Message", kPopupTitleBarHeight + 40, 280);
    Button& ok = AddCardButton(*card.card, "CloseButton", "OK", 60);

    auto& alert = card.root->AddComponent<MessagePopup>();
    alert.popupType = PopupType::message;
    alert.titleText = card.title;
    alert.messageText = &text;
    alert.closeButton = &ok;

    auto& message = card.root->AddComponent<Message>();
    message._popupType = PopupType::message;
    message._titleText = card.title;
    message._messageText = &text;
    message._closebtn = &ok;
    return card.root;
}

}  // namespace game
