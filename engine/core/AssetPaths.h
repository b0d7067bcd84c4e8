#pragma once
// Where the authored assets are, whatever the working folder: the program's own choice,
// else $SCHOOL_ASSETS, else an assets folder beside the executable or installed with it,
// else the source tree's assets folder that the build was made from.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AssetPaths {
public:
    static void SetRoot(std::string root);
    // The root in force: SetRoot's, else the one Locate finds for this executable.
    static const std::string& Root();
    static std::string Resolve(std::string_view relative);

    // The root for an executable at `executable` (empty: not known) with `override` the
    // value of $SCHOOL_ASSETS (null or empty: not set).
    static std::string Locate(const char* override, const std::filesystem::path& executable);
};

}  // namespace engine
