/*
 * Settles where the player's data lives and gets that folder ready, including the turnover of the
 * log files. Failures of the folder are reported as a StartFailure, with the system's reason in
 * the message.
 */
#include "apps/school/startup/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace app {

namespace fs = std::filesystem;

fs::path ResolveDataFolder(const std::string& dataDirOption) {
    if (!dataDirOption.empty()) return fs::absolute(dataDirOption);
    // SDL allocates this string, so it is copied into a path and then released with SDL_free.
    if (char* pref = SDL_GetPrefPath("SchoolGame", "School")) {
        fs::path p(pref);
        SDL_free(pref);
        return p;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/SchoolGame/School";
}

fs::path ResolveLinks(const fs::path& path) {
    fs::path p = path;
    std::error_code ec;
    // The system's own bound on a chain of links.
    for (int hop = 0; hop < 40 && fs::is_symlink(p, ec); ++hop) {
        fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative target counts from the link's own folder: /a/s.db pointing to ../b/s.db
        // becomes /a/../b/s.db, which the step below turns into /b/s.db.
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    // Only the folder is made canonical and the name is put back after, so a file that does not
    // exist yet still resolves.
    fs::path folder = fs::weakly_canonical(p.parent_path(), ec);
    return ec ? p : folder / p.filename();
}

bool PrepareDataFolder(const fs::path& folder, StartFailure& failure) {
    std::error_code ec;
    // exists follows the link and is_symlink does not, so both together pick out a link that leads
    // nowhere.
    if (fs::is_symlink(folder, ec) && !fs::exists(folder, ec)) {
        failure = {kExitStoreFailed, "the data folder " + folder.string() + " is a link to " +
                                         fs::read_symlink(folder, ec).string() +
                                         ", which does not exist"};
        return false;
    }
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        failure = {kExitStoreFailed,
                   "cannot use the data folder " + folder.string() + ": " + ec.message()};
        return false;
    }
    return true;
}

bool OpenRunLog(const fs::path& folder) {
    std::error_code ec;
    const fs::path log = folder / kLogFile;
    // Must come before the new log is opened under the same name.
    if (fs::exists(log, ec)) fs::rename(log, folder / kPreviousLogFile, ec);
    return engine::Log::OpenFile(log.string());
}

}  // namespace app
