#pragma once
// The campus map under the gameplay screen: its ground (what the camera keeps to on the
// map), the buildings with their panels, the campus manager, the map's clock and its
// display.
namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {
class MapManager;
class MapTimeManager;
struct SceneValues;

// The map's ground object, and the canvas of the map clock's display, under the screen.
inline constexpr const char* kMapAreaName = "MapArea";
inline constexpr const char* kMapCalendarCanvasName = "MapCalendarHud";
// Where the map lies in the world: far from the school, so neither is seen from the other.
inline constexpr float kMapAreaY = -200;

struct CampusMap {
    MapManager* manager = nullptr;
    MapTimeManager* clock = nullptr;
    engine::SpriteRenderer* ground = nullptr;
};

CampusMap BuildCampusMap(engine::SceneObject& gameplayScreen, const SceneValues& values);
}  // namespace game
