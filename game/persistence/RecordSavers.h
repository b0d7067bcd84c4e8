#pragma once
// The savers of the three JSON records kept in the preference store: the roster, the
// campus buildings and the calendar date. A text that is not the record's JSON form (or
// would build far more records than any school has) is reported, kept under a backup
// key beside the original, and read as nothing stored.
#include <algorithm>
#include <cstddef>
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

// A key's name as a template argument.
template <std::size_t N>
struct RecordKey {
    char text[N];
    constexpr RecordKey(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// The saver of one record kept as JSON text under one key.
template <class T, RecordKey Key>
struct RecordSaver {
    static constexpr std::string_view kKey = Key.View();
    // The key's text as stored.
    static std::string Text();
    static void Text(std::string_view text);
    // Replaces the key's text with the JSON form of `value`.
    static void Save(const T& value);
    // Fresh records on every call; nothing when the key is absent, null or damaged.
    static std::optional<T> Load();
};

struct CharacterDataListExtensions : RecordSaver<TeacherList, "CHARACTER_DATA_LIST"> {
    static std::string CHARACTER_DATA_LIST() { return Text(); }
    static void CHARACTER_DATA_LIST(std::string_view text) { Text(text); }
};

struct BuildingDataListExtensions : RecordSaver<BuildingList, "BUILDING_DATA_LIST"> {
    static std::string BUILDING_DATA_LIST() { return Text(); }
    static void BUILDING_DATA_LIST(std::string_view text) { Text(text); }
};

struct DateSaveExtensions : RecordSaver<DateS, "DATE"> {
    static std::string DATE() { return Text(); }
    static void DATE(std::string_view text) { Text(text); }
};

}  // namespace game
