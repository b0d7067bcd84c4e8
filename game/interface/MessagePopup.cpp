/*
 * Shows an alert that raises the pause event for the area shown when it is filled, and restarts
 * that calendar on closing if no other popup is open.
 */
#include "game/interface/MessagePopup.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/interface/PopupActions.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"

namespace game {

void MessagePopup::InitMessage(const std::string& message, std::optional<std::string> title) {
    if (area_flags::isMainGameArea) calendar_events::pauseDateTimer.Raise();
    if (area_flags::isonMapArea) calendar_events::pauseMapTimer.Raise();
    Require(messageText, "messageText").SetText(message);
    if (title) Require(titleText, "titleText").SetText(*title);
    engine::Button& button = Require(closeButton, "closeButton");
    // The alert's close replaces whatever the template bound to the button.
    button.onClick.RemoveAllListeners();
    // ShowPopup can return an alert already open, so this may run twice on one; clearing first
    // leaves a single listener.
    button.onClick.AddListener([this] { ClosePopup(); });
}

void MessagePopup::ClosePopup() {
    tutorial_flags::userClicked = true;
    // Must precede the close, which lowers the popup count this call tests.
    RestartShownCalendarIfLast();
    game::ClosePopup(*this);
}

void MessagePopup::DeclareReferences(ReferenceList& list) const {
    list.Add("titleText", titleText);
    list.Add("messageText", messageText);
    list.Add("closeButton", closeButton);
}

}  // namespace game
