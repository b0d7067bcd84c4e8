#include "game/interface/Settings.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/Constants.h"
#include "game/interface/Message.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/StateManager.h"
#include "game/sound/SoundManager.h"

namespace game {

void Settings::OnEnable() {
    bindings_.Bind(_closebtn, "_closebtn", [this] {
        Hide();
        PlayClick();
    });
    bindings_.Bind(_cheatbtn, "_cheatbtn", [this] { EnterCheatScene(); });
    bindings_.Bind(_musicbtn, "_musicbtn", [this] { ToggleMusic(); });
    bindings_.Bind(_soundbtn, "_soundbtn", [this] { ToggleSound(); });
    bindings_.Bind(_vibrationbtn, "_vibrationbtn", [this] { ToggleVibration(); });
    bindings_.Bind(_contactusbtn, "_contactusbtn", [this] { ShowContact(); });
    bindings_.Bind(_privacybtn, "_privacybtn", [] { OpenPage(Constants::PRIVACY_URL); });
    bindings_.Bind(_termsbtn, "_termsbtn", [] { OpenPage(Constants::TERMS_URL); });
}

void Settings::Start() {
    ShowOffIcons();
    Require(_versionText, "_versionText").SetText(engine::Services::App().Version());
}

void Settings::ShowOffIcons() {
    Require(_musicOffIcon, "_musicOffIcon").Owner().SetActive(!PrefsData::MUSIC_ENABLED.Get());
    Require(_soundOffIcon, "_soundOffIcon").Owner().SetActive(!PrefsData::SOUND_ENABLED.Get());
    Require(_vibrationOffIcon, "_vibrationOffIcon")
        .Owner()
        .SetActive(!PrefsData::VIBRATION_ENABLED.Get());
}

void Settings::PlayClick() {
    SoundManager& sound = Require(Finder::soundManager, "soundManager");
    sound.PlaySFX(sound.btnClick);
}

void Settings::ToggleMusic() {
    const bool on = !PrefsData::MUSIC_ENABLED.Get();
    PrefsData::MUSIC_ENABLED.Set(on);
    ShowOffIcons();
    Require(Require(Finder::soundManager, "soundManager").musicAudioSource, "musicAudioSource")
        .SetMute(!on);
    PlayClick();
}

void Settings::ToggleSound() {
    const bool on = !PrefsData::SOUND_ENABLED.Get();
    PrefsData::SOUND_ENABLED.Set(on);
    ShowOffIcons();
    // The effects source only: switching sound off is itself silent.
    Require(Require(Finder::soundManager, "soundManager").sfxAudioSource, "sfxAudioSource")
        .SetMute(!on);
    PlayClick();
}

void Settings::ToggleVibration() {
    PrefsData::VIBRATION_ENABLED.Set(!PrefsData::VIBRATION_ENABLED.Get());
    ShowOffIcons();
    PlayClick();
}

void Settings::ShowContact() {
    PopupBase* popup =
        Require(Finder::popupManager, "popupManager").ShowPopup(PopupType::message, true);
    if (auto* message = popup ? popup->Owner().GetComponent<Message>() : nullptr)
        message->Init("CONTACT US", Constants::SUPPORT_TEXT);
    PlayClick();
}

void Settings::EnterCheatScene() {
    engine::Runtime& runtime = Owner().GetRuntime();
    if (runtime.HasScene(kCheatSceneName)) {
        StateManager::curruntState = nullptr;
        runtime.LoadScene(kCheatSceneName);
    }
    PlayClick();
}

void Settings::Hide() {
    Require(Finder::popupManager, "popupManager").HidePopup(this);
    engine::Destroy(&Owner());
}

void Settings::DeclareReferences(ReferenceList& list) const {
    list.Add("_closebtn", _closebtn);
    list.Add("_cheatbtn", _cheatbtn);
    list.Add("_musicbtn", _musicbtn);
    list.Add("_soundbtn", _soundbtn);
    list.Add("_vibrationbtn", _vibrationbtn);
    list.Add("_contactusbtn", _contactusbtn);
    list.Add("_privacybtn", _privacybtn);
    list.Add("_termsbtn", _termsbtn);
    list.Add("_musicOffIcon", _musicOffIcon);
    list.Add("_soundOffIcon", _soundOffIcon);
    list.Add("_vibrationOffIcon", _vibrationOffIcon);
    list.Add("_versionText", _versionText);
}

}  // namespace game
