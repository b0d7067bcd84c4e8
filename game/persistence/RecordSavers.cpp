/*
 * Turns saved records into JSON text under their preference keys and back. Save encodes the value
 * and overwrites the text; Load parses it, and on a JSON error hands the key to BackUpDamagedText
 * and returns nothing. Because that call removes the damaged key, the next Load finds an empty
 * text and makes no second backup.
 */
#include "game/persistence/RecordSavers.h"

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/serial/Fields.h"
#include "engine/serial/ListTextMemo.h"

#include <type_traits>

namespace game {

using engine::Services;

std::string BackUpDamagedText(std::string_view key, std::string_view why) {
    auto& prefs = Services::Prefs();
    std::string backup;
    // With ".damaged.1" already taken, n goes on to 2, so an earlier backup is not overwritten.
    for (int n = 1;; ++n) {
        backup = std::string(key) + ".damaged." + std::to_string(n);
        if (!prefs.HasKey(backup)) break;
    }
    // The copy is written before the original is deleted, so the text is under at least one key
    // throughout.
    prefs.SetString(backup, prefs.GetString(key, ""));
    prefs.DeleteKey(key);
    engine::Log::Error("Saved " + std::string(key) + " could not be read (" +
                       engine::Excerpt(why, 200) + "); kept it as " + backup +
                       " and went on without it");
    return backup;
}

template <class T, RecordKey Key>
std::string RecordSaver<T, Key>::Text() {
    return Services::Prefs().GetString(kKey, "");
}

template <class T, RecordKey Key>
void RecordSaver<T, Key>::Text(std::string_view text) {
    Services::Prefs().SetString(kKey, text);
}

namespace {

template <class T>
struct IsSharedRecordList : std::false_type {};
template <class E>
struct IsSharedRecordList<std::vector<std::shared_ptr<E>>> : std::true_type {};

}  // namespace

template <class T, RecordKey Key>
void RecordSaver<T, Key>::Save(const T& value) {
    if constexpr (IsSharedRecordList<T>::value) {
        // The roster and the campus are saved far more often than they change.
        static thread_local engine::ListTextMemo<typename T::value_type::element_type> memo;
        Services::Prefs().SetString(kKey, memo.Text(value));
    } else {
        Services::Prefs().SetString(kKey, engine::ToJson(value));
    }
}

template <class T, RecordKey Key>
std::optional<T> RecordSaver<T, Key>::Load() {
    std::string text = Text();
    if (text.empty()) return std::nullopt;
    // The reader's bounds make a text of more records than any school has a damaged one.
    engine::JsonReader reader(text);
    try {
        // A text of just null counts as nothing stored, but null followed by more text fails
        // ExpectEnd and is backed up.
        if (reader.TryNull()) {
            reader.ExpectEnd();
            return std::nullopt;
        }
        T value{};
        engine::ReadValue(reader, value);
        reader.ExpectEnd();
        return value;
    } catch (const engine::JsonError& e) {
        BackUpDamagedText(kKey, e.what());
        return std::nullopt;
    }
}

// The template bodies live in this source file, so a further record type or key needs its own line
// here to link.
template struct RecordSaver<TeacherList, "CHARACTER_DATA_LIST">;
template struct RecordSaver<BuildingList, "BUILDING_DATA_LIST">;
template struct RecordSaver<DateS, "DATE">;

}  // namespace game
