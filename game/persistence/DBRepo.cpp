/*
 * Gives the game typed access to its stored progress and turns amounts into text and back. Cash,
 * enrolment and prestige are stored as text and read through ReadAmount, which parses only when
 * the text has changed. Lists and the date go to their own helpers, the remaining values straight
 * to their PrefsData entries. StoreFirstStartResources writes the starting amounts and then the
 * first-start flag, so a start that was cut short is completed by the next call. The remembered
 * amounts are globals without a lock, so amounts belong to one thread.
 */
#include "game/persistence/DBRepo.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "game/persistence/PrefsData.h"

namespace game {

std::string AmountText(double value) {
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double, in
    // any locale: 100000 becomes 1e+05. Such a text has at most 24 characters, so the buffer
    // suffices and the error code can be ignored.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    return std::string(buf, end);
}

// Accepts one finite number and nothing else besides outer spaces or tabs and a leading plus. "
// +12.5 " gives 12.5; "12abc" stops at the a and is refused, as are "inf" and the overflowing
// "1e999".
std::optional<double> ParseAmount(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars takes a minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// The last text read or written under an amount's key and its value. The bars and
// the earnings read cash and enrolment far more often than they change, and the value
// depends on the text alone.
struct KnownAmount {
    // Empty means nothing is known yet; ReadAmount returns before comparing an empty text, so this
    // state never matches.
    std::string text;
    double value = 0;
};

KnownAmount knownCash, knownEnroll, knownPrestige;

double ReadAmount(const TextPref& pref, KnownAmount& known) {
    // The text is fetched on every call and only the parsing is saved, so a write that bypasses
    // WriteAmount is still noticed.
    std::string text = pref.Get();
    if (text.empty()) return 0;
    if (text == known.text) return known.value;
    if (auto v = ParseAmount(text)) {
        known.text = std::move(text);
        known.value = *v;
        return *v;
    }
    BackUpDamagedText(pref.Key(), "'" + engine::Excerpt(text) + "' is not a number");
    return 0;
}

void WriteAmount(const TextPref& pref, KnownAmount& known, double value) {
    std::string text = AmountText(value);
    pref.Set(text);
    // The shortest text reads back as the very value; other texts are left to the read.
    if (std::isfinite(value)) {
        // Infinity and NaN stay out of the memo, so their text reaches ParseAmount, which refuses
        // it.
        known.text = std::move(text);
        known.value = value;
    }
}

}  // namespace

void StoreFirstStartResources(double cash, double enroll, double prestige) {
    if (PrefsData::FIRST_STARTUP.Get()) return;
    auto& prefs = engine::Services::Prefs();
    const TextPref* resources[] = {&PrefsData::_CASH, &PrefsData::ENROLL, &PrefsData::PRESTIGE};
    // Prestige is compared in the form SetPrestige stores, whole and within 100 either way: 120.7
    // counts as 100.
    const double firstValues[] = {cash, enroll, std::clamp(std::trunc(prestige), -100.0, 100.0)};
    std::string kept;
    // A first start stopped between its own writes (the game killed, the power gone)
    // leaves its first values in write order and no flag: no damage, nothing to tell.
    bool cutShort = !prefs.HasKey(PrefsData::FIRST_STARTUP.Key());
    // cutShort survives only if the keys present come first in write order and hold their first
    // values. Cash alone passes; enrolment without cash fails, because a missing key is followed
    // by a present one.
    for (std::size_t i = 0; i < std::size(resources); ++i) {
        const bool has = prefs.HasKey(resources[i]->Key());
        if (!has) {
            cutShort = cutShort && (i + 1 == std::size(resources) || !prefs.HasKey(resources[i + 1]->Key()));
            continue;
        }
        // Text that does not parse gives nullopt, which equals no number, so it is reported and
        // not taken for a leftover.
        cutShort = cutShort && ParseAmount(resources[i]->Get()) == firstValues[i];
        kept += (kept.empty() ? "" : ", ") + std::string(resources[i]->Key());
    }
    if (!kept.empty() && cutShort) {
        engine::Log::Info("The first start stopped before it was done; it stores the rest now");
    } else if (!kept.empty()) {
        const std::string_view flag = PrefsData::FIRST_STARTUP.Key();
        // What the flag holds instead of the integer 1, told by what it reads as.
        std::string held = "holds a value of another kind";
        // Each getter is asked twice with different defaults: equal answers mean the value came
        // from the store, different ones that only the defaults came back.
        if (!prefs.HasKey(flag))
            held = "is absent";
        else if (prefs.GetString(flag, "a") == prefs.GetString(flag, "b"))
            held = "holds the text '" + engine::Excerpt(prefs.GetString(flag)) + "'";
        else if (prefs.GetInt(flag, 0) == prefs.GetInt(flag, 1))
            held = "holds " + std::to_string(prefs.GetInt(flag, 0));
        engine::Log::Error("The first-start flag " + std::string(flag) + " " + held +
                           ", but the store holds the school's " + kept +
                           ": kept them and set the flag again");
    }
    // Only absent keys are written. The order must match the resources array, since the check for
    // a cut-short start relies on it.
    if (!prefs.HasKey(PrefsData::_CASH.Key())) DBRepo::SetCash(cash);
    if (!prefs.HasKey(PrefsData::ENROLL.Key())) DBRepo::SetEnroll(enroll);
    if (!prefs.HasKey(PrefsData::PRESTIGE.Key())) DBRepo::SetPrestige(prestige);
    // Set last: a stop before this line leaves the flag unset, and the next call fills the gaps.
    PrefsData::FIRST_STARTUP.Set(true);
}

std::int32_t DBRepo::GetQnASequenceNumber() { return PrefsData::SEQUENCE_NUMBER.Get(); }
void DBRepo::SetQnASequenceNumber(std::int32_t n) { PrefsData::SEQUENCE_NUMBER.Set(n); }

double DBRepo::GetCash() { return ReadAmount(PrefsData::_CASH, knownCash); }
void DBRepo::SetCash(double v) { WriteAmount(PrefsData::_CASH, knownCash, v); }
double DBRepo::GetEnroll() { return ReadAmount(PrefsData::ENROLL, knownEnroll); }
void DBRepo::SetEnroll(double v) { WriteAmount(PrefsData::ENROLL, knownEnroll, v); }
double DBRepo::GetPrestige() { return ReadAmount(PrefsData::PRESTIGE, knownPrestige); }

void DBRepo::SetPrestige(double v) {
    // Truncation toward zero as a 32-bit integer; out-of-range values saturate first so
    // the conversion is defined.
    double t = std::trunc(std::isfinite(v) ? v : 0.0);
    // For example 250.9 becomes 250 and then 100, and -3.7 becomes -3. Infinity was already turned
    // into 0, not into a limit.
    t = std::fmin(std::fmax(t, -2147483648.0), 2147483647.0);
    auto i = static_cast<std::int32_t>(t);
    if (i > 100) i = 100;
    if (i < -100) i = -100;
    // Leaves knownPrestige alone; the next read sees a different text and parses it.
    PrefsData::PRESTIGE.Set(std::to_string(i));
}

std::string DBRepo::GetSchoolName() { return PrefsData::_SCHOOLNAME.Get(); }
void DBRepo::SetSchoolName(const std::string& name) { PrefsData::_SCHOOLNAME.Set(name); }

void DBRepo::SaveCharacterListData(const TeacherList& d) { CharacterDataListExtensions::Save(d); }
std::optional<TeacherList> DBRepo::GetCharacterListData() {
    return CharacterDataListExtensions::Load();
}
void DBRepo::SaveDate(const DateS& d) { DateSaveExtensions::Save(d); }
std::optional<DateS> DBRepo::GetSavedDate() { return DateSaveExtensions::Load(); }
void DBRepo::SaveBuildingListData(const BuildingList& d) { BuildingDataListExtensions::Save(d); }
std::optional<BuildingList> DBRepo::GetBuildingListData() {
    return BuildingDataListExtensions::Load();
}

bool DBRepo::GetCanSaveData() { return PrefsData::SaveState.Get(); }
// Returns the flag it was given, not a value read back.
bool DBRepo::SetCanSaveData(bool flag) {
    PrefsData::SaveState.Set(flag);
    return flag;
}
bool DBRepo::CanInterectButton() { return PrefsData::CanInterect.Get(); }
bool DBRepo::SetCanInterectButton(bool flag) {
    PrefsData::CanInterect.Set(flag);
    return flag;
}
void DBRepo::SetPlayerConsent(bool flag) { PrefsData::PLAYER_CONSENT.Set(flag); }

}  // namespace game
