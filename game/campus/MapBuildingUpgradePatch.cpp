/*
 * Shows one head position of a building as either a filled detail panel or an add panel, and opens
 * the matching popup when its button is pressed. Init stores the head, the building and the owning
 * panel, and both click handlers pass these on together with this slot. A change of head therefore
 * needs a new Init before the slot shows it or hands on the right record.
 */
#include "game/campus/MapBuildingUpgradePatch.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/RemoveTeacherPopup.h"
#include "game/campus/TeacherSelectOnMapPopup.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/staff/model/FigureTexts.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

using namespace engine;

void MapBuildingUpgradePatch::Init(std::shared_ptr<game::TeachersData> head, BuildingHandler* building,
                                   MapTeacherSelectionPopup* panel) {
    teachersData = std::move(head);
    buildingHandler = building;
    // Read from the building once. The remove button later passes this stored pointer, so if the
    // building is given another record, the slot keeps the old one until the next Init.
    buildingData = building ? building->buildingData : nullptr;
    mapTeacherSelectionPopup = panel;
    // Both panels are set on every call and from opposite conditions, so exactly one is switched
    // on even when a slot goes from filled to empty or back.
    Require(teacherDetailPanel, "MapBuildingUpgradePatch.teacherDetailPanel").SetActive(teachersData != nullptr);
    Require(addPanel, "MapBuildingUpgradePatch.addPanel").SetActive(teachersData == nullptr);
    // An empty slot ends here, so the texts and portrait of an earlier head are left as they were,
    // and only the panel switch above reflects the change.
    if (!teachersData) return;
    const game::TeachersData& t = *teachersData;
    // A head may come without stats. Each figure below then falls back to 0 and the job title to
    // an empty text, so the pointer must be tested wherever it is used.
    const SubjectStatsNQnAData* stats = t.subjectStatdnQnAData.get();
    Require(jobTitleText, "MapBuildingUpgradePatch.jobTitleText").SetText(stats ? stats->jobTitle : "");
    Require(teacherNameText, "MapBuildingUpgradePatch.teacherNameText")
        .SetText(t.Info && t.Info->name ? *t.Info->name : "");
    Require(teacherIcon, "MapBuildingUpgradePatch.teacherIcon")
        .SetSprite(TeacherPortrait(Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"), t));
    Require(teacherAgeText, "MapBuildingUpgradePatch.teacherAgeText").SetText(std::to_string(t.Info ? t.Info->age : 0));
    Require(teacherIQText, "MapBuildingUpgradePatch.teacherIQText").SetText(ShortNumberText(stats ? stats->iQ : 0));
    Require(teacherPersonaText, "MapBuildingUpgradePatch.teacherPersonaText")
        .SetText(ShortNumberText(stats ? stats->persona : 0));
    Require(teacherSkillText, "MapBuildingUpgradePatch.teacherSkillText")
        .SetText(ShortNumberText(stats ? stats->skill : 0));
    const std::string enroll = ShortNumberText(stats ? stats->enrollPerSec : 0);
    Require(teacherPrestigeText, "MapBuildingUpgradePatch.teacherPrestigeText").SetText(enroll);
    Require(teacherEnrollText, "MapBuildingUpgradePatch.teacherEnrollText").SetText(enroll);
}

// Gives the selection popup this slot along with the building and the panel. The tutorial flag is
// set last, once the popup is open and initialised; removing a head leaves that flag alone.
void MapBuildingUpgradePatch::OnClickAddBtn() {
    auto* popup = dynamic_cast<TeacherSelectOnMapPopup*>(
        Require(Finder::popupManager, "Finder.popupManager").ShowPopup(PopupType::TeacherSelectOnMapPopup, true));
    Require(popup, "the TeacherSelectOnMapPopup template").Init(this, buildingHandler, mapTeacherSelectionPopup);
    tutorial_flags::userClicked = true;
}

// Unlike the add button, this also passes the stored building record, and the popup finds the head
// through this slot's own teachersData.
void MapBuildingUpgradePatch::OnClickRemoveBtn() {
    auto* popup = dynamic_cast<RemoveTeacherPopup*>(
        Require(Finder::popupManager, "Finder.popupManager").ShowPopup(PopupType::removeTeacherPopup, true));
    Require(popup, "the RemoveTeacherPopup template").Init(this, buildingData, mapTeacherSelectionPopup, buildingHandler);
}

// Pairs with the Clear in OnDisable, so that enabling the slot again does not add a second set of
// handlers.
void MapBuildingUpgradePatch::OnEnable() {
    buttons_.Bind(addButton, "MapBuildingUpgradePatch.addButton", [this] { OnClickAddBtn(); });
    buttons_.Bind(removeButton, "MapBuildingUpgradePatch.removeButton", [this] { OnClickRemoveBtn(); });
}

void MapBuildingUpgradePatch::OnDisable() { buttons_.Clear(); }

void MapBuildingUpgradePatch::DeclareReferences(ReferenceList& list) const {
    list.Add("teacherDetailPanel", teacherDetailPanel);
    list.Add("jobTitleText", jobTitleText);
    list.Add("teacherNameText", teacherNameText);
    list.Add("teacherIcon", teacherIcon);
    list.Add("teacherAgeText", teacherAgeText);
    list.Add("teacherIQText", teacherIQText);
    list.Add("teacherPersonaText", teacherPersonaText);
    list.Add("teacherSkillText", teacherSkillText);
    list.Add("teacherPrestigeText", teacherPrestigeText);
    list.Add("teacherEnrollText", teacherEnrollText);
    list.Add("removeButton", removeButton);
    list.Add("addPanel", addPanel);
    list.Add("addButton", addButton);
}

}  // namespace game
