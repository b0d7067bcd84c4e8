#pragma once
// The onboarding as a new player meets it. While a lesson is on the screen the bot waits
// for what it shows to grow in, then presses what the lesson asks for: a box's continue
// button or the control it points at. The presses are rows of one table, tried in order;
// each lesson adds its own rows.
#include <optional>
#include <string_view>

#include "apps/school/autoplay/Report.h"
#include "engine/core/Math.h"

namespace engine {
class Runtime;
}

namespace app::autoplay {

inline constexpr std::string_view kTutorialCanvas = "Game/TutorialCanvas";

struct TutorialState {
    bool resourcePanelSeen = false;
};

// True while a lesson shows on the screen.
bool TutorialShown(engine::Runtime& runtime);

// Notes when the opening lessons end.
void ObserveTutorial(engine::Runtime& runtime, TutorialState& state, Report& report, double now);

// Where to press for the lesson on the screen; nothing while it grows in.
std::optional<engine::Vec2> NextTutorialPress(engine::Runtime& runtime);

}  // namespace app::autoplay
