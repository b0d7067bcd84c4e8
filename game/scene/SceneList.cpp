/*
 * Hands the runtime a builder for each scene name without building any scene; the flag decides
 * whether the cheat scene's name is registered at all.
 */
#include "game/scene/SceneList.h"

#include "engine/core/Runtime.h"
#include "game/interface/Settings.h"
#include "game/scene/CheatScene.h"
#include "game/scene/GameScene.h"
#include "game/scene/HierarchySampleScene.h"

namespace game {

void RegisterScenes(engine::Runtime& runtime, bool withCheatScene) {
    runtime.RegisterScene(kGameSceneName, BuildGameScene);
    runtime.RegisterScene(kHierarchySampleSceneName, BuildHierarchySampleScene);
    if (withCheatScene) runtime.RegisterScene(kCheatSceneName, BuildCheatScene);
}

}  // namespace game
