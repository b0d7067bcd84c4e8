/*
 * Loads the scene values and checks the form of a site address.
 */
#include "game/content/values/SceneValues.h"

#include "game/content/ContentFiles.h"

namespace game {

bool IsSiteAddress(const std::string& site) {
    constexpr std::string_view kScheme = "https://";
    return site.starts_with(kScheme) && site.size() > kScheme.size() &&
           site.find('/', kScheme.size()) == std::string::npos;
}

bool LoadSceneValues(const std::string& path, SceneValues& values, std::string& error) {
    return ReadContentFile(path, values, error);
}

}  // namespace game
