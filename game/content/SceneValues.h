#pragma once
// The tuning values set on the scene's components, authored in the scene values file:
// one member per component, named after it. The code's defaults stand where the file
// cannot be read.
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/staff/model/HireAndEnroll.h"

namespace game {

struct CalendarValues {
    float incrementFrequency = 0.375f;  // seconds of running per day
};

// The roster's chart and its section-head table.
struct TeacherManagerValues {
    float horizontalSpacing = 3;
    float verticalSpacing = 4;
    std::string lineColor = "#8FA3B8";
    std::vector<HireAndEnroll> hireAndEnrollValues;
};

// The stand-alone sample chart.
struct HierarchyManagerValues {
    std::string lineColor = "#8FA3B8";
};

struct SceneValues {
    CalendarValues dateTimeManager;
    TeacherManagerValues teacherManager;
    HierarchyManagerValues hierarchyManager;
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
struct engine::RecordFields<game::TeacherManagerValues> {
    static constexpr auto List() {
        using T = game::TeacherManagerValues;
        return std::tuple{Field("horizontalSpacing", &T::horizontalSpacing),
                          Field("verticalSpacing", &T::verticalSpacing),
                          Field("lineColor", &T::lineColor),
                          Field("hireAndEnrollValues", &T::hireAndEnrollValues)};
    }
};

template <>
struct engine::RecordFields<game::HierarchyManagerValues> {
    static constexpr auto List() {
        return std::tuple{Field("lineColor", &game::HierarchyManagerValues::lineColor)};
    }
};

template <>
struct engine::RecordFields<game::SceneValues> {
    static constexpr auto List() {
        return std::tuple{Field("dateTimeManager", &game::SceneValues::dateTimeManager),
                          Field("teacherManager", &game::SceneValues::teacherManager),
                          Field("hierarchyManager", &game::SceneValues::hierarchyManager)};
    }
};
