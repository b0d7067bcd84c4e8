#pragma once
// The areas the bottom bar switches between, used as a player uses them: the bot reads
// which tabs are open, goes to the section-head area when there may be a post to fill,
// appoints a head by its policy and comes back to the school.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "apps/school/autoplay/Policy.h"
#include "apps/school/autoplay/Report.h"
#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace app::autoplay {

inline constexpr std::string_view kBottomTabs = "Game/GameplayScreen/BottomBar/Tabs";
inline constexpr std::string_view kSectionArea = "Game/GameplayScreen/SectionArea";

struct AreaState {
    double enteredAt = -1;     // when the bot last pressed the section tab
    double lastVisitAt = -1;
    bool pickerWasEmpty = false;  // this visit's picker had nobody to offer
};

// Reads the tabs' locks and, while the section-head area shows, its slots.
void ObserveAreas(engine::Runtime& runtime, Report& report, double now);

// Where to press next in the areas; nothing when the bot has no business there and
// stands on the school.
std::optional<engine::Vec2> NextAreaPress(engine::Runtime& runtime, AreaState& state, Policy policy,
                                          std::mt19937& random, double now);

// A row of a teacher picker's list that a player can see, by the policy on what each
// row shows it earns; `takes`, when given, leaves out the rows it refuses.
std::optional<engine::Vec2> PickRow(engine::SceneObject& picker, Policy policy, std::mt19937& random,
                                    const std::function<bool(engine::SceneObject&)>& takes = {});

// True while the section-head area is on the screen.
bool SectionAreaShown(engine::Runtime& runtime);

// The area the bottom bar shows as current ("school", "section area", "campus map"),
// by the tab drawn active; empty when none is.
std::string ShownArea(engine::Runtime& runtime);

}  // namespace app::autoplay
