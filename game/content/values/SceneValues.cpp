#include "game/content/values/SceneValues.h"

#include "game/content/ContentFiles.h"

namespace game {

bool LoadSceneValues(const std::string& path, SceneValues& values, std::string& error) {
    return ReadContentFile(path, values, error);
}

}  // namespace game
