#pragma once
namespace engine {
class SceneObject;
}
namespace game {
class DateTimeManager;
struct CalendarValues;
// The canvas of the calendar's display, under the gameplay screen.
inline constexpr const char* kCalendarCanvasName = "CalendarHud";
// The school calendar on the gameplay screen, with its pill under the top bar at the
// right: the start/pause button and the date.
DateTimeManager& BuildCalendar(engine::SceneObject& gameplayScreen, const CalendarValues& values);
}  // namespace game
