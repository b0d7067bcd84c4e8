#pragma once
// The folder that keeps the player's progress: where it is, the lock that keeps a
// second copy of the game out of it, the log of the last run and the preference store.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/PreferenceStore.h"

namespace app {

// --data-dir if given, else the per-user data folder of the platform.
std::filesystem::path ResolveDataFolder(const std::string& dataDirOption);

// Holds an exclusive lock on the folder for as long as it lives.
class FolderLock {
public:
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Empty with `error` set when the folder cannot be made or another process holds it.
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder,
                                               std::string& error);

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

// Opens the store in the folder. A file that is not a readable store is moved aside
// (never deleted), reported, and a new store is started in its place.
std::unique_ptr<engine::PreferenceStore> OpenStore(const std::filesystem::path& folder,
                                                   std::string& error);

constexpr const char* kStoreFile = "progress.db";
constexpr const char* kLogFile = "last-run.log";

}  // namespace app
