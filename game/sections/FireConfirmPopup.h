#pragma once
// The confirmation before a section head is removed: a plain panel of the section-head
// area, switched on by a slot's remove button.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class SectionHead;
struct TeachersData;

class FireConfirmPopup : public engine::Behaviour, public HasSceneReferences {
public:
    SectionHead* sectionHead = nullptr;  // the slot being emptied
    // Set on the scene.
    engine::Button* confirmBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Text* confirmText = nullptr;

    void Init(SectionHead* slot, const std::shared_ptr<TeachersData>& teachersData);
    // The head goes back to the staff, the roster is saved and the slot redrawn.
    void OnClickConfrim();
    void OnClickClose();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection confirmConnection_;
    engine::Connection closeConnection_;
};

}  // namespace game
