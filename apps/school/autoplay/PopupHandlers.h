#pragma once
// One small handler per kind of popup: it looks at the open popup as a player would and
// says where to press next, or nothing while there is nothing to press yet.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "apps/school/autoplay/Policy.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace app::autoplay {

struct PopupContext {
    engine::SceneObject& popup;
    Policy policy;
    std::mt19937& random;
};

using PopupHandler = std::function<std::optional<engine::Vec2>(PopupContext&)>;

struct PopupKind {
    std::string name;        // the popup's object name
    PopupHandler answer;
    std::string milestone;   // reached when the first of this kind opens; may be empty
    bool lifeEvent = false;  // counted in events_shown
};

// The kinds the bot knows, by the popup object's name.
const std::vector<PopupKind>& PopupKinds();
const PopupKind* KindOf(const std::string& popupName);

}  // namespace app::autoplay
