#pragma once
// The campus map, played as a player plays it: the bot opens the map tab once it
// unlocks and then now and again, drags the map to bring a building's controls into
// view, buys what it can afford with a builder of its policy's choosing, staffs the
// built buildings with heads, buys head posts, answers the map's popups and goes back to
// the school so that the school's calendar keeps going.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "apps/school/autoplay/Policy.h"
#include "apps/school/autoplay/PopupHandlers.h"
#include "apps/school/autoplay/Report.h"
#include "engine/core/Math.h"

namespace engine {
class Runtime;
}

namespace app::autoplay {

inline constexpr std::string_view kMapParent = "Game/GameplayScreen/MapArea/MapParent";

// The buildings a school can buy, by the names their records go by: the three school
// buildings stand from the start.
const std::vector<std::string>& BuyableBuildings();

// The handlers of the campus's popups.
std::vector<PopupKind> CampusPopupKinds();

// Reads the map's buildings for the report's milestones.
void ObserveCampus(engine::Runtime& runtime, Report& report, double now);

// While a drag of the map is under way, queues the steps that are due by now and
// returns true.
bool CampusGestureFrame(double now);

// Where to press next for the campus with nothing open: the map tab when a visit is
// due, a building's control while on the map, the school tab when the visit is over.
// Nothing when the bot has no business with the campus (it may also have started a drag).
std::optional<engine::Vec2> NextCampusPress(engine::Runtime& runtime, Policy policy, std::mt19937& random,
                                            double now);

// True while the map is on the screen.
bool MapShown(engine::Runtime& runtime);

}  // namespace app::autoplay
