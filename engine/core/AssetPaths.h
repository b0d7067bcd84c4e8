#pragma once
// Where the authored assets are: the assets/ folder of the source tree, found from
// the executable's folder or from SCHOOL_ASSETS.
#include <string>
#include <string_view>

namespace engine {

class AssetPaths {
public:
    static void SetRoot(std::string root);
    // The root in force: SetRoot's, else $SCHOOL_ASSETS, else the built-in source path.
    static const std::string& Root();
    static std::string Resolve(std::string_view relative);
};

}  // namespace engine
