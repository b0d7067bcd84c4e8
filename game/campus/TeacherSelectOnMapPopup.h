#pragma once
// The building-head candidates of an empty slot: three new people sharing the
// building's candidate template, in rows of the teacher picker, each with its price.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "game/campus/model/BuildingData.h"
#include "game/interface/PopupActions.h"
#include "game/interface/PopupBase.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BuildingHandler;
class MapBuildingUpgradePatch;
class MapTeacherSelectionPopup;
class TeacherSelection;

class TeacherSelectOnMapPopup : public PopupBase, public HasSceneReferences {
public:
    game::PopupType popupType = game::PopupType::TeacherSelectOnMapPopup;
    engine::Template teacherTemplate;
    engine::Button* closeBtn = nullptr;
    engine::SceneObject* container = nullptr;
    std::vector<TeacherSelection*> pool;
    engine::Text* titleText = nullptr;
    MapBuildingUpgradePatch* mapBuildingUpgradePatch = nullptr;
    MapTeacherSelectionPopup* mapTeacherSelectionPopup = nullptr;
    std::shared_ptr<BuildingData> buildingData;
    BuildingHandler* buildingHandler = nullptr;

    game::PopupType PopupType() const override { return popupType; }

    void Init(MapBuildingUpgradePatch* slot, BuildingHandler* building, MapTeacherSelectionPopup* panel);
    std::array<std::shared_ptr<TeachersData>, 3> GetNewManagerData(const game::TeachersData& thisTeacher) const;
    void Hide();
    void OnClose();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    TeacherSelection& GetFromPool();

    ButtonBindings buttons_;
};

// A picker row as a building-head candidate: the price and income of its mean's band,
// and a button that appoints it when the school has the price.
void InitForMap(TeacherSelection& row, TeacherSelectOnMapPopup* teacherSelectPopup,
                std::shared_ptr<TeachersData> teacher, MapBuildingUpgradePatch* mapBuildingUpgradePatch,
                BuildingHandler* buildingHandler, MapTeacherSelectionPopup* mapTeacherSelectionPopup);
// The price of the row's candidate.
int MapRowHireCost(const TeacherSelection& row);
// The map row's look for the stored cash: active when the school has the price.
void RefreshMapRow(TeacherSelection& row);

}  // namespace game
