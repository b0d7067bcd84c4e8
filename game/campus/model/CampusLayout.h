#pragma once
// The buildings the campus map places, in scene order, each at its spot on the map's
// ground (world units from the ground's centre). The scene builds one building per
// entry; the checker holds the authored records and builders to this list.
#include <array>

#include "game/content/BuildingType.h"

namespace game {

struct CampusSite {
    BuildingType buildingType;
    float x;
    float y;
};

// The ground the buildings stand on, in world units.
inline constexpr float kCampusWidth = 34;
inline constexpr float kCampusHeight = 76;

// Two rows either side of the central path, the school buildings at the top by the gate.
inline constexpr std::array<CampusSite, 13> kCampusSites{{
    {BuildingType::elementarySchool, -8.5f, 29},
    {BuildingType::juniorSchool, 0, 31},
    {BuildingType::seniorSchool, 8.5f, 29},
    {BuildingType::cafe, -8, 19},
    {BuildingType::playGround, 8, 19},
    {BuildingType::library, -8, 9},
    {BuildingType::auditorium, 8, 9},
    {BuildingType::hospital, -8, -1},
    {BuildingType::scinceLab, 8, -1},
    {BuildingType::techBuilding, -8, -11},
    {BuildingType::sportsComplex, 8, -11},
    {BuildingType::swimmingPool, -8, -21},
    {BuildingType::footballGround, 8, -23},
}};

}  // namespace game
