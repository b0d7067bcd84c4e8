/*
 * Records the player's consent and closes when the okay button is pressed; the other two buttons
 * open the privacy and terms pages and leave the popup open.
 */
#include "game/interface/Consent.h"

#include "engine/core/Runtime.h"
#include "game/interface/Constants.h"
#include "game/interface/PopupActions.h"
#include "game/persistence/DBRepo.h"

namespace game {

void Consent::OnEnable() {
    bindings_.Bind(_okaybtn, "_okaybtn", [this] { Accept(); });
    bindings_.Bind(_privacybtn, "_privacybtn", [] { OpenPage(Constants::PRIVACY_URL); });
    bindings_.Bind(_termsbtn, "_termsbtn", [] { OpenPage(Constants::TERMS_URL); });
}

void Consent::Accept() {
    // Consent is stored before Hide, which ends in the destruction of this popup's object.
    DBRepo::SetPlayerConsent(true);
    PlayButtonClick();
    Hide();
}

void Consent::Hide() { ClosePopup(*this); }

void Consent::DeclareReferences(ReferenceList& list) const {
    list.Add("_okaybtn", _okaybtn);
    list.Add("_privacybtn", _privacybtn);
    list.Add("_termsbtn", _termsbtn);
}

}  // namespace game
