#pragma once
// What the popups do alike: bind their buttons while enabled, close, restart the
// calendar as the last one closes, open a page, play the click.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonBindings {
public:
    // Binds `handler` to the button's click; a missing button is a missing reference.
    void Bind(engine::Button* button, const char* name, std::function<void()> handler);
    // Removes every binding made since the last call.
    void Clear();

private:
    std::vector<std::pair<engine::Weak<engine::Button>, engine::EventToken>> bound_;
};

class PopupBase;

// Hands an address to the device's browser.
void OpenPage(const std::string& url);
// The one way a popup closes: off the popup manager's list, then its object destroyed.
void ClosePopup(PopupBase& popup);
// Restarts the calendar of the area shown (the school's or the map's) when the popup
// closing is the last one open.
void RestartShownCalendarIfLast();
// The button click: the click clip once on the sound manager's effects source.
void PlayButtonClick();

}  // namespace game
