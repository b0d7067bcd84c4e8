/*
 * Assembles the game's object tree under one root and fills in Main's references as the parts are
 * made. The data sets come first, and the values they yield go to the constants, the gameplay
 * screen and the camera rig. The later steps take earlier results as arguments, which fixes their
 * order: the camera rig needs the gameplay handler, the bottom bar needs the camera and the top
 * bar, and the tutorial needs both bars.
 */
#include "game/scene/GameScene.h"

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/ArtPreloader.h"
#include "game/interface/Constants.h"
#include "game/scene/BottomBar.h"
#include "game/scene/CameraRig.h"
#include "game/scene/DataSets.h"
#include "game/scene/GameplayScreen.h"
#include "game/scene/GrowthLessonPlacement.h"
#include "game/scene/PopupCanvasTemplate.h"
#include "game/scene/SoundRig.h"
#include "game/scene/SplashScreen.h"
#include "game/scene/TopBar.h"
#include "game/scene/TutorialCanvas.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Main.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/flow/GameState.h"
#include "game/shell/flow/SplashScreenHandler.h"

namespace game {

using namespace engine;

void BuildGameScene(Runtime& runtime) {
    // Built out of the scene and attached whole, so Main's Awake sees its references.
    runtime.Instantiate([](SceneObject& staging) {
        SceneObject* root = staging.CreateChild("Game");
        auto& main = root->CreateChild("Main")->AddComponent<Main>();
        const SceneValues values = BuildDataSets(*root, main);
        // Set before the screens are built, so a builder that reads a constant finds the scene's
        // value.
        Constants::Init(values.constants);

        SceneObject* states = root->CreateChild("GameState");
        auto& gameState = states->AddComponent<GameState>();
        // Both states sit on the same object as GameState, which keeps pointers to them.
        gameState.splashState = &states->AddComponent<SplashState>();
        gameState.gamePlayState = &states->AddComponent<GamePlayState>();
        main.gameState = &gameState;

        main.splashScreenHandler = &BuildSplashScreen(*root);
        main.gameplayScreenHandler = &BuildGameplayScreen(*root, values);
        main.cameraController = &BuildCameraRig(*root, *main.gameplayScreenHandler, values);
        const TopBarParts topBar = BuildTopBar(*main.gameplayScreenHandler);
        main.topHUD = topBar.hud;
        main.bottomHUD = &BuildBottomBar(*main.gameplayScreenHandler, *main.cameraController, topBar);
        main.popupManager = &BuildPopupManager(*root);
        main.soundManager = &BuildSoundManager(*root);
        // Works on the manager that BuildTutorial returns, because the masks must exist before
        // they can be fitted.
        PlaceGrowthLessons(BuildTutorial(*root, topBar, *main.bottomHUD));
        // While the splash's loading bar shows, the grounds get ready to draw.
        main.splashScreenHandler->gameSplashCanvasGroup->Owner().AddComponent<ArtPreloader>().target =
            main.gameplayScreenHandler->gameAreaObj;

        root->CreateChild("GameManager")->AddComponent<GameManager>();
        return root;
    });
}

}  // namespace game
