/*
 * Gathers the empty references of a subtree: each declaring component fills a fresh list, and its
 * entries are prefixed with the object's path and the component's type.
 */
#include "game/shell/SceneReferences.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace game {

std::vector<std::string> MissingReferences(const engine::SceneObject& root) {
    std::vector<std::string> missing;
    for (const auto* declarer : root.GetComponentsInChildren<HasSceneReferences>(true)) {
        ReferenceList list;
        declarer->DeclareReferences(list);
        // HasSceneReferences is no Component itself, so the owner is reached by a cast across to
        // the other base.
        const auto* component = dynamic_cast<const engine::Component*>(declarer);
        const std::string where =
            component ? component->Owner().Path() + ": " + engine::TypeName(*component) + "."
                      : std::string("?: ");
        for (const auto& field : list.Missing()) missing.push_back(where + field);
    }
    return missing;
}

}  // namespace game
