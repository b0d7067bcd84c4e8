#pragma once
// The scene's first component: hands its references to the registry when created.
#include "engine/core/Component.h"
#include "game/shell/Finder.h"

namespace game {

class Main : public engine::Behaviour {
public:
    CameraController* cameraController = nullptr;
    PopupManager* popupManager = nullptr;
    GameState* gameState = nullptr;
    SplashScreenHandler* splashScreenHandler = nullptr;
    GameplayScreenHandler* gameplayScreenHandler = nullptr;
    TopHUD* topHUD = nullptr;
    BottomHUD* bottomHUD = nullptr;
    SoundManager* soundManager = nullptr;
    CharacterListAssets* characterListAsset = nullptr;
    CharacterAvatarAsset* characterAvatarAsset = nullptr;
    SubjectStatdnQnADataAsset* subjectStatdnQnADataAsset = nullptr;
    MapQnAData* mapQnAData = nullptr;

protected:
    void Awake() override { Finder::Init(*this); }
    void OnDestroy() override { Finder::Release(*this); }
};

}  // namespace game
