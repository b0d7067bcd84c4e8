#pragma once
// A bought building's head panel: one slot per unlocked head position (a head with its
// remove button, or an add button), the head count, the heads' earnings and the
// upgrade button that buys one more position.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Sprite.h"
#include "game/campus/model/BuildingData.h"
#include "game/interface/PopupActions.h"
#include "game/interface/PopupBase.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BuildingHandler;

class MapTeacherSelectionPopup : public PopupBase, public HasSceneReferences {
public:
    game::PopupType popupType = game::PopupType::MapTeacherSelectionPopup;
    engine::Template buildingTeachrAddTemplate;
    engine::SceneObject* parentContainor = nullptr;
    engine::Text* buildingNameTitle = nullptr;
    engine::Text* buildingLevel = nullptr;
    engine::Text* listCountText = nullptr;
    engine::Text* upgradeUpCostText = nullptr;
    engine::Button* upgradeBtn = nullptr;
    engine::Image* upgradeBg = nullptr;
    engine::SpriteRef activeBG;
    engine::SpriteRef inActiveBG;
    engine::Button* closeBtn = nullptr;
    std::shared_ptr<BuildingData> buildingData;
    game::BuildingHandler* buildingHandler = nullptr;

    // The level the upgrade button stops at, whatever the faculty count.
    static constexpr int kLastButtonLevel = 3;

    game::PopupType PopupType() const override { return popupType; }
    game::BuildingHandler* BuildingHandler() const { return buildingHandler; }

    void Init(game::BuildingHandler* building);
    void UpdateUI();
    void EnableUpgradeButton();
    float TotalCahs() const;
    void OnClickOnUpgradeBtn();
    void OnClickOnCloseBtn();
    void Hide();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AddSlot(std::shared_ptr<TeachersData> head);

    ButtonBindings buttons_;
};

}  // namespace game
