#pragma once
// What the bot sees of the game, read as a player reads the screen: the objects' names,
// the labels' texts, where the controls are and whether they can be pressed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneObject;
class Text;
}  // namespace engine

namespace app::autoplay {

// Where the scene keeps what the bot looks at.
inline constexpr std::string_view kPopupCanvas = "Game/PopupManager/PopupCanvas";
inline constexpr std::string_view kCalendarPill = "Game/GameplayScreen/CalendarHud/CalendarPill";
inline constexpr std::string_view kSchoolChart = "Game/GameplayScreen/GameArea/School/Hierarchy";
inline constexpr std::string_view kTopCounters = "Game/GameplayScreen/TopBar/SafeArea/Counters";

// The object at `path`, as Runtime::Find gives it. The bot looks at the same few objects
// every frame: each is found once and held while it stays where the path leads (alive,
// under the same names, nothing on the way being destroyed), so a frame does not walk
// the scene's names for it.
engine::SceneObject* Locate(engine::Runtime& runtime, std::string_view path);
// "root/rest", joined once for each pair: the bot asks for the same few paths every frame.
const std::string& PathUnder(std::string_view root, std::string_view rest);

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

// The labels of one popup, read again only when they change (a text, or which labels
// are shown): a popup stays open for seconds and is looked at every frame.
class LabelWatch {
public:
    // Starts over, as on a popup not seen yet.
    void Reset() { fresh_ = true; }
    // True when the popup's labels differ from the last look (always on the first):
    // Texts() then holds what LabelTexts gives for it.
    bool Look(engine::SceneObject& popup);
    const std::vector<std::string>& Texts() const { return texts_; }

private:
    bool fresh_ = true;
    std::vector<const engine::Text*> labels_;
    // Each label's identity and content version at the last look.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen_, now_;
    std::vector<std::string> texts_;
};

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
