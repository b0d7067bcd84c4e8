#include "game/persistence/RecordSavers.h"

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/serial/Fields.h"

namespace game {

using engine::Services;

std::string BackUpDamagedText(std::string_view key, std::string_view why) {
    auto& prefs = Services::Prefs();
    std::string backup;
    for (int n = 1;; ++n) {
        backup = std::string(key) + ".damaged." + std::to_string(n);
        if (!prefs.HasKey(backup)) break;
    }
    prefs.SetString(backup, prefs.GetString(key, ""));
    prefs.DeleteKey(key);
    engine::Log::Error("Saved " + std::string(key) + " could not be read (" + std::string(why) +
                       "); kept it as " + backup + " and went on without it");
    return backup;
}

namespace {

template <class T>
std::optional<T> LoadRecord(std::string_view key) {
    std::string text = Services::Prefs().GetString(key, "");
    if (text.empty()) return std::nullopt;
    engine::JsonReader reader(text);
    try {
        if (reader.TryNull()) {
            reader.ExpectEnd();
            return std::nullopt;
        }
        T value{};
        engine::ReadValue(reader, value);
        reader.ExpectEnd();
        return value;
    } catch (const engine::JsonError& e) {
        BackUpDamagedText(key, e.what());
        return std::nullopt;
    }
}

template <class T>
void SaveRecord(std::string_view key, const T& value) {
    Services::Prefs().SetString(key, engine::ToJson(value));
}

}  // namespace

std::string CharacterDataListExtensions::CHARACTER_DATA_LIST() {
    return Services::Prefs().GetString(kKey, "");
}
void CharacterDataListExtensions::CHARACTER_DATA_LIST(std::string_view text) {
    Services::Prefs().SetString(kKey, text);
}
void CharacterDataListExtensions::Save(const TeacherList& list) { SaveRecord(kKey, list); }
std::optional<TeacherList> CharacterDataListExtensions::Load() {
    return LoadRecord<TeacherList>(kKey);
}

std::string BuildingDataListExtensions::BUILDING_DATA_LIST() {
    return Services::Prefs().GetString(kKey, "");
}
void BuildingDataListExtensions::BUILDING_DATA_LIST(std::string_view text) {
    Services::Prefs().SetString(kKey, text);
}
void BuildingDataListExtensions::Save(const BuildingList& list) { SaveRecord(kKey, list); }
std::optional<BuildingList> BuildingDataListExtensions::Load() {
    return LoadRecord<BuildingList>(kKey);
}

std::string DateSaveExtensions::DATE() { return Services::Prefs().GetString(kKey, ""); }
void DateSaveExtensions::DATE(std::string_view text) { Services::Prefs().SetString(kKey, text); }
void DateSaveExtensions::Save(const DateS& date) { SaveRecord(kKey, date); }
std::optional<DateS> DateSaveExtensions::Load() { return LoadRecord<DateS>(kKey); }

}  // namespace game
