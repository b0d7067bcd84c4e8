/*
 * Picks one category from those that exist and flags a pick that is not the one asked for.
 */
#include "game/staff/model/CategoryPlacement.h"

#include <algorithm>

namespace game {

std::optional<CategoryChoice> ChooseCategory(const std::optional<std::string>& wanted,
                                             const std::vector<std::string>& existing) {
    if (existing.empty()) return std::nullopt;
    if (wanted && std::find(existing.begin(), existing.end(), *wanted) != existing.end())
        return CategoryChoice{*wanted, false};
    // No wish at all also counts as substituted. The last entry is the newest only while the list
    // keeps opening order.
    return CategoryChoice{existing.back(), true};
}

}  // namespace game
