/*
 * Fills the picker's list with teachers who are free to head a section. Init frees all pooled
 * rows, walks the roster and gives each candidate a row from TakeRow, which reuses an inactive row
 * or instantiates another. A row's active switch is thus also its free mark, and the pool only
 * grows.
 */
#include "game/sections/TeacherSelectPopup.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/persistence/DBRepo.h"
#include "game/sections/TeacherSelection.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"

namespace game {

std::string TeacherSelectPopup::RowName(std::size_t place) { return "TeacherSelection" + std::to_string(place); }

void TeacherSelectPopup::Init(SectionHead* sectionHead, SectionHeadType sectionHeadType, Teacher /*teacherFilter*/) {
    // Must come before the first TakeRow: a row still active from the last opening would count as
    // taken and keep showing its old candidate.
    for (TeacherSelection* row : pool)
        if (row) row->Owner().SetActive(false);
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    const TeacherManager& roster = Require(screen.teacherManager, "GameplayScreenHandler.teacherManager");
    for (const auto& record : roster.InGameTeachers()) {
        if (!record || record->sectionHead != SectionHeadType::none) continue;
        // Only a record with stats can be recognised as the principal; one without them stays in
        // the list.
        if (record->subjectStatdnQnAData && record->subjectStatdnQnAData->teacher == Teacher::principal) continue;
        TakeRow().Init(this, record, sectionHead, sectionHeadType);
    }
}

TeacherSelection& TeacherSelectPopup::TakeRow() {
    for (TeacherSelection* row : pool)
        if (row && !row->Owner().ActiveSelf()) {
            row->Owner().SetActive(true);
            return *row;
        }
    engine::SceneObject* made = Owner().GetRuntime().Instantiate(teacherTemplate, &Require(container, "container"));
    TeacherSelection* row = made ? made->GetComponentInChildren<TeacherSelection>(true) : nullptr;
    Require(row, "teacherTemplate's TeacherSelection");
    row->Owner().SetActive(true);
    // Added before naming because places count from 1: with four rows in the pool, the new one
    // makes the size 5 and is named TeacherSelection5.
    pool.push_back(row);
    // Named by its place in the list, as the rows placed on the scene are.
    made->SetName(RowName(pool.size()));
    return *row;
}

void TeacherSelectPopup::OnClose() {
    if (DBRepo::CanInterectButton()) Owner().SetActive(false);
}

// Closes without the button check in OnClose, so a completed choice hides the picker even while
// the buttons are held.
void TeacherSelectPopup::OnCloseFormSectionHeadSelection() { Owner().SetActive(false); }

void TeacherSelectPopup::OnEnable() {
    closeConnection_ = Require(closeBtn, "closeBtn").onClick.Connect([this] { OnClose(); });
}

void TeacherSelectPopup::OnDisable() { closeConnection_.Reset(); }

void TeacherSelectPopup::DeclareReferences(ReferenceList& list) const {
    list.Add("teacherTemplate", teacherTemplate ? &teacherTemplate : nullptr);
    list.Add("closeBtn", closeBtn);
    list.Add("container", container);
}

}  // namespace game
