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

// The twelve references in their order: the type, then the name of both Main's field
// and the registry's.
#define GAME_REGISTRY_REFERENCES(X)                        \
    X(CameraController, cameraController)                  \
    X(PopupManager, popupManager)                          \
    X(GameState, gameState)                                \
    X(SplashScreenHandler, splashScreenHandler)            \
    X(GameplayScreenHandler, gameplayScreenHandler)        \
    X(TopHUD, topHUD)                                      \
    X(BottomHUD, bottomHUD)                                \
    X(SoundManager, soundManager)                          \
    X(CharacterListAssets, characterListAsset)             \
    X(CharacterAvatarAsset, characterAvatarAsset)          \
    X(SubjectStatdnQnADataAsset, subjectStatdnQnADataAsset) \
    X(MapQnAData, mapQnAData)

class Finder {
public:
    Finder() = delete;

#define GAME_REGISTRY_FIELD(Type, name) static inline Type* name = nullptr;
    GAME_REGISTRY_REFERENCES(GAME_REGISTRY_FIELD)
#undef GAME_REGISTRY_FIELD

    static void Init(const Main& main);
    // Empties the registry when the Main that filled it goes away, so that nothing reads
    // a manager of a scene that no longer exists.
    // True when it was that Main's registry.
    static bool Release(const Main& main);
};

}  // namespace game
