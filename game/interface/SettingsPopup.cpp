#include "game/interface/SettingsPopup.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

void ShowSprite(engine::Button* button, const engine::SpriteRef& sprite) {
    auto* image = button ? button->Owner().GetComponent<engine::Image>() : nullptr;
    if (image) image->SetSprite(sprite);
}

bool IsOpen(const PopupBase* popup) {
    const auto& open = Require(Finder::popupManager, "popupManager").popupsOpened;
    return std::any_of(open.begin(), open.end(),
                       [popup](const engine::Weak<PopupBase>& p) { return p.Get() == popup; });
}

}  // namespace

void SettingsPopup::OnEnable() {
    bindings_.Bind(soundButton, "soundButton", [this] { ToggleSoundOnAndOFF(); });
    bindings_.Bind(vibrateButton, "vibrateButton", [this] { ToggleVibrationOnAndOff(); });
    bindings_.Bind(contactUsButton, "contactUsButton", [this] { ToggleContactPanel(true); });
    bindings_.Bind(contactCloseButton, "contactCloseButton", [this] { ToggleContactPanel(false); });
    bindings_.Bind(policyButton, "policyButton", [] { OpenPage(PRIVACY_URL); });
    bindings_.Bind(termsButton, "termsButton", [] { OpenPage(TERMS_URL); });
    bindings_.Bind(closeButton, "closeButton", [this] { Close(); });
    // Both calendars hold while the settings are open, whatever area is shown.
    calendar_events::pauseDateTimer.Raise();
    calendar_events::pauseMapTimer.Raise();
}

void SettingsPopup::Start() { ShowSwitches(); }

void SettingsPopup::ShowSwitches() {
    ShowSprite(soundButton, PrefsData::SOUND_ENABLED.Get() ? soundOnSprite : soundOffSprite);
    ShowSprite(vibrateButton, PrefsData::VIBRATION_ENABLED.Get() ? vibrateOnSprite : vibrateOffSprite);
}

void SettingsPopup::ToggleSoundOnAndOFF() {
    const bool on = !PrefsData::SOUND_ENABLED.Get();
    PrefsData::SOUND_ENABLED.Set(on);
    ShowSwitches();
    // In this form the one switch governs the music. Switched on, it also gives back the
    // effects that a start with sound off muted.
    SoundManager& sound = Require(Finder::soundManager, "soundManager");
    Require(sound.musicAudioSource, "musicAudioSource").SetMute(!on);
    if (on) Require(sound.sfxAudioSource, "sfxAudioSource").SetMute(false);
}

void SettingsPopup::ToggleVibrationOnAndOff() {
    PrefsData::VIBRATION_ENABLED.Set(!PrefsData::VIBRATION_ENABLED.Get());
    ShowSwitches();
}

void SettingsPopup::ToggleContactPanel(bool flag) {
    Require(ContactUsPanel, "ContactUsPanel").SetActive(flag);
}

void SettingsPopup::Close() {
    RestartShownCalendarIfLast();
    ClosePopup(*this);
}

void SettingsPopup::OnDisable() {
    bindings_.Clear();
    // Taken away while still the only popup open (not closed by its button): the
    // calendar goes on. After a close the popup is off the list and this does nothing,
    // so another popup still open keeps the calendar held.
    if (PopupManager::PupupCount == 1 && Finder::popupManager && IsOpen(this))
        calendar_events::startDateTimer.Raise();
}

void SettingsPopup::DeclareReferences(ReferenceList& list) const {
    list.Add("ContactUsPanel", ContactUsPanel);
    list.Add("soundButton", soundButton);
    list.Add("vibrateButton", vibrateButton);
    list.Add("contactUsButton", contactUsButton);
    list.Add("policyButton", policyButton);
    list.Add("termsButton", termsButton);
    list.Add("closeButton", closeButton);
    list.Add("contactCloseButton", contactCloseButton);
    list.Add("soundOnSprite", soundOnSprite.get());
    list.Add("soundOffSprite", soundOffSprite.get());
    list.Add("vibrateOnSprite", vibrateOnSprite.get());
    list.Add("vibrateOffSprite", vibrateOffSprite.get());
}

}  // namespace game
