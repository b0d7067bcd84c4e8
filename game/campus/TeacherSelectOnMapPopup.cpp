/*
 * Offers three new candidates for a building's head position and appoints the one picked. Init
 * finds the template head for the building's type, makes candidates from its figures and fills a
 * pooled row for each through InitForMap, which sets the price, the income and the select handler.
 * Picking a row runs Appoint, which links head and building, rebuilds the head panel, asks for a
 * save, closes this popup and settles the price. Update refreshes the rows in use, so their
 * buttons follow the school's cash.
 */
#include "game/campus/TeacherSelectOnMapPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/campus/MapTeacherSelectionPopup.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/content/CharacterListAssets.h"
#include "game/persistence/DBRepo.h"
#include "game/sections/SectionHeadRating.h"
#include "game/sections/TeacherSelection.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/Utils.h"
#include "game/staff/model/FigureTexts.h"

namespace game {

using namespace engine;

namespace {

// Goes through Finder at each call, so no pointer to the manager is kept here that could outlive
// the gameplay screen.
MapManager& Manager() {
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    return Require(screen.mapManager, "GameplayScreenHandler.mapManager");
}

void Appoint(TeacherSelection& row, TeacherSelectOnMapPopup* candidates, BuildingHandler* building,
             MapTeacherSelectionPopup* panel) {
    const int price = MapRowHireCost(row);
    // Cash is tested again at the click, since it may have changed after the row was last
    // refreshed. Too little leaves everything as it was, with the popup still open.
    if (DBRepo::GetCash() < price) return;
    TeachersData& head = Require(row.teacher.get(), "TeacherSelection.teacher");
    BuildingHandler& b = Require(building, "the map row's building");
    BuildingData& record = Require(b.buildingData.get(), "BuildingHandler.buildingData");
    // The head carries the building's type and the record carries the head. Both are set before
    // the panel's Init, which makes a slot per entry in buildingHead and would otherwise show the
    // position as open.
    head.buildingHead = record.buildingType;
    record.buildingHead.push_back(row.teacher);
    Require(panel, "the map row's head panel").Init(&b);
    b.UIUpdate();
    MapManager::saveBuildingData.Raise();
    Require(candidates, "the map row's candidate popup").Hide();
    // A head the school could not pay a month's salary for comes free.
    const float salary = head.subjectStatdnQnAData ? head.subjectStatdnQnAData->salaryPerMonth : 0;
    // The salary only decides and is not deducted here. With 500 in cash and a price of 200, a
    // salary of 450 leaves 50 and the price is taken; a salary of 500 leaves 0 and the cash stays
    // at 500.
    if (DBRepo::GetCash() - salary > 0) DBRepo::SetCash(DBRepo::GetCash() - price);
    tutorial_flags::userClicked = true;
}

}  // namespace

// The price goes by the band of the row's mean value, not by the mean itself.
int MapRowHireCost(const TeacherSelection& row) { return Manager().GetHireCost(MeanBand(row.meanValue)); }

void RefreshMapRow(TeacherSelection& row) {
    // Cash equal to the price is enough, the same test that Appoint makes, so the button looks
    // active just when a click would be accepted.
    const bool affordable = DBRepo::GetCash() >= MapRowHireCost(row);
    Require(row.btnImag, "TeacherSelection.btnImag").SetSprite(affordable ? row.activeBtn : row.inActiveBtn);
    if (auto* outline = Require(row.hireCash, "TeacherSelection.hireCash").Owner().GetComponent<Outline>())
        outline->SetEffectColor(affordable ? row.activeColor : row.inActiveColor);
}

void InitForMap(TeacherSelection& row, TeacherSelectOnMapPopup* teacherSelectPopup,
                std::shared_ptr<TeachersData> teacher, MapBuildingUpgradePatch* /*mapBuildingUpgradePatch*/,
                BuildingHandler* buildingHandler, MapTeacherSelectionPopup* mapTeacherSelectionPopup) {
    // Update passes over rows marked as section heads, so the flag must be off for this row to be
    // refreshed.
    row.isSectionHead = false;
    // The teacher is moved into the row here, so the lines below go through row.teacher. The band
    // is read only once the new candidate is in place.
    row.ShowCandidate(std::move(teacher));
    const int band = MeanBand(row.meanValue);
    Text& price = Require(row.hireCash, "TeacherSelection.hireCash");
    price.Owner().SetActive(true);
    price.SetText("$" + Utils::FormatNumberWithSuffix(Manager().GetHireCost(band)));
    const float income = float(Manager().GetEarningPerCost(band));
    // This is the figure that the head panel adds up in TotalCahs.
    if (row.teacher->subjectStatdnQnAData) row.teacher->subjectStatdnQnAData->incomePerSec = income;
    Require(row.teacherEarningText, "TeacherSelection.teacherEarningText")
        .SetText(std::string("Earnings: ") + (income >= 0 ? "<color=#41BE34>$" : "<color=#FF0000>$") +
                 ShortNumberText(income) + "/s</color>");
    RefreshMapRow(row);
    // The handler captures the row and not its teacher, so a reused row appoints whoever it shows
    // at the click.
    TeacherSelection* self = &row;
    row.SetOnSelect([self, teacherSelectPopup, buildingHandler, mapTeacherSelectionPopup] {
        Appoint(*self, teacherSelectPopup, buildingHandler, mapTeacherSelectionPopup);
    });
}

void TeacherSelectOnMapPopup::Init(MapBuildingUpgradePatch* slot, BuildingHandler* building,
                                   MapTeacherSelectionPopup* panel) {
    mapBuildingUpgradePatch = slot;
    buildingHandler = &Require(building, "TeacherSelectOnMapPopup: the building");
    buildingData = building->buildingData;
    mapTeacherSelectionPopup = panel;
    // Switching a row off is what returns it to the pool; GetFromPool hands out inactive rows
    // first.
    for (TeacherSelection* row : pool)
        if (row) row->Owner().SetActive(false);
    const BuildingData& record = Require(buildingData.get(), "BuildingHandler.buildingData");
    std::shared_ptr<TeachersData> candidateTemplate;
    // The first entry with the building's type wins, so the list's order decides between several.
    for (const auto& t : Manager().BuildingManager())
        if (t && t->buildingHead == record.buildingType) {
            candidateTemplate = t;
            break;
        }
    const TeachersData& found = Require(candidateTemplate.get(), ("a building-head template for " + record.buildingName).c_str());
    auto& avatars = Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset");
    for (auto& candidate : GetNewManagerData(found)) {
        // A candidate without Info counts as not female and gets a male avatar.
        const bool female = candidate->Info && candidate->Info->gender == Gender::Female;
        const bool principal =
            candidate->subjectStatdnQnAData && candidate->subjectStatdnQnAData->teacher == Teacher::principal;
        // Principals have one fixed avatar per gender; the others are drawn at random.
        AvatarRef avatar = principal ? (female ? avatars.principaFemaleAvater : avatars.principaMaleAvater)
                                     : (female ? avatars.GetAvatarRandomFemaleAvatar() : avatars.GetAvatarRandomMaleAvatar());
        candidate->avatarID = avatar ? avatar->avatarId : 0;
        InitForMap(GetFromPool(), this, candidate, slot, building, panel);
    }
    Require(titleText, "TeacherSelectOnMapPopup.titleText").SetText(record.builderTitle);
}

// The template is only read. Each candidate is a new object with its own name and gender, so
// appointing one sets buildingHead on the new object and leaves the template as it was.
std::array<std::shared_ptr<TeachersData>, 3> TeacherSelectOnMapPopup::GetNewManagerData(
    const game::TeachersData& thisTeacher) const {
    const auto& names = Require(Finder::characterListAsset, "Finder.characterListAsset");
    std::array<std::shared_ptr<TeachersData>, 3> candidates;
    for (auto& c : candidates) {
        c = std::make_shared<TeachersData>();
        c->Info = names.GetRandomAnyGenderName();
        c->avatarID = 0;
        // Shared by the three and the template: the income the rows write lands in all.
        c->subjectStatdnQnAData = thisTeacher.subjectStatdnQnAData;
    }
    return candidates;
}

// Builds a row only when no pooled one is inactive. Init frees all the rows and then takes three,
// so the pool stops growing once it holds three.
TeacherSelection& TeacherSelectOnMapPopup::GetFromPool() {
    for (TeacherSelection* row : pool)
        if (row && !row->Owner().ActiveSelf()) {
            row->Owner().SetActive(true);
            return *row;
        }
    if (!teacherTemplate) throw MissingReference("TeacherSelectOnMapPopup.teacherTemplate");
    SceneObject* object = Owner().GetRuntime().Instantiate(teacherTemplate, container);
    auto& row = Require(object->GetComponent<TeacherSelection>(), "the row template's TeacherSelection");
    pool.push_back(&row);
    return row;
}

void TeacherSelectOnMapPopup::Update() {
    // Inactive rows and rows without a teacher show no candidate to price, so they are passed
    // over.
    for (TeacherSelection* row : pool)
        if (row && row->Owner().ActiveSelf() && !row->isSectionHead && row->teacher) RefreshMapRow(*row);
}

void TeacherSelectOnMapPopup::Hide() { ClosePopup(*this); }

void TeacherSelectOnMapPopup::OnClose() { Hide(); }

void TeacherSelectOnMapPopup::OnEnable() {
    buttons_.Bind(closeBtn, "TeacherSelectOnMapPopup.closeBtn", [this] { OnClose(); });
}

void TeacherSelectOnMapPopup::OnDisable() { buttons_.Clear(); }

void TeacherSelectOnMapPopup::DeclareReferences(ReferenceList& list) const {
    // The template has no object pointer to list, so this stands for "set" and null for "not set".
    list.Add("teacherTemplate", teacherTemplate ? this : nullptr);
    list.Add("closeBtn", closeBtn);
    list.Add("container", container);
    list.Add("titleText", titleText);
}

}  // namespace game
