#pragma once
// The section-head and campus lessons, followed as a new player follows them: wait for
// each hint and mask to grow in, then tap what it uncovers (the tab the arrow points at,
// continue, the slot's add button, a picker row, the cafeteria's buy button, a builder),
// and wait for the construction; the boxes are pressed like every lesson's.
#include <optional>
#include <random>
#include <string_view>

#include "apps/school/autoplay/Policy.h"
#include "apps/school/autoplay/Report.h"
#include "engine/core/Math.h"

namespace engine {
class Runtime;
}

namespace app::autoplay {

struct GrowthLessonState {
    bool sectionSeen = false;  // the section lesson's arrow showed, and its end is due
    bool campusSeen = false;   // the same for the campus lesson
    const void* ready = nullptr;  // what the lesson uncovered last, and since when
    double readySince = -1;
    bool backToSchool = false;  // the campus lesson has ended on the map
};

// Notes each lesson's end: its canvas goes once its last box is done.
void ObserveGrowthLessons(engine::Runtime& runtime, GrowthLessonState& state, Report& report, double now);

// Where to press for the lesson on the screen; nothing while it grows in or waits.
std::optional<engine::Vec2> NextGrowthLessonPress(engine::Runtime& runtime, GrowthLessonState& state,
                                                  Policy policy, std::mt19937& random, double now);

// After the campus lesson, with nothing open: the school tab, for the school's calendar
// runs only there. Nothing once the school shows.
std::optional<engine::Vec2> NextPressAfterLessons(engine::Runtime& runtime, GrowthLessonState& state);

}  // namespace app::autoplay
