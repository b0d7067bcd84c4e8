#pragma once
// Which category a hired or restored teacher joins.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct CategoryChoice {
    std::string category;
    bool substituted = false;  // the wanted category does not exist yet
};

// The wanted category when it exists; otherwise the newest existing one, so nobody is
// left without a place. Nothing when no category exists.
std::optional<CategoryChoice> ChooseCategory(const std::optional<std::string>& wanted,
                                             const std::vector<std::string>& existing);

}  // namespace game
