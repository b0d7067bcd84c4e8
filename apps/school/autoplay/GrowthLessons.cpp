/*
 * Steers the bot through two tutorial lessons by checking which objects of the tutorial canvas are
 * active and turning the current one into a point to press. GrowthLessonState carries what must
 * last between frames. ObserveGrowthLessons sets the seen flags while a lesson's arrow is up and
 * turns them into milestones once the canvas is gone, so it has to run during the lesson as well
 * as after it. It also raises backToSchool, which NextPressAfterLessons acts on and lowers.
 * NextGrowthLessonPress uses only the ready pair, to hold a press back until its target has been
 * up for kLookSeconds.
 */
#include "apps/school/autoplay/GrowthLessons.h"

#include <string>
#include <vector>

#include "apps/school/autoplay/AreaHandlers.h"
#include "apps/school/autoplay/SceneReader.h"
#include "apps/school/autoplay/TutorialHandlers.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace app::autoplay {

using engine::SceneObject;

namespace {

// A player takes a moment to see that a mask has opened before tapping into it.
constexpr double kLookSeconds = 0.3;

constexpr std::string_view kMapBuildings = "Game/GameplayScreen/MapArea/MapParent";

const std::string& InCanvas(std::string_view rest) { return PathUnder(kTutorialCanvas, rest); }

SceneObject* Shown(engine::Runtime& runtime, std::string_view path) {
    SceneObject* o = Locate(runtime, path);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

// Fully grown in: what a player sees standing still.
SceneObject* Grown(engine::Runtime& runtime, std::string_view path) {
    // The x scale stands for the whole growth: at 0.9 the object still counts as absent, so
    // callers never measure a hole that has not reached its full size.
    SceneObject* o = Shown(runtime, path);
    return o && o->LocalScale().x >= 1.f ? o : nullptr;
}

// The hole a mask cuts, on the screen.
engine::Rect Hole(SceneObject& mask) { return engine::RectTransform::Of(mask).ScreenRect(); }

// The first pressable button named `name` under `from` whose centre lies in `hole`.
std::optional<engine::Vec2> ButtonIn(SceneObject& from, std::string_view name, const engine::Rect& hole) {
    std::optional<engine::Vec2> found;
    // Depth first from the top of the stack, so of the children A, B, C the last one, C, is
    // searched first. An inactive object drops its whole subtree.
    std::vector<SceneObject*> stack{&from};
    while (!stack.empty() && !found) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        // A button of the right name outside the hole does not end the search, because several
        // slots or buildings can hold buttons of the same name and the hole tells which one is
        // meant.
        if (o->Name() == name)
            if (auto at = PressableCentre(*o, ""); at && hole.Contains(*at)) found = at;
        for (const auto& child : o->Children()) stack.push_back(child.get());
    }
    return found;
}

// A builder's strip by the policy: the best is the quickest build.
std::optional<engine::Vec2> PickBuilder(engine::Runtime& runtime, const engine::Rect& hole, Policy policy,
                                        std::mt19937& random) {
    std::vector<engine::Vec2> presses;
    std::vector<double> scores;
    for (SceneObject* popup : OpenPopups(runtime)) {
        if (popup->Name() != "BuilderHirePopup") continue;
        SceneObject* holder = popup->Find("Card/MessageStripHolder");
        if (!holder) continue;
        for (const auto& strip : holder->Children()) {
            if (!strip->ActiveInHierarchy()) continue;
            auto at = PressableCentre(*strip, "HireButton");
            if (!at || !hole.Contains(*at)) continue;
            // The time is negated because Choose takes the highest score: clock numbers 1 and 30
            // give -90, 0 and 45 give -45, so the second builder wins under the best policy.
            const auto clock = NumbersIn(LabelText(*strip, "BuildTime/Timer"));
            presses.push_back(*at);
            scores.push_back(clock.size() >= 2 ? -(clock[0] * 60 + clock[1]) : 0);
        }
    }
    // Choose answers 0 for an empty list too, so the empty case must leave before that index is
    // used.
    if (presses.empty()) return std::nullopt;
    return presses[Choose(policy, scores, random)];
}

}  // namespace

void ObserveGrowthLessons(engine::Runtime& runtime, GrowthLessonState& state, Report& report, double now) {
    if (Shown(runtime, InCanvas("SectionPopup/Arrow"))) state.sectionSeen = true;
    if (Shown(runtime, InCanvas("MapPopup/MapArrow"))) state.campusSeen = true;
    // While the canvas still shows, the flags wait: an arrow disappears in mid-lesson, and only
    // the canvas going marks the end.
    if (Shown(runtime, kTutorialCanvas)) return;
    if (state.sectionSeen) report.Reach("tutorial_section_done", now);
    if (state.campusSeen) {
        report.Reach("tutorial_campus_done", now);
        state.backToSchool = true;
    }
    // Cleared so that later frames without a canvas do not raise backToSchool again after
    // NextPressAfterLessons has lowered it.
    state.sectionSeen = state.campusSeen = false;
}

std::optional<engine::Vec2> NextGrowthLessonPress(engine::Runtime& runtime, GrowthLessonState& state,
                                                  Policy policy, std::mt19937& random, double now) {
    // What the lesson has uncovered now, in the order the lessons uncover things.
    std::optional<engine::Vec2> press;
    // The identity of what is uncovered, compared by address and never dereferenced. The two arrow
    // steps have no grown object of their own, so the address of a path constant stands in for
    // one.
    const void* target = nullptr;
    auto uncover = [&](const void* what, std::optional<engine::Vec2> at) {
        target = what;
        press = at;
    };
    if (Shown(runtime, InCanvas("SectionPopup/Arrow"))) {
        uncover(&kBottomTabs, PressableCentre(runtime, PathUnder(kBottomTabs, "SectionTab")));
    } else if (Shown(runtime, InCanvas("MapPopup/MapArrow"))) {
        // At the threshold itself the tab stays locked; the bot waits like the lesson does.
        uncover(&kMapBuildings, PressableCentre(runtime, PathUnder(kBottomTabs, "CampusTab")));
    } else if (SceneObject* next = Grown(runtime, InCanvas("SectionPopup/ContinueButton"))) {
        uncover(next, PressableCentre(*next, ""));
    } else if (SceneObject* add = Grown(runtime, InCanvas("SectionAddMask"))) {
        // Without the section area nothing is uncovered and target stays null, so the look time
        // starts only once the area can be found.
        if (SceneObject* area = Locate(runtime, kSectionArea)) uncover(add, ButtonIn(*area, "AddButton", Hole(*add)));
    } else if (SceneObject* choose = Grown(runtime, InCanvas("SectionChooseMask"))) {
        SceneObject* area = Locate(runtime, kSectionArea);
        SceneObject* picker = area ? area->Find("SafeArea/Background/TeacherSelectPopup/Picker") : nullptr;
        // The mask alone is not enough: until the picker is open the step does not count as
        // uncovered, and its look time has not begun.
        if (picker && picker->ActiveInHierarchy()) uncover(choose, PickRow(*picker, policy, random));
    } else if (SceneObject* cafe = Grown(runtime, InCanvas("CafeMask"))) {
        if (SceneObject* map = Locate(runtime, kMapBuildings)) uncover(cafe, ButtonIn(*map, "BuyButton", Hole(*cafe)));
    } else if (SceneObject* builders = Grown(runtime, InCanvas("CafeTeacherChooseMask"))) {
        // Under the random policy each call draws a builder anew, also during the look time; the
        // draw of the call that passes the wait is the one pressed.
        uncover(builders, PickBuilder(runtime, Hole(*builders), policy, random));
    }
    // A change of target, to null as well, restarts the clock. A mask first seen grown at 10.0
    // gives presses from 10.3 on, and one that vanishes and returns waits again.
    if (target != state.ready) {
        state.ready = target;
        state.readySince = now;
    }
    // The clock runs even while the target has nothing pressable, so a button that becomes
    // pressable after the wait is pressed at once.
    return press && now - state.readySince >= kLookSeconds ? press : std::nullopt;
}

std::optional<engine::Vec2> NextPressAfterLessons(engine::Runtime& runtime, GrowthLessonState& state) {
    if (!state.backToSchool) return std::nullopt;
    SceneObject* map = Locate(runtime, kMapBuildings);
    // The flag falls when the map is seen to be gone, not when the tab is pressed, so a press that
    // had no effect is repeated. A map scaled to zero counts as gone even if it is still active.
    if (!map || !map->ActiveInHierarchy() || map->LocalScale().x <= 0) {
        state.backToSchool = false;
        return std::nullopt;
    }
    return PressableCentre(runtime, PathUnder(kBottomTabs, "SchoolTab"));
}

}  // namespace app::autoplay
