#pragma once
// Button bindings a popup makes when enabled and undoes when disabled.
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

// Hands an address to the device's browser.
void OpenPage(const std::string& url);

}  // namespace game
