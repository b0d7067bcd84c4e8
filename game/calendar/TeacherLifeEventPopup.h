#pragma once
// One life event of a teacher: the title, the teacher's name and portrait, the question
// and a column of strips, an answer strip per answer or, for a hire question, a
// candidate strip per candidate. `Init` fills it for a teacher on staff, `InitForSpecial`
// for a later step of a hiring conversation, which belongs to the candidate.
#include <memory>

#include "engine/core/Runtime.h"
#include "game/calendar/TeacherCardPopup.h"

namespace engine {
class SceneObject;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class TeacherProfile;
struct QnA;
struct TeachersData;

class TeacherLifeEventPopup : public TeacherCardPopup {
public:
    TeacherProfile* teacherProfile = nullptr;
    game::PopupType popupType = game::PopupType::teacherLifeEventPopup;
    // Set on the template.
    engine::Template evenMsgTemplate;
    engine::Template hireTeacherTemplate;
    engine::Text* QuestionText = nullptr;
    engine::VerticalLayoutGroup* messageStripHolder = nullptr;
    bool isRetire = false;
    std::shared_ptr<TeachersData> teacher;
    // The card, sized to hold the strips made (set on the template).
    engine::SceneObject* card = nullptr;
    float cardHeightAboveStrips = 0;
    float cardMarginBelowStrips = 0;

    game::PopupType PopupType() const override { return popupType; }

    void Init(TeacherProfile* teacherProfile, std::shared_ptr<QnA> qNaData, bool isRetire);
    void InitForSpecial(TeacherProfile* teacherProfile, std::shared_ptr<TeachersData> teachersData,
                        std::shared_ptr<QnA> qNaData, bool isRetire);

    // Opens the popup through the popup manager and fills it; null when the scene has no
    // template for it.
    static TeacherLifeEventPopup* Open(TeacherProfile& figure, std::shared_ptr<QnA> event, bool isRetire);
    static TeacherLifeEventPopup* OpenSpecial(TeacherProfile* figure, std::shared_ptr<TeachersData> candidate,
                                              std::shared_ptr<QnA> event, bool isRetire);

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Start() override;

private:
    engine::SceneObject& NewStrip(const engine::Template& strip, const char* name);
    void MakeAnswerStrips(const QnA& event, const std::shared_ptr<QnA>& shared);
    void MakeCandidateStrips(const std::shared_ptr<QnA>& event, bool retire);
};

}  // namespace game
