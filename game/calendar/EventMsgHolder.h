#pragma once
// An answer strip of the life-event popup: the answer's text, amounts of money in their
// sign's colour; a tap closes the popup and leads to the outcome or the next event.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/interface/Style.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class TeacherLifeEventPopup;
class TeacherProfile;
struct QnA;
struct ResultnReward;
struct TeachersData;

class EventMsgHolder : public engine::Behaviour, public HasSceneReferences {
public:
    // Set on the template.
    engine::Text* messageText = nullptr;
    engine::Button* onClockBtn = nullptr;
    TeacherLifeEventPopup* playerLifeEventPopup = nullptr;
    std::shared_ptr<ResultnReward> resultnReward;
    std::shared_ptr<TeachersData> teacherData;
    std::shared_ptr<QnA> qnA;
    engine::Color redColor = style::negativeColor;   // set on the template
    engine::Color greenColor = style::positiveColor;  // set on the template
    bool isRetire = false;
    TeacherProfile* teacherProfile = nullptr;

    void Init(const std::string& msg, std::shared_ptr<ResultnReward> resultnReward,
              std::shared_ptr<TeachersData> teacherData, std::shared_ptr<QnA> qnA,
              TeacherLifeEventPopup* playerLifeEventPopup);
    void SpcialQnAInit(const std::string& msg, std::shared_ptr<ResultnReward> resultnReward,
                       TeacherProfile* teacherProfile, std::shared_ptr<TeachersData> teacherData,
                       std::shared_ptr<QnA> qnA, TeacherLifeEventPopup* playerLifeEventPopup, bool isRetire);
    void OnClickOnAnswer();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection click_;
};

}  // namespace game
