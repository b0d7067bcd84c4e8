/*
 * Holds an exclusive flock on the resolved store file for as long as the StoreLock object lives.
 * Acquire and Renew share LockFile, which opens, locks and words the failures.
 */
#include "apps/school/startup/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

namespace fs = std::filesystem;

namespace {

std::string Naming(const fs::path& given, const fs::path& file) {
    return file == given ? given.string() : given.string() + " (a link to " + file.string() + ")";
}

}  // namespace

StoreLock::~StoreLock() {
    // Closing the descriptor releases the lock; the file itself stays.
    if (fd_ >= 0) ::close(fd_);
}

int StoreLock::LockFile(const fs::path& given, const fs::path& file, StartFailure& failure) {
    // O_CLOEXEC keeps the descriptor, and the lock with it, out of programs the game may start.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A file the player may only read still takes the lock; the store says the rest.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::string why = std::strerror(errno);
        if (errno == ENOENT) why = "its folder " + file.parent_path().string() + " does not exist";
        failure = {kExitStoreFailed, "cannot open " + Naming(given, file) + ": " + why};
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may change it. With LOCK_NB, EWOULDBLOCK means someone
        // else holds the lock.
        const bool held = errno == EWOULDBLOCK;
        std::string why = std::strerror(errno);
        ::close(fd);
        failure = held ? StartFailure{kExitFolderInUse, "another copy of the game is already using " +
                                                            Naming(given, file) + "; close it first"}
                       : StartFailure{kExitStoreFailed, "cannot lock " + Naming(given, file) + ": " + why};
        return -1;
    }
    return fd;
}

std::unique_ptr<StoreLock> StoreLock::Acquire(const fs::path& storeFile, StartFailure& failure) {
    fs::path file = ResolveLinks(storeFile);
    int fd = LockFile(storeFile, file, failure);
    if (fd < 0) return nullptr;
    return std::unique_ptr<StoreLock>(new StoreLock(storeFile, std::move(file), fd));
}

bool StoreLock::Renew(StartFailure& failure) {
    // Call this after the file was moved: flock treats a second open of the same file as a rival,
    // so the game would be refused by its own lock. On failure the old lock is kept.
    int fd = LockFile(given_, file_, failure);
    if (fd < 0) return false;
    ::close(fd_);
    fd_ = fd;
    return true;
}

}  // namespace app
