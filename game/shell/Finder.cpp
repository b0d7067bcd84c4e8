#include "game/shell/Finder.h"

#include "game/shell/Main.h"

namespace game {

void Finder::Init(const Main& main) {
    cameraController = main.cameraController;
    popupManager = main.popupManager;
    gameState = main.gameState;
    splashScreenHandler = main.splashScreenHandler;
    gameplayScreenHandler = main.gameplayScreenHandler;
    topHUD = main.topHUD;
    bottomHUD = main.bottomHUD;
    soundManager = main.soundManager;
    characterListAsset = main.characterListAsset;
    characterAvatarAsset = main.characterAvatarAsset;
    subjectStatdnQnADataAsset = main.subjectStatdnQnADataAsset;
    mapQnAData = main.mapQnAData;
}

void Finder::Release(const Main& main) {
    if (gameState != main.gameState || gameplayScreenHandler != main.gameplayScreenHandler) return;
    Init(Main{});
}

}  // namespace game
