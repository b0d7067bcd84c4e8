#pragma once
// The opening: the maker's logo, then the game's own splash with its loading bar,
// then the publisher's go-ahead switches to gameplay.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class CanvasGroup;
class Slider;
}  // namespace engine

namespace game {

class SplashScreenHandler : public engine::Behaviour, public HasSceneReferences {
public:
    engine::CanvasGroup* organizationSplashCanvasGroup = nullptr;
    engine::CanvasGroup* organizationLogoCanvasGroup = nullptr;
    engine::CanvasGroup* gameSplashCanvasGroup = nullptr;
    engine::Slider* loadingSlider = nullptr;

    void Init();
    void DeclareReferences(ReferenceList& list) const override;

private:
    engine::Routine SplashSequence();
};

}  // namespace game
