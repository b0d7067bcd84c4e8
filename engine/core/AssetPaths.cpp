/*
 * Finds the assets folder once and joins relative names to it. The root lives in a single static
 * string that SetRoot overwrites and Resolve reads through Root.
 */
#include "engine/core/AssetPaths.h"

#include <cstdlib>
#include <system_error>

#ifndef SCHOOL_SOURCE_ASSETS
#define SCHOOL_SOURCE_ASSETS "assets"
#endif
// From the folder of the installed executable to the installed assets.
#ifndef SCHOOL_INSTALLED_ASSETS
#define SCHOOL_INSTALLED_ASSETS "../share/school/assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path ThisExecutable() {
    // The error code form does not throw; a failed read gives an empty path, which makes Locate
    // skip the folders around the executable.
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe;
}

std::string& RootStore() {
    // Located on first use only, so later changes to the environment variable have no effect.
    static std::string root = AssetPaths::Locate(std::getenv("SCHOOL_ASSETS"), ThisExecutable());
    return root;
}

}  // namespace

std::string AssetPaths::Locate(const char* override, const fs::path& executable) {
    // An override is taken as it is, without checking that the folder exists.
    if (override && *override) return override;
    if (!executable.empty()) {
        fs::path bin = executable.parent_path();
        for (const fs::path& candidate : {bin / "assets", bin / SCHOOL_INSTALLED_ASSETS}) {
            std::error_code ec;
            if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
        }
    }
    return SCHOOL_SOURCE_ASSETS;
}

void AssetPaths::SetRoot(std::string root) { RootStore() = std::move(root); }

const std::string& AssetPaths::Root() { return RootStore(); }

std::string AssetPaths::Resolve(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    std::string out = Root();
    // Root "assets" and "ui/a.svg" give "assets/ui/a.svg"; an empty root adds no slash, which
    // would make the path absolute.
    if (!out.empty() && out.back() != '/') out += '/';
    out += relative;
    return out;
}

}  // namespace engine
