#include "game/scene/GameScene.h"

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/ArtPreloader.h"
#include "engine/world/Camera.h"
#include "game/scene/DataSets.h"
#include "game/scene/GameplayScreen.h"
#include "game/scene/SplashScreen.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameState.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Main.h"
#include "game/shell/SplashScreenHandler.h"

namespace game {

using namespace engine;

void BuildGameScene(Runtime& runtime) {
    // Built out of the scene and attached whole, so Main's Awake sees its references.
    runtime.Instantiate([](SceneObject& staging) {
        SceneObject* root = staging.CreateChild("Game");
        auto& main = root->CreateChild("Main")->AddComponent<Main>();
        BuildDataSets(*root, main);

        SceneObject* cameraObject = root->CreateChild("Main Camera");
        // Over the school building, where the principal's figure will stand.
        cameraObject->SetLocalPosition({0, 26.5f});
        auto& camera = cameraObject->AddComponent<Camera>();
        camera.orthographicSize = 9;
        camera.MakeMain();

        SceneObject* states = root->CreateChild("GameState");
        auto& gameState = states->AddComponent<GameState>();
        gameState.splashState = &states->AddComponent<SplashState>();
        gameState.gamePlayState = &states->AddComponent<GamePlayState>();
        main.gameState = &gameState;

        main.splashScreenHandler = &BuildSplashScreen(*root);
        main.gameplayScreenHandler = &BuildGameplayScreen(*root);
        // While the splash's loading bar shows, the grounds get ready to draw.
        main.splashScreenHandler->gameSplashCanvasGroup->Owner().AddComponent<ArtPreloader>().target =
            main.gameplayScreenHandler->gameAreaObj;

        root->CreateChild("GameManager")->AddComponent<GameManager>();
        return root;
    });
}

}  // namespace game
