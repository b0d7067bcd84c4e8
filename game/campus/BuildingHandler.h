#pragma once
// One building on the campus map with its record: locked and for sale, under
// construction on a countdown once a builder is hired, built (earning a little every
// second while the map is shown) and staffed with building heads.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/campus/model/BuildingData.h"
#include "game/interface/Style.h"
#include "game/interface/TextMemo.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Image;
class ParticleEffect;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class MapManager;

class BuildingHandler : public engine::Behaviour, public HasSceneReferences {
public:
    // The scene's own record (its type, and whether it starts as bought); Init replaces
    // it with the manager's record of that type.
    std::shared_ptr<BuildingData> buildingData = std::make_shared<BuildingData>();
    std::vector<std::shared_ptr<TeachersData>> builderList;
    std::vector<float> buildTimeList;
    bool canBuy = true;
    // The alert that announces the building once the school can afford it. Scene.
    std::string unlockMessage;
    engine::Color positiveColor = style::positiveColor;
    engine::Color negativeColor = style::negativeColor;

    // Set on the scene.
    engine::SpriteRenderer* buildingHolder = nullptr;
    engine::SpriteRef lockedBuilding;
    engine::SpriteRef unlockedBuilding;
    engine::SceneObject* lockedBuyPanel = nullptr;
    engine::Text* lockedTitleName = nullptr;
    engine::Text* buyCostText = nullptr;
    engine::Button* buyBtn = nullptr;
    engine::Image* buyBtnImage = nullptr;
    engine::SpriteRef activeSprite;
    engine::SpriteRef inActiveSprite;
    engine::SceneObject* BuildTimerPanel = nullptr;
    engine::Text* buildTimerTitle = nullptr;
    engine::Text* buildTimerText = nullptr;
    engine::Image* profileIcon = nullptr;  // the builder
    engine::Text* nameText = nullptr;
    engine::SceneObject* buildingEarningPanel = nullptr;
    engine::Text* mainCashText = nullptr;
    engine::Text* flotingText = nullptr;
    engine::SceneObject* BuildingPanel = nullptr;
    engine::Text* buildingTitleName = nullptr;
    engine::Text* countText = nullptr;
    engine::Button* addBtn = nullptr;
    engine::Button* showButton = nullptr;
    engine::SceneObject* blip = nullptr;
    engine::ParticleEffect* buildConfeti = nullptr;

    // How far the floating earnings rise (canvas units) and how long they take.
    static constexpr float kFloatRise = 200;
    static constexpr double kFloatSeconds = 1;
    // How often a running build stores its seconds left.
    static constexpr double kSaveEverySeconds = 1;

    const std::vector<std::shared_ptr<TeachersData>>& BuilderList() const { return builderList; }
    const std::vector<float>& BuildTimeList() const { return buildTimeList; }

    void Init();
    void UIUpdate();
    void EnableBuyButtonState();
    void StartBuild();
    void ActiveFloatingText();
    static std::string TimerFormat(float buildTimert);
    // Shows this building's unlock message; a building without one shows nothing.
    void ShowPopupMessage(BuildingType type);
    void OnClickBuyBuilding();
    void OnClickAddHead();

    bool IsFloaterRunning() const { return earningFloater_.IsRunning(); }
    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine StartBuildTimer();
    engine::Routine EarningFloater();
    void ShowBuilderProfile();
    void EnableBuildingState();
    MapManager& Manager() const;

    engine::RoutineHandle earningFloater_;
    TextMemo<float> earningShown_;
    engine::Tween floatFade_;
    engine::Tween floatRise_;
    engine::RoutineHandle buildTimer_;
    engine::Connection buyConnection_;
    engine::Connection addConnection_;
    engine::Connection showConnection_;
};

}  // namespace game
