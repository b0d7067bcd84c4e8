#pragma once
// Opening the player's store at start-up. Only a file the store itself finds to be no
// database of the game's (not a database, damaged, tables of another shape) is moved
// aside under a name of its own, reported, and replaced by a new store. Any other
// failure leaves the file exactly as it was and stops the start with a message naming
// the file and the cause: a store in use by another program is first waited for a few
// seconds; one made by a newer version, a disk fault, a full disk or no descriptors
// left stop it at once.
#include <chrono>
#include <filesystem>
#include <memory>

#include "apps/school/startup/DataFolder.h"
#include "apps/school/startup/StoreLock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace app {

struct StoreOpenOptions {
    std::chrono::milliseconds busyWait{3000};
    engine::SqlitePreferenceStore::Options store;
};

// The game's options: batched writes, which the frame loop commits (StoreCommit), and the
// crash tests' hook: SCHOOL_KILL_AT_WRITE=N in the environment makes the game kill itself
// on its N-th store write (never set in play).
StoreOpenOptions StoreOptionsFromEnvironment();

// Empty, with `failure` set, when the game cannot start on the store.
std::unique_ptr<engine::SqlitePreferenceStore> OpenStore(StoreLock& lock,
                                                         const StoreOpenOptions& options,
                                                         StartFailure& failure);

// Moves `file` and its journal files to the first free name `file.unreadable-<time>`,
// `...-2`, ...; nothing already there is ever replaced. Returns the new name, or empty
// with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace app
