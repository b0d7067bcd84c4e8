#pragma once
// The section-head area: one slot per school section, the removal confirmation and the
// picker. Init redraws every slot; the bottom bar's section tab calls it on each opening.
#include <vector>

#include "engine/core/Component.h"
#include "game/shell/SceneReferences.h"

namespace game {

class SectionHead;
class FireConfirmPopup;
class TeacherSelectPopup;

class SectionHeadManager : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the scene, the slots in display order.
    std::vector<SectionHead*> sectionHeads;
    FireConfirmPopup* firePopup = nullptr;
    game::TeacherSelectPopup* teacherSelectPopup = nullptr;

    FireConfirmPopup* FirePopup() const { return firePopup; }
    game::TeacherSelectPopup* TeacherSelectPopup() const { return teacherSelectPopup; }

    void Init();

    void DeclareReferences(ReferenceList& list) const override;
};

}  // namespace game
