/*
 * Checks values of the loaded scene that have the right type but could not work together: camera
 * ranges, site and mail address, the section head hiring table and the section slots.
 * CheckSceneValues is the entry and runs the three helpers in turn. They share no state beyond the
 * set they read and the problem list they append to, so one failure does not hide another, and
 * their order decides just the order of the report.
 */
#include <algorithm>
#include <string>

#include "game/staff/model/HireAndEnroll.h"
#include "tools/validate/Checks.h"

namespace tools {

namespace {

void CheckCamera(const ContentSet& set, std::vector<Problem>& problems) {
    const game::CameraValues& c = set.scene.cameraController;
    auto add = [&](const std::string& message) {
        problems.push_back({set.ScenePath(), "cameraController", message});
    };
    // The ranges are tested as a negated whole, so a NaN, for which such comparisons are false,
    // ends up reported too.
    if (!(c.minZoom > 0 && c.minZoom <= c.maxZoom))
        add("minZoom must be above 0 and at most maxZoom");
    // Every zoom is held to [minZoom, maxZoom], the map's slider to its own range inside.
    if (!(c.minZoom <= c.mapMinZoom && c.mapMinZoom <= c.mapMaxZoom && c.mapMaxZoom <= c.maxZoom))
        add("mapMinZoom to mapMaxZoom must lie within minZoom to maxZoom");
    if (!(c.lastMainGameZoom >= c.minZoom && c.lastMainGameZoom <= c.maxZoom))
        add("lastMainGameZoom must lie within minZoom to maxZoom");
    if (!(c.lastMapZoom >= c.mapMinZoom && c.lastMapZoom <= c.mapMaxZoom))
        add("lastMapZoom must lie within mapMinZoom to mapMaxZoom");
    if (!(c.zoomSpeed > 0 && c.dragSpeed > 0 && c.dragSmoothTime > 0 && c.focusSeconds > 0))
        add("zoomSpeed, dragSpeed, dragSmoothTime and focusSeconds must be above 0");

    const game::ConstantsValues& k = set.scene.constants;
    if (!game::IsSiteAddress(k.webSite))
        problems.push_back({set.ScenePath(), "constants",
                            "webSite must be a secure web address without a path, like "
                            "https://school.example"});
    // A rough test: an @ somewhere and no blank. It says nothing about the rest of the address.
    if (k.supportMail.find('@') == std::string::npos || k.supportMail.find(' ') != std::string::npos)
        problems.push_back({set.ScenePath(), "constants", "supportMail must be a mail address"});
}

void CheckSectionHeadTable(const ContentSet& set, std::vector<Problem>& problems) {
    const auto gaps = game::UncoveredMeans(set.scene.teacherManager.hireAndEnrollValues);
    // One problem per run of uncovered means, so a missing table reads as one line.
    for (const auto& range : Runs(gaps))
        problems.push_back({set.ScenePath(), "teacherManager.hireAndEnrollValues",
                            "no row covers the mean stat " + range});
}

// The game expects one slot per section, whatever their order.
void CheckSectionSlots(const ContentSet& set, std::vector<Problem>& problems) {
    const auto& slots = set.scene.sectionHeadManager.sectionHeads;
    auto add = [&](const std::string& message) {
        problems.push_back({set.ScenePath(), "sectionHeadManager.sectionHeads", message});
    };
    for (const auto type : {game::SectionHeadType::elementrySectionHead, game::SectionHeadType::juniorHighSectionHead,
                            game::SectionHeadType::seniorHighSectionHead}) {
        // Counting catches both ends: a section without a slot gives 0 and one listed twice gives
        // 2.
        const auto n = std::count_if(slots.begin(), slots.end(), [&](const auto& s) { return s.sectionHead == type; });
        if (n != 1)
            add("section " + std::to_string(int(type)) + " has " + std::to_string(n) + " slots, not one");
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const int type = int(slots[i].sectionHead);
        // Names the faulty slot by its index, counted from 0, which the count per section above
        // cannot do. The value is compared as an int because the stored number need not be one of
        // the enumerators.
        if (type < 1 || type > 3) add("slot " + std::to_string(i) + " names no section (" + std::to_string(type) + ")");
        if (slots[i].unlockThreshold < 0) add("slot " + std::to_string(i) + " has a negative unlockThreshold");
    }
}

}  // namespace

void CheckSceneValues(const ContentSet& set, std::vector<Problem>& problems) {
    if (!set.hasScene) return;
    CheckCamera(set, problems);
    CheckSectionHeadTable(set, problems);
    CheckSectionSlots(set, problems);
}

}  // namespace tools
