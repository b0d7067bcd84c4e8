/*
 * Turns a building type into its name for logs.
 */
#include "game/content/BuildingType.h"

#include <array>
#include <string_view>

namespace game {

std::string BuildingTypeName(BuildingType type) {
    // Indexed by the enum's value, so the order must follow BuildingType: library is 8 and
    // names[8] is "library". A new type needs an entry here as well.
    static constexpr std::array<std::string_view, 15> names = {
        "none",         "footballGround", "swimmingPool",  "playGround", "seniorSchool",
        "juniorSchool", "elementarySchool", "cafe",        "library",    "auditorium",
        "hospital",     "sportsComplex",  "scinceLab",     "techBuilding", "extraBuilding"};
    auto i = static_cast<std::int32_t>(type);
    if (i < 0 || i >= std::int32_t(names.size())) return std::to_string(i);
    return std::string(names[std::size_t(i)]);
}

}  // namespace game
