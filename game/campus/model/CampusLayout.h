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
inline constexpr float kCampusWidth = 24;
inline constexpr float kCampusHeight = 76;

// Two columns either side of the central path, the school buildings at the top, away
// from the gate at the bottom.
inline constexpr std::array<CampusSite, 13> kCampusSites{{
    {BuildingType::elementarySchool, -5.6f, 30},
    {BuildingType::juniorSchool, 5.6f, 30},
    {BuildingType::seniorSchool, -5.6f, 20},
    {BuildingType::cafe, 5.6f, 20},
    {BuildingType::playGround, -5.6f, 10},
    {BuildingType::library, 5.6f, 10},
    {BuildingType::auditorium, -5.6f, 0},
    {BuildingType::hospital, 5.6f, 0},
    {BuildingType::scinceLab, -5.6f, -10},
    {BuildingType::techBuilding, 5.6f, -10},
    {BuildingType::sportsComplex, -5.6f, -20},
    {BuildingType::swimmingPool, 5.6f, -20},
    {BuildingType::footballGround, -5.6f, -30},
}};

}  // namespace game
