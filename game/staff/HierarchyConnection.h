#pragma once
// One node of the sample chart: its label, what is drawn for it, its children.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace game {

struct HierarchyConnection {
    std::string Name;
    engine::Weak<engine::SceneObject> Representation;
    std::vector<std::shared_ptr<HierarchyConnection>> Children;
};

}  // namespace game
