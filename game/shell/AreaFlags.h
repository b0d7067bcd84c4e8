#pragma once
// Which area of the game is shown. The bottom bar switches the areas and names these
// flags as its own; they live here so that everything below the bar can read them.
namespace game::area_flags {

inline bool isMainGameArea = false;
inline bool isonMapArea = false;
inline bool isOnSectionArea = false;

}  // namespace game::area_flags
