#pragma once
// One row of the section-head table: what a head whose mean stat lies in the row's range
// brings in enrolment per second and in prestige.
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/serial/Fields.h"

namespace game {

struct HireAndEnroll {
    std::int32_t minRange = 0;  // inclusive
    std::int32_t maxRange = 0;  // inclusive
    std::int32_t enrollPerSec = 0;
    std::int32_t hireCost = 0;
};

// The mean stats the table must cover: every mean the stats can reach.
inline constexpr int kLowestMeanStat = -100;
inline constexpr int kHighestMeanStat = 100;

// The first row whose range holds `mean`, or nothing.
std::optional<HireAndEnroll> FindHireAndEnroll(const std::vector<HireAndEnroll>& table, int mean);
// The means from kLowestMeanStat to kHighestMeanStat that no row covers.
std::vector<int> UncoveredMeans(const std::vector<HireAndEnroll>& table);

}  // namespace game

template <>
struct engine::RecordFields<game::HireAndEnroll> {
    static constexpr auto List() {
        using H = game::HireAndEnroll;
        return std::tuple{Field("minRange", &H::minRange), Field("maxRange", &H::maxRange),
                          Field("enrollPerSec", &H::enrollPerSec),
                          Field("hireCost", &H::hireCost)};
    }
};
