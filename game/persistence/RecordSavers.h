#pragma once
// The savers of the three JSON records kept in the preference store: the roster, the
// campus buildings and the calendar date. A text that is not the record's JSON form is
// reported, kept under a backup key beside the original, and read as nothing stored.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/campus/model/BuildingData.h"
#include "game/calendar/model/DateS.h"
#include "game/staff/model/TeachersData.h"

namespace game {

using TeacherList = std::vector<std::shared_ptr<TeachersData>>;
using BuildingList = std::vector<std::shared_ptr<BuildingData>>;

// Moves the text under `key` to the first free backup key ("KEY.damaged.1", ...) and
// logs why; returns the backup key.
std::string BackUpDamagedText(std::string_view key, std::string_view why);

struct CharacterDataListExtensions {
    static constexpr std::string_view kKey = "CHARACTER_DATA_LIST";
    static std::string CHARACTER_DATA_LIST();
    static void CHARACTER_DATA_LIST(std::string_view text);
    static void Save(const TeacherList& list);
    static std::optional<TeacherList> Load();
};

struct BuildingDataListExtensions {
    static constexpr std::string_view kKey = "BUILDING_DATA_LIST";
    static std::string BUILDING_DATA_LIST();
    static void BUILDING_DATA_LIST(std::string_view text);
    static void Save(const BuildingList& list);
    static std::optional<BuildingList> Load();
};

struct DateSaveExtensions {
    static constexpr std::string_view kKey = "DATE";
    static std::string DATE();
    static void DATE(std::string_view text);
    static void Save(const DateS& date);
    static std::optional<DateS> Load();
};

}  // namespace game
