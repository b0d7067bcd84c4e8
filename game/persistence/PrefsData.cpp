/*
 * Reads and writes typed preferences straight through the shared store and caches nothing, so Get
 * returns whatever was last written under its key.
 */
#include "game/persistence/PrefsData.h"

#include "engine/platform/Services.h"

namespace game {

using engine::Services;

bool FlagPref::Get() const {
    auto& prefs = Services::Prefs();
    if (!prefs.HasKey(key_)) return absent_;
    // A stored 0 or 2 reads as false even where the absent value is true.
    return prefs.GetInt(key_, absent_ ? 1 : 0) == 1;
}

void FlagPref::Set(bool value) const { Services::Prefs().SetInt(key_, value ? 1 : 0); }

std::int32_t IntPref::Get() const { return Services::Prefs().GetInt(key_, 0); }

void IntPref::Set(std::int32_t value) const {
    auto& prefs = Services::Prefs();
    prefs.SetInt(key_, value);
    if (flushes_) prefs.Flush();
}

std::string TextPref::Get() const { return Services::Prefs().GetString(key_, ""); }

void TextPref::Set(std::string_view value) const { Services::Prefs().SetString(key_, value); }

}  // namespace game
