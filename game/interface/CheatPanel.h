#pragma once
// The developer's panel in the cheat scene: adds cash, enrolment and prestige to the
// stored resources and goes back to the game scene, which then starts afresh from them.
#include <string>

#include "engine/core/Component.h"
#include "game/interface/PopupActions.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CheatPanel : public engine::Behaviour, public HasSceneReferences {
public:
    // What one press adds.
    static constexpr double kCash = 100000;
    static constexpr double kEnroll = 10000;
    static constexpr double kPrestige = 10;

    engine::Button* addCashButton = nullptr;
    engine::Button* addEnrollButton = nullptr;
    engine::Button* addPrestigeButton = nullptr;
    engine::Button* backButton = nullptr;
    // The stored resources as they stand.
    engine::Text* resourcesText = nullptr;
    // The scene "Back" loads.
    std::string gameSceneName;

    void AddCash();
    void AddEnroll();
    void AddPrestige();
    void Back();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override { bindings_.Clear(); }

private:
    void ShowResources();
    ButtonBindings bindings_;
};

}  // namespace game
