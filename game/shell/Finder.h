#pragma once
// The registry of the scene's managers and data sets, filled once by Main.
namespace game {

class CameraController;
class PopupManager;
class GameState;
class SplashScreenHandler;
class GameplayScreenHandler;
class TopHUD;
class BottomHUD;
class SoundManager;
class CharacterListAssets;
class CharacterAvatarAsset;
class SubjectStatdnQnADataAsset;
class MapQnAData;
class Main;

class Finder {
public:
    Finder() = delete;

    static inline CameraController* cameraController = nullptr;
    static inline PopupManager* popupManager = nullptr;
    static inline GameState* gameState = nullptr;
    static inline SplashScreenHandler* splashScreenHandler = nullptr;
    static inline GameplayScreenHandler* gameplayScreenHandler = nullptr;
    static inline TopHUD* topHUD = nullptr;
    static inline BottomHUD* bottomHUD = nullptr;
    static inline SoundManager* soundManager = nullptr;
    static inline CharacterListAssets* characterListAsset = nullptr;
    static inline CharacterAvatarAsset* characterAvatarAsset = nullptr;
    static inline SubjectStatdnQnADataAsset* subjectStatdnQnADataAsset = nullptr;
    static inline MapQnAData* mapQnAData = nullptr;

    static void Init(const Main& main);
    // Empties the registry when the Main that filled it goes away, so that nothing reads
    // a manager of a scene that no longer exists.
    static void Release(const Main& main);
};

}  // namespace game
