#pragma once
// The authored content files, relative to the assets folder: read by the game at start
// and by the designers' checker.
#include <string_view>

namespace game::content_files {

inline constexpr std::string_view kCatalogue = "catalogue.json";
inline constexpr std::string_view kPeople = "people.json";
inline constexpr std::string_view kAvatars = "avatars.json";
inline constexpr std::string_view kBuildingEvents = "building_events.json";
inline constexpr std::string_view kSceneValues = "scene.json";

}  // namespace game::content_files
