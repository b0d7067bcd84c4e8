// The saved records and amounts as the game loads them from its store: the first byte
// picks the key, the rest is the stored text.
#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "fuzz/Checks.h"
#include "game/persistence/DBRepo.h"

namespace {

template <class Load, class Save>
void LoadThenSaveAgain(std::string_view key, std::string_view text, Load load, Save save) {
    engine::ScopedServices services;
    services.Prefs().SetString(key, text);
    auto loaded = load();
    if (!loaded) {
        // Refused texts are never lost: kept whole under the backup key, or (null, nothing)
        // left where they were.
        auto& prefs = services.Prefs();
        const std::string backup = std::string(key) + ".damaged.1";
        if (prefs.HasKey(backup) ? prefs.GetString(backup) != text || prefs.HasKey(key)
                                 : prefs.GetString(key) != text)
            fuzz::FuzzFail("a refused text was not kept");
        return;
    }
    fuzz::ExpectStableStoredForm(*loaded);
    save(*loaded);
    if (!load()) fuzz::FuzzFail("a saved record does not load again");
}

}  // namespace

FUZZ_TARGET(saved_records) {
    static const bool quiet = (engine::Log::SetStderrEnabled(false), true);
    (void)quiet;
    if (input.empty()) return;
    const char pick = input[0];
    const std::string_view text = input.substr(1);
    using game::DBRepo;
    switch (pick % 6) {
        case 0:
            LoadThenSaveAgain("CHARACTER_DATA_LIST", text, DBRepo::GetCharacterListData,
                              DBRepo::SaveCharacterListData);
            break;
        case 1:
            LoadThenSaveAgain("BUILDING_DATA_LIST", text, DBRepo::GetBuildingListData,
                              DBRepo::SaveBuildingListData);
            break;
        case 2: LoadThenSaveAgain("DATE", text, DBRepo::GetSavedDate, DBRepo::SaveDate); break;
        default: {
            // The amounts: a number text, or a damaged one kept aside.
            engine::ScopedServices services;
            const char* key = pick % 6 == 3 ? "_CASH" : pick % 6 == 4 ? "ENROLL" : "PRESTIGE";
            services.Prefs().SetString(key, text);
            const double value = pick % 6 == 3 ? DBRepo::GetCash()
                                 : pick % 6 == 4 ? DBRepo::GetEnroll()
                                                 : DBRepo::GetPrestige();
            if (auto again = game::ParseAmount(game::AmountText(value)); !again || *again != value)
                fuzz::FuzzFail("an amount does not read back as itself");
        }
    }
}
