#pragma once
// The school calendar's date as it is stored.
#include <cstdint>
#include <tuple>

#include "engine/serial/Fields.h"

namespace game {

struct DateS {
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
};

}  // namespace game

template <>
struct engine::RecordFields<game::DateS> {
    static constexpr auto List() {
        using D = game::DateS;
        return std::tuple{Field("day", &D::day), Field("month", &D::month),
                          Field("year", &D::year)};
    }
};
