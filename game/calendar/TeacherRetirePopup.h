#pragma once
// The notice that a teacher has reached the retirement age. Its continue button hands
// back to the figure, which starts the hiring of a successor.
#include "engine/core/Event.h"
#include "game/calendar/TeacherCardPopup.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class TeacherProfile;

class TeacherRetirePopup : public TeacherCardPopup {
public:
    TeacherProfile* teacherProfile = nullptr;
    game::PopupType popupType = game::PopupType::TeacherRetirePopup;
    // Set on the template.
    engine::Text* QuestionText = nullptr;
    engine::Button* continueButton = nullptr;

    game::PopupType PopupType() const override { return popupType; }

    void Init(TeacherProfile* teacherProfile);
    void OnClickContinue();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection click_;
};

}  // namespace game
