#pragma once
// One row of the building heads' price table: the band of mean stats it covers (both
// ends inclusive), the income a head of that band brings and what the head costs.
#include <cstdint>
#include <tuple>

#include "engine/serial/Fields.h"

namespace game {

struct HireAndPrestigeValue {
    std::int32_t minRange = 0;
    std::int32_t maxRange = 0;
    std::int32_t earningPerSec = 0;
    std::int32_t hireCost = 0;
};

}  // namespace game

template <>
struct engine::RecordFields<game::HireAndPrestigeValue> {
    static constexpr auto List() {
        using H = game::HireAndPrestigeValue;
        return std::tuple{Field("minRange", &H::minRange), Field("maxRange", &H::maxRange),
                          Field("earningPerSec", &H::earningPerSec), Field("hireCost", &H::hireCost)};
    }
};
