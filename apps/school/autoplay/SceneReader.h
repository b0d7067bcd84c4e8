#pragma once
// What the bot sees of the game, read as a player reads the screen: the objects' names,
// the labels' texts, where the controls are and whether they can be pressed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace app::autoplay {

// Where the scene keeps what the bot looks at.
inline constexpr std::string_view kPopupCanvas = "Game/PopupManager/PopupCanvas";
inline constexpr std::string_view kCalendarPill = "Game/GameplayScreen/CalendarHud/CalendarPill";
inline constexpr std::string_view kSchoolChart = "Game/GameplayScreen/GameArea/School/Hierarchy";
inline constexpr std::string_view kTopCounters = "Game/GameplayScreen/TopBar/SafeArea/Counters";

// The open popups, oldest first (the newest is drawn on top of its layer).
std::vector<engine::SceneObject*> OpenPopups(engine::Runtime& runtime);

// The centre of the button at `path` under `from`, when it is shown and can be pressed.
std::optional<engine::Vec2> PressableCentre(engine::SceneObject& from, std::string_view path);
std::optional<engine::Vec2> PressableCentre(engine::Runtime& runtime, std::string_view path);
// The centre of the object's rectangle on the screen, pressable or not.
std::optional<engine::Vec2> ScreenCentre(engine::SceneObject& object);

// The text the label at `path` under `from` shows; empty when there is none.
std::string LabelText(engine::SceneObject& from, std::string_view path);
std::string LabelText(engine::Runtime& runtime, std::string_view path);
// Every label text under `from`, in the order of the objects.
std::vector<std::string> LabelTexts(engine::SceneObject& from);

// The file name of the sprite the image at `path` shows ("play.svg"); empty when none.
std::string ImageFile(engine::Runtime& runtime, std::string_view path);

// What the chart shows: the highest grade, the categories, how many people.
struct SchoolView {
    int highestGrade = 0;
    bool junior = false;
    bool senior = false;
    int figures = 0;
};
SchoolView ReadSchool(engine::Runtime& runtime);

// A resource as the top bar's counter ("Cash", "Enroll", "Prestige") shows it when it
// shows the whole amount; a shortened one ("1.5K") or a missing bar leaves the store the
// bar reads, under `key`. `fromBar` tells which.
double ShownOrStored(engine::Runtime& runtime, std::string_view counter, std::string_view key, bool& fromBar);

// The numbers in a text with their signs, as a reader takes them: "+$500" is 500,
// "-10" is -10, "1.5K" is 1500.
std::vector<double> NumbersIn(std::string_view text);

}  // namespace app::autoplay
