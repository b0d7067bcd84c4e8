#pragma once
// The outcome of an answered life event: the outcome text and a row per changed value.
// Its OK makes the change: a regular outcome is applied to the teacher and the school,
// a step of a hiring conversation leads to the next step or completes the hire.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Sprite.h"
#include "game/calendar/TeacherCardPopup.h"
#include "game/interface/Style.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class ResultHolder;
class TeacherProfile;
struct OutcomeRow;
struct QnA;
struct ResultnReward;
struct TeachersData;

class TeacherQnARewardPopup : public TeacherCardPopup {
public:
    game::PopupType popupType = game::PopupType::teacherQnARewardPopup;
    // Set on the template.
    engine::Template resultPatch1;  // a change row
    engine::Template resultPatch2;  // a rate row
    std::shared_ptr<TeachersData> teacher;
    std::shared_ptr<ResultnReward> resultnReward;
    std::vector<ResultHolder*> resultHolders;
    engine::Text* ansDiscriptionText = nullptr;
    engine::Text* nextQnAText = nullptr;
    engine::SceneObject* container = nullptr;
    engine::SpriteRef iqIcon, personaIcon, skillIcon, incomeIcon, enrollIcon, perstigeIcon, enrollTotalIcon,
        incomeTotalIcon;
    engine::Button* okButton = nullptr;
    std::shared_ptr<QnA> qnA;
    TeacherProfile* teacherProfile = nullptr;
    bool isRetire = false;
    // The top bar's colours of gains, losses and labels.
    engine::Color positiveColor = style::positiveColor;
    engine::Color negativeColor = style::negativeColor;
    engine::Color brownColor = style::brownColor;
    // The card, sized to hold the rows made (set on the template).
    engine::SceneObject* card = nullptr;
    float cardHeightAboveRows = 0;
    float cardMarginBelowRows = 0;

    game::PopupType PopupType() const override { return popupType; }

    void Init(std::shared_ptr<TeachersData> teachers, std::shared_ptr<ResultnReward> resultnRewards,
              std::shared_ptr<QnA> qnA);
    void InitForSpecial(TeacherProfile* teacherProfile, std::shared_ptr<TeachersData> teachers,
                        std::shared_ptr<ResultnReward> resultnRewards, std::shared_ptr<QnA> qnA, bool isRetire);
    void OnClickOkButton();
    static std::string ToHexString(engine::Color color);

    // Opens the popup through the popup manager; null when the scene has no template.
    static TeacherQnARewardPopup* Open();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeRows(const std::vector<OutcomeRow>& rows);
    void ApplyOutcome();
    void NextHireStep();
    void CompleteHire();
    void SaveSequenceAndRestart();

    engine::Connection click_;
};

}  // namespace game
