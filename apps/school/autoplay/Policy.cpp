/*
 * Turns a name into a policy and a list of scores into an index, using the random generator only
 * when the random policy has something to choose from.
 */
#include "apps/school/autoplay/Policy.h"

namespace app::autoplay {

Policy PolicyNamed(const std::string& name) {
    if (name == "best") return Policy::best;
    if (name == "random") return Policy::random;
    return Policy::first;
}

std::size_t Choose(Policy policy, const std::vector<double>& scores, std::mt19937& random) {
    if (scores.empty()) return 0;
    // Both bounds are inclusive, and the empty case must be gone by here or size() - 1 would wrap.
    if (policy == Policy::random) return std::uniform_int_distribution<std::size_t>(0, scores.size() - 1)(random);
    if (policy == Policy::first) return 0;
    std::size_t best = 0;
    // Strictly greater keeps the earliest of equals: 3, 7, 7 gives index 1.
    for (std::size_t i = 1; i < scores.size(); ++i)
        if (scores[i] > scores[best]) best = i;
    return best;
}

}  // namespace app::autoplay
