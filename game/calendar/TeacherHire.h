#pragma once
// A candidate strip of a hire question: the candidate's portrait, name, IQ, persona,
// skill and salary and a hire button that goes on to the next step of the conversation.
// The strip keeps its own copy of the candidate, numbers and all.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/content/CharacterAvatarAsset.h"
#include "game/interface/Style.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class TeacherLifeEventPopup;
class TeacherProfile;
struct QnA;
struct TeachersData;

class TeacherHire : public engine::Behaviour, public HasSceneReferences {
public:
    std::shared_ptr<TeachersData> teachersD;
    TeacherProfile* teacherProfile = nullptr;
    // Set on the template.
    engine::Image* profileIcon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* iqText = nullptr;
    engine::Text* personaText = nullptr;
    engine::Text* skillText = nullptr;
    engine::Text* incomeText = nullptr;
    AvatarRef myAvatar;
    engine::Button* button = nullptr;
    std::shared_ptr<QnA> qnA;
    std::vector<std::shared_ptr<TeachersData>> teachersList;
    TeacherLifeEventPopup* teacherLifeEventPopup = nullptr;
    bool isRetire = false;
    // The top bar's colour of losses, for the salary.
    engine::Color negativeColor = style::negativeColor;

    void Init(std::shared_ptr<TeachersData> teachersData, std::shared_ptr<QnA> qnA,
              TeacherLifeEventPopup* teacherLifeEventPopup, std::vector<std::shared_ptr<TeachersData>> teachersList,
              bool isRetire);
    void InitRetire(TeacherProfile* teacherProfile, std::shared_ptr<TeachersData> teachersData,
                    std::shared_ptr<QnA> qnA, TeacherLifeEventPopup* teacherLifeEventPopup,
                    std::vector<std::shared_ptr<TeachersData>> teachersList, bool isRetire);
    void OnClickHireBtn();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What both fillings share: the copy, the portrait, the name and the three stats.
    void Fill(const TeachersData& candidate, const std::shared_ptr<QnA>& event, TeacherLifeEventPopup* popup,
              std::vector<std::shared_ptr<TeachersData>> candidates, bool retire, bool iqPrefix);

    engine::Connection click_;
};

}  // namespace game
