/*
 * Works the bottom bar's tabs and the section-head area by reading the live scene and returning
 * points to press; it presses nothing itself. NextAreaPress goes from tab to open post to picker
 * row and back to the school, one press per call, and AreaState carries the visit between calls.
 * ObserveAreas separately turns lock tags and slot panels into report milestones. PickRow also
 * serves the campus map's picker, which passes a filter on price.
 */
#include "apps/school/autoplay/AreaHandlers.h"

#include <string>
#include <vector>

#include "apps/school/autoplay/SceneReader.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace app::autoplay {

using engine::SceneObject;

namespace {

// How long the bot stays in the area with nothing to press before it goes back.
constexpr double kLookAround = 1.5;
// How often it looks in again for a post that opened since.
constexpr double kRevisitEvery = 300;

// Paired by index with kSlotMilestones, so both arrays must keep the same order and length.
// NextAreaPress also fills posts in this order.
constexpr const char* kSlots[] = {"ElementarySectionHead", "JuniorHighSectionHead", "SeniorHighSectionHead"};
constexpr const char* kSlotMilestones[] = {"elementary", "junior", "senior"};
constexpr std::string_view kBackground = "SafeArea/Background/";

const std::string& Tab(std::string_view name) { return PathUnder(kBottomTabs, name); }

// A tab shows its padlock tag while locked.
bool TabUnlocked(engine::Runtime& runtime, const char* name) {
    SceneObject* tab = Locate(runtime, Tab(name));
    SceneObject* tag = tab ? tab->Find("LockTag") : nullptr;
    // A missing tab, a hidden tab or a missing tag all count as locked; only a tag that exists and
    // is hidden means open.
    return tab && tab->ActiveInHierarchy() && tag && !tag->ActiveInHierarchy();
}

bool Shown(SceneObject& from, std::string_view path) {
    SceneObject* o = from.Find(path);
    return o && o->ActiveInHierarchy();
}

std::string InArea(std::string_view rest) { return std::string(kBackground) + std::string(rest); }

}  // namespace

std::optional<engine::Vec2> PickRow(SceneObject& picker, Policy policy, std::mt19937& random,
                                    const std::function<bool(SceneObject&)>& takes) {
    SceneObject* viewport = picker.Find("Card/List/Viewport");
    SceneObject* content = viewport ? viewport->Find("Content") : nullptr;
    if (!content) return std::nullopt;
    const engine::Rect view = engine::RectTransform::Of(*viewport).ScreenRect();
    std::vector<engine::Vec2> presses;
    std::vector<double> scores;
    for (const auto& row : content->Children()) {
        if (!row->ActiveInHierarchy() || !row->Name().starts_with("TeacherSelection")) continue;
        auto at = PressableCentre(*row, "SelectButton");
        // A row scrolled out of the viewport still has a centre, but a press there would miss it,
        // so the point must lie inside the viewport's rectangle.
        if (!at || !view.Contains(*at) || (takes && !takes(*row))) continue;
        const auto numbers = NumbersIn(LabelText(*row, "Earning"));
        presses.push_back(*at);
        // Pushed in step with presses, so the index Choose returns for a score also finds its
        // point. A row with no number in its Earning label scores 0.
        scores.push_back(numbers.empty() ? 0 : numbers.front());
    }
    if (presses.empty()) return std::nullopt;
    return presses[Choose(policy, scores, random)];
}

bool SectionAreaShown(engine::Runtime& runtime) {
    SceneObject* area = Locate(runtime, kSectionArea);
    auto* group = area ? area->GetComponent<engine::CanvasGroup>() : nullptr;
    // An area can be active yet faded out, so alpha 0 counts as not shown.
    return group && area->ActiveInHierarchy() && group->Alpha() > 0;
}

std::string ShownArea(engine::Runtime& runtime) {
    // Autoplay::Observe compares the result with "campus map" and puts it into stall names, so
    // these words must change together with that code.
    const std::pair<const char*, const char*> tabs[] = {
        {"SchoolTab", "school"}, {"SectionTab", "section area"}, {"CampusTab", "campus map"}};
    for (const auto& [tab, area] : tabs)
        if (ImageFile(runtime, Tab(tab)) == "tab_active.svg") return area;
    return {};
}

void ObserveAreas(engine::Runtime& runtime, Report& report, double now) {
    // Every milestone reached below must be listed here, because the early return stops all
    // looking once the listed ones are reached.
    static const std::vector<std::string> kFirsts = [] {
        std::vector<std::string> names = {"tab_sections_unlocked", "tab_map_unlocked", "section_heads_unlocked",
                                          "first_section_head"};
        for (const char* section : kSlotMilestones) {
            names.push_back(std::string(section) + "_head_unlocked");
            names.push_back(std::string(section) + "_head_appointed");
        }
        return names;
    }();
    if (report.ReachedAll(kFirsts)) return;
    if (TabUnlocked(runtime, "SectionTab")) report.Reach("tab_sections_unlocked", now);
    if (TabUnlocked(runtime, "CampusTab")) report.Reach("tab_map_unlocked", now);
    if (!SectionAreaShown(runtime)) return;
    SceneObject& area = *Locate(runtime, kSectionArea);
    for (std::size_t i = 0; i < std::size(kSlots); ++i) {
        const std::string path = InArea(kSlots[i]);
        const std::string section = kSlotMilestones[i];
        // Either panel proves the post is open; UnlockedPanel also means it is filled. A junior
        // slot first seen filled therefore reaches junior_head_unlocked and junior_head_appointed
        // in the same look.
        if (Shown(area, path + "/AddPanel") || Shown(area, path + "/UnlockedPanel")) {
            report.Reach("section_heads_unlocked", now);
            report.Reach(section + "_head_unlocked", now);
        }
        if (Shown(area, path + "/UnlockedPanel")) {
            report.Reach("first_section_head", now);
            report.Reach(section + "_head_appointed", now);
        }
    }
}

std::optional<engine::Vec2> NextAreaPress(engine::Runtime& runtime, AreaState& state, Policy policy,
                                          std::mt19937& random, double now) {
    if (!SectionAreaShown(runtime)) {
        state.enteredAt = -1;
        if (!TabUnlocked(runtime, "SectionTab")) return std::nullopt;
        // The tab's dot tells of something new there.
        SceneObject* blip = Locate(runtime, Tab("SectionTab/Icon/Blip"));
        const bool news = blip && blip->ActiveInHierarchy();
        // After a visit at 1000 with no dot showing, the tab is left alone until 1300; a dot ends
        // the wait at once, and the first visit has none.
        if (state.lastVisitAt >= 0 && !news && now - state.lastVisitAt < kRevisitEvery) return std::nullopt;
        auto at = PressableCentre(runtime, Tab("SectionTab"));
        if (at) {
            state.enteredAt = state.lastVisitAt = now;
            state.pickerWasEmpty = false;
        }
        return at;
    }
    if (state.enteredAt < 0) state.enteredAt = state.lastVisitAt = now;  // came here some other way
    SceneObject& area = *Locate(runtime, kSectionArea);
    if (SceneObject* picker = area.Find(InArea("TeacherSelectPopup")); picker && Shown(*picker, "Picker")) {
        if (auto row = PickRow(*picker->Find("Picker"), policy, random)) return row;
        // Remembered so that the add button is not pressed again after closing, which would reopen
        // the same picker over and over.
        state.pickerWasEmpty = true;
        return PressableCentre(*picker, "Picker/Card/TitleBar/CloseButton");
    }
    if (!state.pickerWasEmpty)
        for (const char* slot : kSlots)
            if (auto add = PressableCentre(area, InArea(slot) + "/AddPanel/AddButton")) return add;
    // Counted from entry, not from the last press, so a visit that spent longer than this on
    // appointing goes back as soon as no add button can be pressed.
    if (now - state.enteredAt < kLookAround) return std::nullopt;
    return PressableCentre(runtime, Tab("SchoolTab"));
}

}  // namespace app::autoplay
