#pragma once
// One answer strip of a building event: the answer with its amounts coloured; pressing it
// opens the answer's outcome.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/interface/PopupActions.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class MapQnAPopup;
struct BuildingQnA;
struct ResultnReward;
struct TeachersData;

class MapAnswerHolder : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the template.
    engine::Text* messageText = nullptr;
    engine::Button* onClockBtn = nullptr;

    MapQnAPopup* mapQnAPopup = nullptr;
    std::shared_ptr<ResultnReward> resultnReward;
    std::shared_ptr<TeachersData> teacherData;
    std::shared_ptr<BuildingQnA> qnA;

    void Init(const std::string& msg, std::shared_ptr<ResultnReward> reward, std::shared_ptr<TeachersData> teacher,
              std::shared_ptr<BuildingQnA> event, MapQnAPopup* popup);
    // Closes the event and opens this answer's outcome.
    void OnClickOnAnswer();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBindings bindings_;
};

}  // namespace game
