#pragma once
// Keeps a second copy of the game off the player's store. The lock is held on the file
// the store's path resolves to, so folders whose store is a link to one file, or two
// links of one file, share it.
#include <filesystem>
#include <memory>

#include "apps/school/startup/DataFolder.h"

namespace app {

class StoreLock {
public:
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Creates the store file empty when it is absent. Empty, with `failure` set, when
    // another copy of the game holds the file or it cannot be opened.
    static std::unique_ptr<StoreLock> Acquire(const std::filesystem::path& storeFile,
                                              StartFailure& failure);

    // The path as given and the file it resolves to, which the store opens.
    const std::filesystem::path& Given() const { return given_; }
    const std::filesystem::path& File() const { return file_; }

    // Once the file was moved aside: locks the new one that takes its place, then lets
    // go of the old one.
    bool Renew(StartFailure& failure);

private:
    StoreLock(std::filesystem::path given, std::filesystem::path file, int fd)
        : given_(std::move(given)), file_(std::move(file)), fd_(fd) {}
    static int LockFile(const std::filesystem::path& given, const std::filesystem::path& file,
                        StartFailure& failure);

    std::filesystem::path given_;
    std::filesystem::path file_;
    int fd_;
};

}  // namespace app
