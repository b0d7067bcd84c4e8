#pragma once
// Every template the scene makes objects from while the game runs, in one table: the
// popups by type, and by name everything else (figures, tags, strips, rows).
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/interface/PopupAsset.h"

namespace game {

struct SceneTemplate {
    std::string name;
    engine::Template build;
};

// The popup template set's contents, in authored order.
std::vector<PopupTemplate> PopupTemplates();
// Every template: the popups under their type's name, then the others.
std::vector<SceneTemplate> SceneTemplates();

}  // namespace game
