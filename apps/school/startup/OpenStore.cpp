/*
 * Opens the store under a lock the caller already holds, looping until it has a store or a reason
 * to stop. A busy file is tried again until a deadline, and an unreadable one is moved aside
 * together with its journals. After the move the lock is renewed on a fresh file at the old path,
 * and the loop opens that.
 */
#include "apps/school/startup/OpenStore.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace app {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;

namespace {

// The files SQLite keeps beside a database while it is in use.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without ever replacing `to`; false with errno EEXIST when `to` is taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two codes mean the flag or the call is not supported, so the fallback is tried. Any
    // other code, EEXIST among them, is left in errno for the caller to read.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a new link fails on a taken name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

// A name is free only if its journal names are free too, or the moved database would end up beside
// journals of another one. symlink_status does not follow links, so a link that leads nowhere also
// counts as taken.
bool NameTaken(const fs::path& aside) {
    std::error_code ec;
    if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) return true;
    for (const char* suffix : kJournalSuffixes)
        if (fs::symlink_status(aside.string() + suffix, ec).type() != fs::file_type::not_found)
            return true;
    return false;
}

}  // namespace

fs::path MoveAside(const fs::path& file, std::string& error) {
    const std::string base = file.string() + ".unreadable-" + LocalStamp();
    // The first try has no number, the next ends in "-2", and so on up to "-9999". This matters
    // when two moves fall in the same second and so share a stamp.
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (NameTaken(aside)) continue;
        if (!RenameNoReplace(file, aside)) {
            // The name was taken after NameTaken looked; the next number is tried.
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return {};
        }
        // Each journal keeps its suffix behind the new name, because SQLite looks for it there
        // when the moved database is opened.
        for (const char* suffix : kJournalSuffixes) {
            fs::path side = file.string() + suffix;
            std::error_code ec;
            if (fs::symlink_status(side, ec).type() == fs::file_type::not_found) continue;
            // Left where it is, the journal would be read into the new store.
            if (!RenameNoReplace(side, aside.string() + suffix)) {
                error = "its journal " + side.string() + " could not follow it to " +
                        aside.string() + ": " + std::strerror(errno);
                return {};
            }
        }
        return aside;
    }
    error = "every name for it is taken";
    return {};
}

StoreOpenOptions StoreOptionsFromEnvironment() {
    StoreOpenOptions options;
    options.store.batchWrites = true;
    // Text that does not start with a number gives 0.
    if (const char* n = std::getenv("SCHOOL_KILL_AT_WRITE")) options.store.killAtWrite = std::strtoull(n, nullptr, 10);
    return options;
}

std::unique_ptr<engine::SqlitePreferenceStore> OpenStore(StoreLock& lock, const StoreOpenOptions& options,
                                                         StartFailure& failure) {
    using Clock = std::chrono::steady_clock;
    // Set once, before the loop, so busyWait limits all the waiting together and not each try.
    const auto deadline = Clock::now() + options.busyWait;
    const std::string untouched = ". The file is left as it was";
    // Allows one move aside per call. Should the fresh file be unreadable as well, the case below
    // falls through to a failure instead of moving files without end.
    bool startedAfresh = false;
    while (true) {
        auto opened = SqlitePreferenceStore::Open(lock.File(), options.store);
        if (opened) return std::move(opened.store);
        switch (opened.failure) {
            case SqlitePreferenceStore::Failure::Busy:
                // Sleeps 100 ms between tries, or just the time left if that is shorter: the
                // default 3000 ms gives at most about 30 waits. `continue` goes back to the outer
                // loop for another try.
                if (Clock::now() < deadline) {
                    std::this_thread::sleep_for(
                        std::min<Clock::duration>(std::chrono::milliseconds(100), deadline - Clock::now()));
                    continue;
                }
                char waited[32];
                std::snprintf(waited, sizeof waited, "%.1f", double(options.busyWait.count()) / 1000);
                failure = {kExitStoreBusy,
                           opened.error + "; another program holds it, and the game waited " +
                               waited + " s for it" + untouched +
                               ": close that program, then start the game again"};
                return nullptr;
            case SqlitePreferenceStore::Failure::NewerVersion:
                failure = {kExitStoreNewer,
                           opened.error + untouched + ": play on with the newer version"};
                return nullptr;
            case SqlitePreferenceStore::Failure::Unreadable:
                // Leaves the switch, not the loop, and goes on to the move below.
                if (!startedAfresh) break;
                [[fallthrough]];
            default:
                failure = {kExitStoreFailed,
                           opened.error + untouched + ": start the game again once that is mended"};
                return nullptr;
        }
        // The store cannot ever read this file: keep it for the player and start afresh.
        std::string error;
        fs::path aside = MoveAside(lock.File(), error);
        if (aside.empty()) {
            failure = {kExitStoreFailed, opened.error + "; it could not be moved aside (" + error + ")"};
            return nullptr;
        }
        engine::Log::Error(opened.error + "; kept it as " + aside.string() + " and started a new store");
        // The lock belongs to the open file, not its name, so it went along with the moved one.
        // Renew creates and locks an empty file at the old path; if another copy of the game got
        // there first, the start fails here.
        if (!lock.Renew(failure)) return nullptr;
        startedAfresh = true;
    }
}

}  // namespace app
