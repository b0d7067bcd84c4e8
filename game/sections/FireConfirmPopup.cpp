/*
 * Asks for confirmation before a section head loses the post, then carries the removal out. A slot
 * activates the panel and calls Init with itself, and that slot pointer is the state the confirm
 * click works on. Confirming clears the post on the teacher's record, raises the save event,
 * redraws the slot and hides the panel; closing only hides it.
 */
#include "game/sections/FireConfirmPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/sections/SectionHead.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"

namespace game {

void FireConfirmPopup::Init(SectionHead* slot, const std::shared_ptr<TeachersData>& /*teachersData*/) {
    sectionHead = slot;
    Require(confirmText, "confirmText").SetText("Are you sure you want to remove the teacher from the section head?");
}

void FireConfirmPopup::OnClickConfrim() {
    SectionHead& slot = Require(sectionHead, "FireConfirmPopup.sectionHead");
    // The teacher stays on the staff; its last values no longer count.
    if (slot.TeachersData()) slot.TeachersData()->sectionHead = SectionHeadType::none;
    // Raised after the post is cleared, so that a save made on this event sees the teacher without
    // it. The slot is redrawn last because its Init looks the head up in the roster again.
    TeacherManager::saveCharacterData.Raise();
    slot.Init();
    Owner().SetActive(false);
}

void FireConfirmPopup::OnClickClose() { Owner().SetActive(false); }

void FireConfirmPopup::OnEnable() {
    confirmConnection_ = Require(confirmBtn, "confirmBtn").onClick.Connect([this] { OnClickConfrim(); });
    closeConnection_ = Require(closeBtn, "closeBtn").onClick.Connect([this] { OnClickClose(); });
}

void FireConfirmPopup::OnDisable() {
    confirmConnection_.Reset();
    closeConnection_.Reset();
}

void FireConfirmPopup::DeclareReferences(ReferenceList& list) const {
    list.Add("confirmBtn", confirmBtn);
    list.Add("closeBtn", closeBtn);
    list.Add("confirmText", confirmText);
}

}  // namespace game
