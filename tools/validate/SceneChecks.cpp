#include <string>

#include "game/staff/model/HireAndEnroll.h"
#include "tools/validate/Checks.h"

namespace tools {

void CheckSceneValues(const ContentSet& set, std::vector<Problem>& problems) {
    if (!set.hasScene) return;
    const auto gaps = game::UncoveredMeans(set.scene.teacherManager.hireAndEnrollValues);
    // One problem per run of uncovered means, so a missing table reads as one line.
    for (std::size_t i = 0; i < gaps.size();) {
        std::size_t j = i;
        while (j + 1 < gaps.size() && gaps[j + 1] == gaps[j] + 1) ++j;
        const std::string range = i == j ? std::to_string(gaps[i])
                                         : std::to_string(gaps[i]) + " to " + std::to_string(gaps[j]);
        problems.push_back({set.ScenePath(), "teacherManager.hireAndEnrollValues",
                            "no row covers the mean stat " + range});
        i = j + 1;
    }
}

}  // namespace tools
