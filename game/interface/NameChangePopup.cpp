/*
 * Edits the stored school name in a popup. Init fills the field, Confirm writes it back and
 * announces the change, and Cancel leaves the name as it was. Both restart the date timer if this
 * is the last popup, then close.
 */
#include "game/interface/NameChangePopup.h"

#include "engine/core/Runtime.h"
#include "engine/ui/InputField.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/BottomBarEvents.h"
#include "game/shell/Require.h"

namespace game {

void NameChangePopup::OnEnable() {
    bindings_.Bind(confirmBtn, "confirmBtn", [this] { Confirm(); });
    bindings_.Bind(closeBtn, "closeBtn", [this] { Cancel(); });
}

void NameChangePopup::Init() {
    Require(inputField, "inputField").SetText(DBRepo::GetSchoolName());
}

void NameChangePopup::Confirm() {
    // Stored as typed: no trimming; an empty name is the bar's to replace.
    DBRepo::SetSchoolName(Require(inputField, "inputField").GetText());
    // Raised after the store, so a listener that reads the name from DBRepo gets the new one.
    bottom_bar_events::updateScoolName.Raise();
    // Tested before Hide: with this popup alone the count is 1 here and 0 afterwards.
    if (PopupManager::PupupCount == 1) calendar_events::startDateTimer.Raise();
    Hide();
}

void NameChangePopup::Cancel() {
    if (PopupManager::PupupCount == 1) calendar_events::startDateTimer.Raise();
    Hide();
}

void NameChangePopup::Hide() { ClosePopup(*this); }

void NameChangePopup::DeclareReferences(ReferenceList& list) const {
    list.Add("closeBtn", closeBtn);
    list.Add("confirmBtn", confirmBtn);
    list.Add("inputField", inputField);
}

}  // namespace game
