#pragma once
// One head position of a building's head panel: the head with its portrait, stats and
// remove button, or, empty, an add button that opens the candidates.
#include <memory>

#include "engine/core/Component.h"
#include "game/campus/model/BuildingData.h"
#include "game/interface/PopupActions.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BuildingHandler;
class MapTeacherSelectionPopup;

class MapBuildingUpgradePatch : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the template.
    engine::SceneObject* teacherDetailPanel = nullptr;
    engine::Text* jobTitleText = nullptr;
    engine::Text* teacherNameText = nullptr;
    engine::Image* teacherIcon = nullptr;
    engine::Text* teacherAgeText = nullptr;
    engine::Text* teacherIQText = nullptr;
    engine::Text* teacherPersonaText = nullptr;
    engine::Text* teacherSkillText = nullptr;
    engine::Text* teacherPrestigeText = nullptr;
    engine::Text* teacherEnrollText = nullptr;
    engine::Button* removeButton = nullptr;
    engine::SceneObject* addPanel = nullptr;
    engine::Button* addButton = nullptr;

    std::shared_ptr<game::TeachersData> teachersData;
    std::shared_ptr<BuildingData> buildingData;
    BuildingHandler* buildingHandler = nullptr;
    MapTeacherSelectionPopup* mapTeacherSelectionPopup = nullptr;

    const std::shared_ptr<game::TeachersData>& TeachersData() const { return teachersData; }

    // No head makes an empty slot.
    void Init(std::shared_ptr<game::TeachersData> head, BuildingHandler* building, MapTeacherSelectionPopup* panel);
    void OnClickAddBtn();
    void OnClickRemoveBtn();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBindings buttons_;
};

}  // namespace game
