#pragma once
// Renames the school: the field starts with the stored name, and confirming stores the
// field's text as it stands.
#include "game/interface/PopupBase.h"
#include "game/interface/PopupActions.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

class NameChangePopup : public PopupBase, public HasSceneReferences {
public:
    game::PopupType popupType = game::PopupType::nameChangePopup;
    engine::Button* closeBtn = nullptr;
    engine::Button* confirmBtn = nullptr;
    engine::InputField* inputField = nullptr;

    game::PopupType PopupType() const override { return popupType; }

    // Called by the opener.
    void Init();
    void Hide();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override { bindings_.Clear(); }

private:
    void Confirm();
    void Cancel();
    ButtonBindings bindings_;
};

}  // namespace game
