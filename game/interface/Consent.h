/*
 * Declares a popup that ties its three buttons to handlers while enabled and reports them as scene
 * references.
 */
#pragma once
// The player's consent to the privacy terms, with the two web pages.
#include "game/interface/PopupBase.h"
#include "game/interface/PopupActions.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
}

namespace game {

class Consent : public PopupBase, public HasSceneReferences {
public:
    game::PopupType _popupType = game::PopupType::consent;
    engine::Button* _okaybtn = nullptr;
    engine::Button* _privacybtn = nullptr;
    engine::Button* _termsbtn = nullptr;

    game::PopupType PopupType() const override { return _popupType; }
    void Hide();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    // Undoes the bindings of OnEnable, so enabling the popup again does not leave a button with
    // two handlers.
    void OnDisable() override { bindings_.Clear(); }

private:
    void Accept();
    ButtonBindings bindings_;
};

}  // namespace game
