/*
 * Asks before a head is taken off a building and carries it out on confirmation. Init stores the
 * slot, record, panel and building to act on, so it has to run before the confirm button is
 * pressed. Confirming turns the slot into an open one, asks for a save and closes; cancelling only
 * closes.
 */
#include "game/campus/RemoveTeacherPopup.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/campus/MapBuildingUpgradePatch.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"

namespace game {

void RemoveTeacherPopup::Init(MapBuildingUpgradePatch* slot, std::shared_ptr<BuildingData> record,
                              MapTeacherSelectionPopup* panel, BuildingHandler* building) {
    mapBuildingUpgradePatch = slot;
    buildingData = std::move(record);
    mapTeacherSelectionPopup = panel;
    buildingHandler = building;
    if (confirmText) confirmText->SetText("Are you sure you want to remove this head from the building?");
}

void RemoveTeacherPopup::OnClickConfrim() {
    MapBuildingUpgradePatch& slot = Require(mapBuildingUpgradePatch, "RemoveTeacherPopup.mapBuildingUpgradePatch");
    BuildingData& record = Require(buildingData.get(), "RemoveTeacherPopup.buildingData");
    // The link is kept on both sides, so the head's building type and the record's entry are
    // cleared together. A slot without a head skips this.
    if (auto head = slot.teachersData) {
        head->buildingHead = BuildingType::none;
        std::erase(record.buildingHead, head);
    }
    // The slot is reused, not destroyed: the building's level is unchanged, so the position stays
    // unlocked.
    slot.Init(nullptr, buildingHandler, mapTeacherSelectionPopup);
    TeacherManager::saveCharacterData.Raise();
    Hide();
}

void RemoveTeacherPopup::OnClickClose() { Hide(); }

void RemoveTeacherPopup::Hide() { ClosePopup(*this); }

void RemoveTeacherPopup::OnEnable() {
    buttons_.Bind(confirmBtn, "RemoveTeacherPopup.confirmBtn", [this] { OnClickConfrim(); });
    buttons_.Bind(closeBtn, "RemoveTeacherPopup.closeBtn", [this] { OnClickClose(); });
}

void RemoveTeacherPopup::OnDisable() { buttons_.Clear(); }

void RemoveTeacherPopup::DeclareReferences(ReferenceList& list) const {
    list.Add("confirmBtn", confirmBtn);
    list.Add("closeBtn", closeBtn);
    list.Add("confirmText", confirmText);
}

}  // namespace game
