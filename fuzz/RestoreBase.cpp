/*
 * Loads the restore target's starting store, mapping each JSON record onto a StoredKey through the
 * field list below.
 */
#include "fuzz/RestoreBase.h"

#include <cstdio>

#include "engine/serial/Fields.h"
#include "game/content/ContentFiles.h"

namespace engine {
template <>
struct RecordFields<fuzz::StoredKey> {
    static constexpr auto List() {
        return std::tuple{Field("key", &fuzz::StoredKey::key), Field("text", &fuzz::StoredKey::text),
                          Field("value", &fuzz::StoredKey::value)};
    }
};
}  // namespace engine

namespace fuzz {

std::vector<StoredKey> RestoreBase() {
    std::vector<StoredKey> keys;
    std::string error;
    // A failed read is reported on stderr and not thrown, so callers have to handle an empty list.
    if (!game::ReadContentFile(std::string(SCHOOL_FUZZ_DIR) + "/restore_base.json", keys, error))
        std::fprintf(stderr, "restore base: %s\n", error.c_str());
    return keys;
}

}  // namespace fuzz
