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
// How far each column stands from the path, and where the map's first view is centred
// across the ground (its right edge holds the zoom and re-centre controls).
inline constexpr float kCampusColumnX = 4.6f;
inline constexpr float kCampusViewX = 1.2f;

// Two columns either side of the central path, the school buildings at the top, away
// from the gate at the bottom. The columns stand close enough to the path that the map's
// first view (kCampusViewX) shows both whole, clear of the camera controls at the
// screen's right edge.
inline constexpr std::array<CampusSite, 13> kCampusSites{{
    {BuildingType::elementarySchool, -kCampusColumnX, 30},
    {BuildingType::juniorSchool, kCampusColumnX, 30},
    {BuildingType::seniorSchool, -kCampusColumnX, 20},
    {BuildingType::cafe, kCampusColumnX, 20},
    {BuildingType::playGround, -kCampusColumnX, 10},
    {BuildingType::library, kCampusColumnX, 10},
    {BuildingType::auditorium, -kCampusColumnX, 0},
    {BuildingType::hospital, kCampusColumnX, 0},
    {BuildingType::scinceLab, -kCampusColumnX, -10},
    {BuildingType::techBuilding, kCampusColumnX, -10},
    {BuildingType::sportsComplex, -kCampusColumnX, -20},
    {BuildingType::swimmingPool, kCampusColumnX, -20},
    {BuildingType::footballGround, -kCampusColumnX, -30},
}};

}  // namespace game
