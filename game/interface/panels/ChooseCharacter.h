#pragma once
// One candidate's card on the first-start choice: portrait and age.
#include <memory>

#include "engine/core/Component.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/model/TeachersData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ChooseCharacter : public engine::Behaviour, public HasSceneReferences {
public:
    std::shared_ptr<game::TeachersData> teachersData;
    engine::Text* ageText = nullptr;  // set on the template
    engine::Image* icon = nullptr;    // set on the template

    const std::shared_ptr<game::TeachersData>& TeachersData() const { return teachersData; }
    void Init(std::shared_ptr<game::TeachersData> record);

    void DeclareReferences(ReferenceList& list) const override;
};

}  // namespace game
