#pragma once
// The kinds of campus building, as the buildings, their heads and their events name them.
#include <cstdint>
#include <string>

namespace game {

enum class BuildingType : std::int32_t {
    none = 0,
    footballGround = 1,
    swimmingPool = 2,
    playGround = 3,
    seniorSchool = 4,
    juniorSchool = 5,
    elementarySchool = 6,
    cafe = 7,
    library = 8,
    auditorium = 9,
    hospital = 10,
    sportsComplex = 11,
    scinceLab = 12,
    techBuilding = 13,
    extraBuilding = 14,
};

// The name as written in logs ("library"); the number itself for values outside the list.
std::string BuildingTypeName(BuildingType type);

}  // namespace game
