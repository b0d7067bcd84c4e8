#pragma once
// The settings form with one sound switch (it governs the music), the vibration switch,
// an in-place contact panel and the two web pages. It holds the calendars while open.
#include <string>

#include "engine/core/Sprite.h"
#include "game/interface/Constants.h"
#include "game/interface/PopupBase.h"
#include "game/interface/PopupActions.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class SettingsPopup : public PopupBase, public HasSceneReferences {
public:
    game::PopupType popupType = game::PopupType::settings;
    engine::SceneObject* ContactUsPanel = nullptr;
    engine::Button* soundButton = nullptr;
    engine::Button* vibrateButton = nullptr;
    engine::Button* contactUsButton = nullptr;
    engine::Button* policyButton = nullptr;
    engine::Button* termsButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* contactCloseButton = nullptr;
    engine::SpriteRef soundOnSprite;
    engine::SpriteRef soundOffSprite;
    engine::SpriteRef vibrateOnSprite;
    engine::SpriteRef vibrateOffSprite;

    static inline const std::string& PRIVACY_URL = Constants::PRIVACY_URL;
    static inline const std::string& TERMS_URL = Constants::TERMS_URL;
    static inline const std::string& SUPPORT_TEXT = Constants::SUPPORT_TEXT;

    game::PopupType PopupType() const override { return popupType; }

    void ToggleSoundOnAndOFF();
    void ToggleVibrationOnAndOff();
    void ToggleContactPanel(bool flag);

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Close();
    void ShowSwitches();
    ButtonBindings bindings_;
};

}  // namespace game
