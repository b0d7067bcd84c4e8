/*
 * Shows a building's heads as slots and sells further positions. Init rebuilds the slots from the
 * building's record, heads first and then open ones up to its level; UpdateUI writes the texts
 * from the same record and sets the upgrade button. The button's state is worked out again in each
 * Update, so it follows cash that changes elsewhere. Upgrading and closing both raise
 * saveBuildingData, and closing also starts the map clock again.
 */
#include "game/campus/MapTeacherSelectionPopup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapBuildingUpgradePatch.h"
#include "game/campus/MapManager.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"

namespace game {

using namespace engine;

void MapTeacherSelectionPopup::Init(game::BuildingHandler* building) {
    buildingHandler = &Require(building, "MapTeacherSelectionPopup: the building");
    buildingData = building->buildingData;
    const BuildingData& record = Require(buildingData.get(), "BuildingHandler.buildingData");
    SceneObject& slots = Require(parentContainor, "MapTeacherSelectionPopup.parentContainor");
    // Runs backwards so that the indices still to visit stay valid even if a child leaves the
    // list.
    for (std::size_t i = slots.ChildCount(); i-- > 0;) {
        SceneObject* child = slots.Child(i);
        // Destroyed at the frame's end; switched off now so it is neither drawn nor laid out.
        child->SetActive(false);
        Destroy(child);
    }
    for (const auto& head : record.buildingHead) AddSlot(head);
    // Level is the number of unlocked positions: at level 3 with one head the loop runs for i = 1
    // and 2 and adds two open slots. The cast keeps the comparison signed, so a negative level
    // adds none.
    for (std::size_t i = record.buildingHead.size(); int(i) < record.level; ++i) AddSlot(nullptr);
    UpdateUI();
}

// A null head stands for an open position. Slots go under parentContainor, the parent that Init
// empties, so no separate list of them is kept.
void MapTeacherSelectionPopup::AddSlot(std::shared_ptr<TeachersData> head) {
    if (!buildingTeachrAddTemplate) throw MissingReference("MapTeacherSelectionPopup.buildingTeachrAddTemplate");
    SceneObject* slot = Owner().GetRuntime().Instantiate(buildingTeachrAddTemplate, parentContainor);
    Require(slot->GetComponent<MapBuildingUpgradePatch>(), "the slot template's MapBuildingUpgradePatch")
        .Init(std::move(head), buildingHandler, this);
}

// Heads without figures are skipped; two heads earning 1.5 and 2 give 3.5. The sum is 0 before
// Init.
float MapTeacherSelectionPopup::TotalCahs() const {
    float sum = 0;
    if (buildingData)
        for (const auto& head : buildingData->buildingHead)
            if (head && head->subjectStatdnQnAData) sum += head->subjectStatdnQnAData->incomePerSec;
    return sum;
}

void MapTeacherSelectionPopup::UpdateUI() {
    const BuildingData& record = Require(buildingData.get(), "MapTeacherSelectionPopup.buildingData");
    Require(buildingNameTitle, "MapTeacherSelectionPopup.buildingNameTitle").SetText(record.buildingName);
    Require(buildingLevel, "MapTeacherSelectionPopup.buildingLevel").SetText("Level " + std::to_string(record.level));
    // Counts heads against facaltyCount, not the unlocked level: one head at level 2 with a count
    // of 3 reads "1/3".
    Require(listCountText, "MapTeacherSelectionPopup.listCountText")
        .SetText(std::to_string(record.buildingHead.size()) + "/" + std::to_string(record.facaltyCount));
    Require(upgradeUpCostText, "MapTeacherSelectionPopup.upgradeUpCostText")
        .SetText("+$" + Utils::FormatNumberWithSuffix(TotalCahs()));
    EnableUpgradeButton();
}

void MapTeacherSelectionPopup::EnableUpgradeButton() {
    // Update may run before Init has set a record, hence a quiet return here instead of a Require.
    if (!buildingData) return;
    const BuildingData& record = *buildingData;
    bool active = false;
    if (record.level != record.facaltyCount) {
        // The current level is the index of the next price: cost[1] pays for the step from level 1
        // to 2. A level outside the list has no price and leaves the button off.
        const bool priced = record.level >= 0 && std::size_t(record.level) < record.cost.size();
        active = priced && DBRepo::GetCash() >= record.cost[std::size_t(record.level)];
    }
    Require(upgradeBtn, "MapTeacherSelectionPopup.upgradeBtn").SetInteractable(active);
    Require(upgradeBg, "MapTeacherSelectionPopup.upgradeBg").SetSprite(active ? activeBG : inActiveBG);
}

void MapTeacherSelectionPopup::Update() { EnableUpgradeButton(); }

void MapTeacherSelectionPopup::OnClickOnUpgradeBtn() {
    BuildingData& record = Require(buildingData.get(), "MapTeacherSelectionPopup.buildingData");
    if (record.level < kLastButtonLevel) {
        const bool priced = record.level >= 0 && std::size_t(record.level) < record.cost.size();
        if (priced && DBRepo::GetCash() >= record.cost[std::size_t(record.level)])
            DBRepo::SetCash(DBRepo::GetCash() - record.cost[std::size_t(record.level)]);
        // Comes after the charge because level is the index of the price; raised first, a step
        // from level 1 would look up cost[2].
        record.level += 1;
        // Only appends, so the slots already shown stay as they are.
        AddSlot(nullptr);
    }
    UpdateUI();
    MapManager::saveBuildingData.Raise();
    tutorial_flags::userClicked = true;
}

void MapTeacherSelectionPopup::OnClickOnCloseBtn() {
    Hide();
    // Removing a head raises only saveCharacterData; this asks for the building's changed head
    // list to be saved too.
    MapManager::saveBuildingData.Raise();
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    MapManager& manager = Require(screen.mapManager, "GameplayScreenHandler.mapManager");
    if (manager.selectedBuildingHandler) manager.selectedBuildingHandler->UIUpdate();
    calendar_events::startMapTimer.Raise();
    Log::Debug("-----Closed");
}

void MapTeacherSelectionPopup::Hide() { ClosePopup(*this); }

void MapTeacherSelectionPopup::OnEnable() {
    buttons_.Bind(upgradeBtn, "MapTeacherSelectionPopup.upgradeBtn", [this] { OnClickOnUpgradeBtn(); });
    buttons_.Bind(closeBtn, "MapTeacherSelectionPopup.closeBtn", [this] { OnClickOnCloseBtn(); });
}

void MapTeacherSelectionPopup::OnDisable() { buttons_.Clear(); }

void MapTeacherSelectionPopup::DeclareReferences(ReferenceList& list) const {
    // A Template is not an object pointer, so this is passed as a sign that it is set and null
    // that it is not.
    list.Add("buildingTeachrAddTemplate", buildingTeachrAddTemplate ? this : nullptr);
    list.Add("parentContainor", parentContainor);
    list.Add("buildingNameTitle", buildingNameTitle);
    list.Add("buildingLevel", buildingLevel);
    list.Add("listCountText", listCountText);
    list.Add("upgradeUpCostText", upgradeUpCostText);
    list.Add("upgradeBtn", upgradeBtn);
    list.Add("upgradeBg", upgradeBg);
    list.Add("activeBG", activeBG.get());
    list.Add("inActiveBG", inActiveBG.get());
    list.Add("closeBtn", closeBtn);
}

}  // namespace game
