#pragma once
// The section-head picker: a plain panel of the section-head area with a scrolling list
// of every teacher who heads no section (the principal excepted). Its rows are pooled:
// each opening switches them all off and takes back as many as it needs, making new ones
// only when the pool runs out.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "game/content/TeacherKind.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/model/TeachersData.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class SectionHead;
class TeacherSelection;

class TeacherSelectPopup : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the scene.
    engine::Template teacherTemplate;  // a row (TeacherSelection)
    engine::Button* closeBtn = nullptr;
    engine::SceneObject* container = nullptr;  // the list's content, parent of the rows
    std::vector<TeacherSelection*> pool;       // the rows placed on the scene, then grown

    // Lists the candidates for a slot. The slot's teacher kind does not narrow the list:
    // any teacher may head any section.
    void Init(SectionHead* sectionHead, SectionHeadType sectionHeadType, Teacher teacherFilter);
    // The close button; does nothing while the tutorial holds the buttons.
    void OnClose();
    void OnCloseFormSectionHeadSelection();
    // The object name of the row at a place of the pool, counted from 1.
    static std::string RowName(std::size_t place);

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TeacherSelection& TakeRow();

    engine::Connection closeConnection_;
};

}  // namespace game
