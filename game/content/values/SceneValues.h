#pragma once
// The tuning values set on the scene's components, authored in the scene values file:
// one member per component, named after it. The code's defaults stand where the file
// cannot be read.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/campus/model/BuildingData.h"
#include "game/campus/model/HireAndPrestigeValue.h"
#include "game/content/TeacherKind.h"
#include "game/staff/model/HireAndEnroll.h"
#include "game/staff/model/TeachersData.h"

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

struct PointValues {
    float x = 0;
    float y = 0;
};

// Zoom is the camera's orthographic size: half the visible height in world units.
struct CameraValues {
    float zoomSpeed = 0.5f;
    float minZoom = 2;
    float maxZoom = 10;
    float mapMinZoom = 2;
    float mapMaxZoom = 10;
    float dragSpeed = 1;
    float dragSmoothTime = 0.2f;  // seconds the drag's damping takes to settle
    float focusSeconds = 0.5f;    // length of the glide to a point of interest
    PointValues lastMainGamePosition;
    float lastMainGameZoom = 5;
    float lastMapZoom = 5;
};

// One slot of the section-head area: its section, the teacher kind it hands the picker
// and the enrolment at which it opens.
struct SectionHeadValues {
    SectionHeadType sectionHead = SectionHeadType::none;
    Teacher teacherFilter = Teacher::principal;
    std::int32_t unlockThreshold = 0;
};

// The slots in display order.
struct SectionHeadManagerValues {
    std::vector<SectionHeadValues> sectionHeads = {
        {SectionHeadType::elementrySectionHead, Teacher::LanguageTeacher, 10000},
        {SectionHeadType::juniorHighSectionHead, Teacher::MathTeacherJR, 40000},
        {SectionHeadType::seniorHighSectionHead, Teacher::ScienceTeacherSR, 100000},
    };
};

// The maker's web site (a secure address, without a path) and the support address.
struct ConstantsValues {
    std::string webSite = "https://headofschool.example";
    std::string supportMail = "support@headofschool.example";
};

// One building on the campus map (by its type; where it stands is the map's layout). Its
// three builder candidates: candidate i is made from builderList[i], takes
// buildTimeList[i] seconds and costs cost[i] of the building's record.
struct BuildingHandlerValues {
    BuildingType buildingType = BuildingType::none;
    // A building whose record starts as bought cannot be bought (nor announced).
    bool isBought = false;
    std::vector<std::shared_ptr<TeachersData>> builderList;
    std::vector<float> buildTimeList;
    // The alert that tells the school it can afford the building; a building announced
    // without one is marked and passed over.
    std::string unlockMessage;
};

// The campus: the initial building records (a saved list replaces them), the head
// candidate templates (one per building type that takes heads), the heads' price table
// and the buildings' builders.
struct MapManagerValues {
    std::vector<std::shared_ptr<BuildingData>> buildingDatas;
    std::vector<std::shared_ptr<TeachersData>> buildingManager;
    std::vector<HireAndPrestigeValue> hireAndPrestigeValues;
    std::vector<BuildingHandlerValues> buildings;
};

// The campus map's own clock.
struct MapTimeValues {
    float incrementFrequency = 0.3f;  // seconds of running per map day
};

struct SceneValues {
    CalendarValues dateTimeManager;
    TeacherManagerValues teacherManager;
    CameraValues cameraController;
    HierarchyManagerValues hierarchyManager;
    ConstantsValues constants;
    SectionHeadManagerValues sectionHeadManager;
    MapManagerValues mapManager;
    MapTimeValues mapTimeManager;
};

// A secure web address of a site without a path ("https://host"): what the maker's
// web site must be.
bool IsSiteAddress(const std::string& site);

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
struct engine::RecordFields<game::PointValues> {
    static constexpr auto List() {
        return std::tuple{Field("x", &game::PointValues::x), Field("y", &game::PointValues::y)};
    }
};

template <>
struct engine::RecordFields<game::CameraValues> {
    static constexpr auto List() {
        using C = game::CameraValues;
        return std::tuple{Field("zoomSpeed", &C::zoomSpeed),
                          Field("minZoom", &C::minZoom),
                          Field("maxZoom", &C::maxZoom),
                          Field("mapMinZoom", &C::mapMinZoom),
                          Field("mapMaxZoom", &C::mapMaxZoom),
                          Field("dragSpeed", &C::dragSpeed),
                          Field("dragSmoothTime", &C::dragSmoothTime),
                          Field("focusSeconds", &C::focusSeconds),
                          Field("lastMainGamePosition", &C::lastMainGamePosition),
                          Field("lastMainGameZoom", &C::lastMainGameZoom),
                          Field("lastMapZoom", &C::lastMapZoom)};
    }
};

template <>
struct engine::RecordFields<game::SectionHeadValues> {
    static constexpr auto List() {
        using S = game::SectionHeadValues;
        return std::tuple{Field("sectionHead", &S::sectionHead), Field("teacherFilter", &S::teacherFilter),
                          Field("unlockThreshold", &S::unlockThreshold)};
    }
};

template <>
struct engine::RecordFields<game::SectionHeadManagerValues> {
    static constexpr auto List() {
        return std::tuple{Field("sectionHeads", &game::SectionHeadManagerValues::sectionHeads)};
    }
};

template <>
struct engine::RecordFields<game::ConstantsValues> {
    static constexpr auto List() {
        return std::tuple{Field("webSite", &game::ConstantsValues::webSite),
                          Field("supportMail", &game::ConstantsValues::supportMail)};
    }
};

template <>
struct engine::RecordFields<game::BuildingHandlerValues> {
    static constexpr auto List() {
        using B = game::BuildingHandlerValues;
        return std::tuple{Field("buildingType", &B::buildingType), Field("isBought", &B::isBought),
                          Field("builderList", &B::builderList), Field("buildTimeList", &B::buildTimeList),
                          Field("unlockMessage", &B::unlockMessage)};
    }
};

template <>
struct engine::RecordFields<game::MapManagerValues> {
    static constexpr auto List() {
        using M = game::MapManagerValues;
        return std::tuple{Field("buildingDatas", &M::buildingDatas), Field("buildingManager", &M::buildingManager),
                          Field("hireAndPrestigeValues", &M::hireAndPrestigeValues),
                          Field("buildings", &M::buildings)};
    }
};

template <>
struct engine::RecordFields<game::MapTimeValues> {
    static constexpr auto List() {
        return std::tuple{Field("incrementFrequency", &game::MapTimeValues::incrementFrequency)};
    }
};

template <>
struct engine::RecordFields<game::SceneValues> {
    static constexpr auto List() {
        return std::tuple{Field("dateTimeManager", &game::SceneValues::dateTimeManager),
                          Field("teacherManager", &game::SceneValues::teacherManager),
                          Field("cameraController", &game::SceneValues::cameraController),
                          Field("hierarchyManager", &game::SceneValues::hierarchyManager),
                          Field("constants", &game::SceneValues::constants),
                          Field("sectionHeadManager", &game::SceneValues::sectionHeadManager),
                          Field("mapManager", &game::SceneValues::mapManager),
                          Field("mapTimeManager", &game::SceneValues::mapTimeManager)};
    }
};
