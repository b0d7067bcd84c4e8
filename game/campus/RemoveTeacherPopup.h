/*
 * Keeps what Init hands over, a slot, its building's record, the panel and the building, until the
 * player confirms or cancels.
 */
#pragma once
// The confirmation before a building head is removed. Nothing is refunded.
#include <memory>

#include "engine/core/Component.h"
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

class RemoveTeacherPopup : public PopupBase, public HasSceneReferences {
public:
    game::PopupType popupType = game::PopupType::removeTeacherPopup;
    engine::Button* confirmBtn = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Text* confirmText = nullptr;
    MapBuildingUpgradePatch* mapBuildingUpgradePatch = nullptr;
    // Shared, unlike the raw pointers around it: the record lives at least as long as this popup
    // holds it, while the others must outlive the popup's use of them.
    std::shared_ptr<BuildingData> buildingData;
    MapTeacherSelectionPopup* mapTeacherSelectionPopup = nullptr;
    BuildingHandler* buildingHandler = nullptr;

    game::PopupType PopupType() const override { return popupType; }

    void Init(MapBuildingUpgradePatch* slot, std::shared_ptr<BuildingData> record, MapTeacherSelectionPopup* panel,
              BuildingHandler* building);
    void OnClickConfrim();
    void OnClickClose();
    void Hide();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Bound in OnEnable and cleared in OnDisable, because the handlers capture this popup.
    ButtonBindings buttons_;
};

}  // namespace game
