#pragma once
// A question a bought building puts to the principal, with one answer strip per answer.
// The map clock opens it and stays paused until the outcome's OK.
#include <memory>

#include "engine/core/Runtime.h"
#include "game/calendar/TeacherCardPopup.h"

namespace engine {
class SceneObject;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

struct BuildingData;
struct BuildingQnA;
struct TeachersData;

class MapQnAPopup : public TeacherCardPopup {
public:
    game::PopupType popupType = game::PopupType::MapQnAPopup;
    // Set on the template.
    engine::Template evenMsgTemplate;  // an answer strip
    engine::Text* QuestionText = nullptr;
    engine::VerticalLayoutGroup* messageStripHolder = nullptr;
    // The card, grown to hold the strips made (set on the template).
    engine::SceneObject* card = nullptr;
    float cardHeightAboveStrips = 0;
    float cardMarginBelowStrips = 0;

    std::shared_ptr<BuildingData> buildingData;
    std::shared_ptr<BuildingQnA> buildingQnA;
    std::shared_ptr<TeachersData> teacher;  // the principal

    game::PopupType PopupType() const override { return popupType; }
    const engine::Template& EvenMsgTemplate() const { return evenMsgTemplate; }
    engine::VerticalLayoutGroup* MessageStripHolder() const { return messageStripHolder; }

    void Init(std::shared_ptr<BuildingData> building, std::shared_ptr<BuildingQnA> event);

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Start() override;
};

}  // namespace game
