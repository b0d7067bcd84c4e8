/*
 * Redraws all section-head slots in one pass and gives them access to the two popups they share.
 */
#include "game/sections/SectionHeadManager.h"

#include "game/sections/SectionHead.h"
#include "game/shell/Require.h"

namespace game {

void SectionHeadManager::Init() {
    for (SectionHead* slot : sectionHeads) Require(slot, "SectionHeadManager.sectionHeads").Init();
}

void SectionHeadManager::DeclareReferences(ReferenceList& list) const {
    list.Add("firePopup", firePopup);
    list.Add("teacherSelectPopup", teacherSelectPopup);
    for (const SectionHead* slot : sectionHeads) list.Add("sectionHeads", slot);
    // An empty slot list still adds one null entry, so the name is present in the reference list.
    if (sectionHeads.empty()) list.Add("sectionHeads", nullptr);
}

}  // namespace game
