/*
 * Tests a path by really opening it, so a missing folder, a lack of rights and a read-only disk
 * all show up with the system's own reason.
 */
#include "apps/school/startup/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

namespace fs = std::filesystem;

bool CanWriteFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    // Asked before fopen, which creates a missing file and would make the answer yes.
    bool existed = fs::exists(file, ec);
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    std::fclose(f);
    if (!existed) fs::remove(file, ec);
    return true;
}

}  // namespace app
