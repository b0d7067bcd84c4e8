#pragma once
// The tuning values set on the scene's components, authored in the scene values file:
// one member per component, named after it. The code's defaults stand where the file
// cannot be read.
#include <string>
#include <tuple>

#include "engine/serial/Fields.h"

namespace game {

struct CalendarValues {
    float incrementFrequency = 0.375f;  // seconds of running per day
};

struct SceneValues {
    CalendarValues dateTimeManager;
};

// Reads the scene values file; false (with the reason, `values` untouched) when it is
// missing or broken.
bool LoadSceneValues(const std::string& path, SceneValues& values, std::string& error);

}  // namespace game

template <>
struct engine::RecordFields<game::CalendarValues> {
    static constexpr auto List() {
        return std::tuple{Field("incrementFrequency", &game::CalendarValues::incrementFrequency)};
    }
};

template <>
struct engine::RecordFields<game::SceneValues> {
    static constexpr auto List() {
        return std::tuple{Field("dateTimeManager", &game::SceneValues::dateTimeManager)};
    }
};
