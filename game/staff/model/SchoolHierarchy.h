#pragma once
// The drawn organisation chart as a tree: the principal at the root, the categories in
// the order they opened, one grade node under each, and the teachers of that grade.
// It lives only in memory; the principal's record describes the same structure for a
// restart.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

struct SchoolHierarchy {
    std::optional<std::string> Name;
    engine::SceneObject* Representation = nullptr;
    std::int32_t gradeCount = 0;  // category nodes only
    std::vector<std::shared_ptr<SchoolHierarchy>> Children;
};

}  // namespace game
