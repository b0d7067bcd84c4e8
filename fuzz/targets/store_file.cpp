// The store's own file, as the game opens it at start: any bytes where the database
// should be. A file the store refuses is left exactly as it was; one it opens reads,
// takes a write and opens again with it, unless the store told that the write failed.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "fuzz/Checks.h"

FUZZ_TARGET(store_file) {
    static const bool quiet = (engine::Log::SetStderrEnabled(false), true);
    (void)quiet;
    const std::filesystem::path path = fuzz::InputFile("store_file", "progress.db", input);
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(path.string() + journal);
    {
        engine::SqlitePreferenceStore::Options options;
        options.busyTimeoutMs = 0;
        auto opened = engine::SqlitePreferenceStore::Open(path, options);
        if (!opened) {
            if (opened.error.empty()) fuzz::FuzzFail("a refused file without a reason");
            std::ifstream in(path, std::ios::binary);
            const std::string after{std::istreambuf_iterator<char>(in), {}};
            if (after != input) fuzz::FuzzFail("a refused file was changed");
            return;
        }
        auto& store = *opened.store;
        (void)store.GetString("CHARACTER_DATA_LIST");
        (void)store.GetInt("SEQUENCE_NUMBER");
        store.SetString("_CASH", "2000");
        store.Flush();
        if (store.GetString("_CASH") != "2000") fuzz::FuzzFail("a write does not read back");
        // A write the disk refused is told (the game says at its end what is lost).
        if (store.GetWriteStatus().failing) return;
    }
    // What was opened and written opens again with the write in it.
    auto again = engine::SqlitePreferenceStore::Open(path);
    if (!again) fuzz::FuzzFail("a store the game wrote does not open again: " + again.error);
    if (again.store->GetString("_CASH") != "2000") fuzz::FuzzFail("a flushed write was lost");
}
