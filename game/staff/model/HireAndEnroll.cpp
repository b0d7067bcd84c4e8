/*
 * Finds the row for a mean stat and, with the same lookup, the means a table leaves out.
 */
#include "game/staff/model/HireAndEnroll.h"

namespace game {

std::optional<HireAndEnroll> FindHireAndEnroll(const std::vector<HireAndEnroll>& table, int mean) {
    // Where ranges overlap, the earlier row wins.
    for (const auto& row : table)
        if (row.minRange <= mean && mean <= row.maxRange) return row;
    return std::nullopt;
}

std::vector<int> UncoveredMeans(const std::vector<HireAndEnroll>& table) {
    std::vector<int> out;
    // Rows for -100 to 0 and 2 to 100 would report just 1.
    for (int mean = kLowestMeanStat; mean <= kHighestMeanStat; ++mean)
        if (!FindHireAndEnroll(table, mean)) out.push_back(mean);
    return out;
}

}  // namespace game
