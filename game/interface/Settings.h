#pragma once
// The settings form with separate music and sound switches, the vibration switch, the
// app's version, the contact message, the two web pages and the way into the
// developer's cheat scene. It leaves the calendars alone.
#include "game/interface/PopupBase.h"
#include "game/interface/PopupActions.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class FlagPref;
class SoundManager;

// The developer's scene; present in a build only when the game is started for it.
inline constexpr const char* kCheatSceneName = "CheatScene";

class Settings : public PopupBase, public HasSceneReferences {
public:
    game::PopupType _popupType = game::PopupType::settings;
    engine::Button* _closebtn = nullptr;
    engine::Button* _cheatbtn = nullptr;
    engine::Button* _musicbtn = nullptr;
    engine::Button* _soundbtn = nullptr;
    engine::Button* _vibrationbtn = nullptr;
    engine::Button* _contactusbtn = nullptr;
    engine::Button* _privacybtn = nullptr;
    engine::Button* _termsbtn = nullptr;
    engine::Image* _musicOffIcon = nullptr;
    engine::Image* _soundOffIcon = nullptr;
    engine::Image* _vibrationOffIcon = nullptr;
    engine::Text* _versionText = nullptr;

    game::PopupType PopupType() const override { return _popupType; }

    void Init() {}
    void Hide();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { bindings_.Clear(); }

private:
    // Inverts and stores the setting, mutes the source it governs (if any), clicks.
    void Toggle(const FlagPref& setting, engine::AudioSource* const SoundManager::*source);
    void ShowContact();
    void EnterCheatScene();
    void ShowOffIcons();
    ButtonBindings bindings_;
};

}  // namespace game
