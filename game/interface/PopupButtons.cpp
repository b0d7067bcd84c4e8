/*
 * Keeps a token for each click handler it adds, so that Clear can take off exactly those and leave
 * a button's other listeners in place.
 */
#include "game/interface/PopupButtons.h"

#include "engine/platform/Services.h"
#include "game/shell/Require.h"

namespace game {

void ButtonBindings::Bind(engine::Button* button, const char* name, std::function<void()> handler) {
    engine::Button& b = Require(button, name);
    bound_.emplace_back(&b, b.onClick.AddListener(std::move(handler)));
}

void ButtonBindings::Clear() {
    for (auto& [button, token] : bound_)
        if (button) button->onClick.RemoveListener(token);
    // Emptied so that a second Clear does nothing.
    bound_.clear();
}

void OpenPage(const std::string& url) { engine::Services::Browser().OpenUrl(url); }

}  // namespace game
