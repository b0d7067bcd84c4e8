#pragma once
// The builder popup: the principal is asked the building's question and offered three
// builders, each in a strip with its stats, price and build time. Hiring one buys the
// building and starts its construction.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "game/calendar/TeacherCardPopup.h"
#include "game/campus/model/BuildingData.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Image;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class BuildingHandler;
class BuilderHirePopup;

// One builder candidate's strip.
class BuilderHire : public engine::Behaviour, public HasSceneReferences {
public:
    std::shared_ptr<TeachersData> teachersData;
    // Set on the template.
    engine::Image* profileIcon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* iqText = nullptr;
    engine::Text* personaText = nullptr;
    engine::Text* skillText = nullptr;
    engine::Text* incomeText = nullptr;  // the price
    engine::Text* buildTimerText = nullptr;
    engine::Button* button = nullptr;
    BuilderHirePopup* builderHirePopup = nullptr;
    BuildingHandler* buildingHandler = nullptr;
    float builtTime = 0;
    float builtCost = 0;

    void Init(std::shared_ptr<TeachersData> candidate, BuilderHirePopup* popup, BuildingHandler* building,
              float time, float cost);
    static std::string TimerFormat(float buildTimer);
    void OnClickHireBtn();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection hireConnection_;
};

// The title, the asking person, the canvas group and the hide button are the card
// popup's.
class BuilderHirePopup : public TeacherCardPopup {
public:
    game::PopupType popupType = game::PopupType::BuilderHirePopup;
    std::shared_ptr<TeachersData> teacher;  // the asking person: the roster's first
    engine::Template hireBuilderTemplate;
    engine::Text* QuestionText = nullptr;
    engine::VerticalLayoutGroup* messageStripHolder = nullptr;
    std::shared_ptr<BuildingData> buildingData;
    BuildingHandler* buildingHandler = nullptr;

    game::PopupType PopupType() const override { return popupType; }
    engine::VerticalLayoutGroup* MessageStripHolder() const { return messageStripHolder; }

    void Init(BuildingHandler* building);
    std::array<std::shared_ptr<TeachersData>, 3> GetBuilderForMap() const;

    void DeclareReferences(ReferenceList& list) const override;
};

}  // namespace game
