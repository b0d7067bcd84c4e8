#pragma once
// The folder that keeps the player's progress: where it is, making it, and the logs of
// this run and the one before.
#include <filesystem>
#include <string>

namespace app {

// Why the game cannot start: the message for the player and the exit code.
struct StartFailure {
    int exitCode = 0;
    std::string message;
};

// The exit codes of a start that stops over the data folder or its store (the command
// line's own is 2; the window's are the backend's).
constexpr int kExitFolderInUse = 3;    // another copy of the game uses the same store
constexpr int kExitStoreBusy = 6;      // another program holds the store locked
constexpr int kExitStoreNewer = 7;     // the store was made by a newer version
constexpr int kExitStoreFailed = 8;    // disk fault, full disk, no descriptors, no access

constexpr const char* kStoreFile = "progress.db";
constexpr const char* kLogFile = "last-run.log";
constexpr const char* kPreviousLogFile = "previous-run.log";

// --data-dir if given, else the per-user data folder of the platform.
std::filesystem::path ResolveDataFolder(const std::string& dataDirOption);

// Creates the folder if needed; false with `failure` set when it cannot be used.
bool PrepareDataFolder(const std::filesystem::path& folder, StartFailure& failure);

// What a path names once the links on the way, its own included, are followed (also
// when the last one leads nowhere yet).
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

// Keeps the last run's log as the previous one and starts this run's; false when the
// new one cannot be written.
bool OpenRunLog(const std::filesystem::path& folder);

}  // namespace app
