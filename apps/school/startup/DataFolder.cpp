#include "apps/school/startup/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace app {

namespace fs = std::filesystem;

fs::path ResolveDataFolder(const std::string& dataDirOption) {
    if (!dataDirOption.empty()) return fs::absolute(dataDirOption);
    if (char* pref = SDL_GetPrefPath("SchoolGame", "School")) {
        fs::path p(pref);
        SDL_free(pref);
        return p;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/SchoolGame/School";
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<FolderLock> FolderLock::Acquire(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the data folder " + folder.string() + ": " + ec.message();
        return nullptr;
    }
    fs::path lockPath = folder / "school.lock";
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + lockPath.string();
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        error = "another copy of the game is already using " + folder.string() +
                "; close it first";
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

std::unique_ptr<engine::PreferenceStore> OpenStore(const fs::path& folder, std::string& error) {
    fs::path file = folder / kStoreFile;
    auto opened = engine::SqlitePreferenceStore::Open(file);
    if (opened) return std::move(opened.store);

    // Keep the unreadable file for the player (or a developer) and start afresh.
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    fs::path aside = folder / (std::string(kStoreFile) + ".unreadable-" + std::to_string(stamp));
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = opened.error + "; it could not be moved aside (" + ec.message() + ")";
        return nullptr;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file.string() + suffix;
        if (fs::exists(side)) fs::rename(side, aside.string() + suffix, ec);
    }
    engine::Log::Error(opened.error + "; kept it as " + aside.string() +
                       " and started a new store");
    auto fresh = engine::SqlitePreferenceStore::Open(file);
    if (!fresh) {
        error = fresh.error;
        return nullptr;
    }
    return std::move(fresh.store);
}

}  // namespace app
