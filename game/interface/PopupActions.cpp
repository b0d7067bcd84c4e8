/*
 * Holds the steps popups share. Button handlers are kept as pairs of weak button and token so they
 * can be removed later. Closing goes through the popup manager, whose open count also decides
 * whether a calendar restarts.
 */
#include "game/interface/PopupActions.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Services.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/interface/PopupManager.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/sound/SoundManager.h"

namespace game {

void ButtonBindings::Bind(engine::Button* button, const char* name, std::function<void()> handler) {
    engine::Button& b = Require(button, name);
    bound_.emplace_back(&b, b.onClick.AddListener(std::move(handler)));
}

void ButtonBindings::Clear() {
    // A button destroyed since it was bound reads as null and is skipped.
    for (auto& [button, token] : bound_)
        if (button) button->onClick.RemoveListener(token);
    bound_.clear();
}

void OpenPage(const std::string& url) { engine::Services::Browser().OpenUrl(url); }

void ClosePopup(PopupBase& popup) {
    // Comes first: the manager finds the entry by comparing owners, so the popup must still exist.
    Require(Finder::popupManager, "popupManager").HidePopup(&popup);
    engine::Destroy(&popup.Owner());
}

void RestartShownCalendarIfLast() {
    // Call this before the close, while the closing popup still counts: 1 means no other is open.
    if (PopupManager::PupupCount != 1) return;
    if (area_flags::isMainGameArea) calendar_events::startDateTimer.Raise();
    if (area_flags::isonMapArea) calendar_events::startMapTimer.Raise();
}

void PlayButtonClick() {
    SoundManager& sound = Require(Finder::soundManager, "soundManager");
    sound.PlaySFX(sound.btnClick);
}

}  // namespace game
