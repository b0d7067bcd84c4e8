/*
 * Runs the settings popup: switches for music, sound and vibration, a contact message, two web
 * pages and a way into the cheat scene. Each switch flips a flag in PrefsData, and the off icons
 * are then redrawn from those flags, so the popup holds no copy of them. Buttons are bound in
 * OnEnable; Start draws the icons and the version.
 */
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
        PlayButtonClick();
    });
    bindings_.Bind(_cheatbtn, "_cheatbtn", [this] { EnterCheatScene(); });
    bindings_.Bind(_musicbtn, "_musicbtn",
                   [this] { Toggle(PrefsData::MUSIC_ENABLED, &SoundManager::musicAudioSource); });
    bindings_.Bind(_soundbtn, "_soundbtn",
                   [this] { Toggle(PrefsData::SOUND_ENABLED, &SoundManager::sfxAudioSource); });
    // Vibration has no audio source to mute, so only the flag and the icon change.
    bindings_.Bind(_vibrationbtn, "_vibrationbtn",
                   [this] { Toggle(PrefsData::VIBRATION_ENABLED, nullptr); });
    bindings_.Bind(_contactusbtn, "_contactusbtn", [this] { ShowContact(); });
    bindings_.Bind(_privacybtn, "_privacybtn", [] { OpenPage(Constants::PRIVACY_URL); });
    bindings_.Bind(_termsbtn, "_termsbtn", [] { OpenPage(Constants::TERMS_URL); });
}

void Settings::Start() {
    ShowOffIcons();
    Require(_versionText, "_versionText").SetText(engine::Services::App().Version());
}

// An icon is shown while its setting is off, hence the negation.
void Settings::ShowOffIcons() {
    Require(_musicOffIcon, "_musicOffIcon").Owner().SetActive(!PrefsData::MUSIC_ENABLED.Get());
    Require(_soundOffIcon, "_soundOffIcon").Owner().SetActive(!PrefsData::SOUND_ENABLED.Get());
    Require(_vibrationOffIcon, "_vibrationOffIcon")
        .Owner()
        .SetActive(!PrefsData::VIBRATION_ENABLED.Get());
}

// `source` names which of the sound manager's audio sources to mute, or is null for none. With
// music on, a press stores false, shows the off icon and mutes the music source; the next press
// reverses all three.
void Settings::Toggle(const FlagPref& setting, engine::AudioSource* const SoundManager::*source) {
    const bool on = !setting.Get();
    setting.Set(on);
    ShowOffIcons();
    if (source) {
        SoundManager& sound = Require(Finder::soundManager, "soundManager");
        Require(sound.*source, "audio source").SetMute(!on);
    }
    // After the mute: switching sound off is itself silent.
    PlayButtonClick();
}

void Settings::ShowContact() {
    PopupBase* popup =
        Require(Finder::popupManager, "popupManager").ShowPopup(PopupType::message, true);
    // The popup returned may be the alert on the same object, so the plain message is looked up
    // there; if there is none, only the click plays.
    if (auto* message = popup ? popup->Owner().GetComponent<Message>() : nullptr)
        message->Init("CONTACT US", Constants::SUPPORT_TEXT);
    PlayButtonClick();
}

void Settings::EnterCheatScene() {
    engine::Runtime& runtime = Owner().GetRuntime();
    if (runtime.HasScene(kCheatSceneName)) {
        // Being static, it would carry over into the next scene if not cleared here.
        StateManager::curruntState = nullptr;
        runtime.LoadScene(kCheatSceneName);
    }
    PlayButtonClick();
}

void Settings::Hide() { ClosePopup(*this); }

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
