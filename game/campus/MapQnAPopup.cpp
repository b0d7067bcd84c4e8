#include "game/campus/MapQnAPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/campus/MapAnswerHolder.h"
#include "game/campus/MapQnATexts.h"
#include "game/campus/model/BuildingData.h"
#include "game/interface/PopupActions.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/sound/HapticFeedbackGenerator.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/TeacherPortrait.h"

namespace game {

using namespace map_qna;

void MapQnAPopup::Start() { HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact); }

void MapQnAPopup::Init(std::shared_ptr<BuildingData> building, std::shared_ptr<BuildingQnA> event) {
    buildingData = std::move(building);
    buildingQnA = std::move(event);
    const BuildingQnA& q = Require(buildingQnA.get(), "buildingQnA");
    Require(titleText, "titleText").SetText(Require(buildingData.get(), "buildingData").buildingName);

    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    teacher = Require(screen.teacherManager, "teacherManager").GetPrincipalData();
    const TeachersData& principal = Require(teacher.get(), "the principal's record");
    Require(playerName, "playerName").SetText(PrincipalName(principal));
    Require(teacherIcon, "teacherIcon")
        .SetSprite(TeacherPortrait(Require(Finder::characterAvatarAsset, "Finder.characterAvatarAsset"), principal));
    Require(QuestionText, "QuestionText").SetText(q.question);

    engine::VerticalLayoutGroup& holder = Require(messageStripHolder, "messageStripHolder");
    for (std::size_t i = 0; i < q.answers.size(); ++i) {
        engine::SceneObject* strip = Owner().GetRuntime().Instantiate(evenMsgTemplate, &holder.Owner());
        auto* answer = strip ? strip->GetComponent<MapAnswerHolder>() : nullptr;
        if (strip) strip->SetName("Answer" + std::to_string(i));  // by place, so each can be told apart
        Require(answer, "evenMsgTemplate").Init(q.answers[i], i < q.resultsNrewards.size() ? q.resultsNrewards[i] : nullptr,
                                                 teacher, buildingQnA, this);
    }
    if (card) {
        const float strips = holder.PreferredHeight();
        auto& rect = engine::RectTransform::Of(*card);
        rect.SetSizeDelta({rect.SizeDelta().x, cardHeightAboveStrips + strips + cardMarginBelowStrips});
    }
}

void MapQnAPopup::Hide() { ClosePopup(*this); }

void MapQnAPopup::HideOnClickDown() { Require(canvasGroup, "canvasGroup").SetAlpha(0); }

void MapQnAPopup::ShowClickUp() { Require(canvasGroup, "canvasGroup").SetAlpha(1); }

void MapQnAPopup::DeclareReferences(ReferenceList& list) const {
    list.Add("titleText", titleText);
    list.Add("playerName", playerName);
    list.Add("QuestionText", QuestionText);
    list.Add("teacherIcon", teacherIcon);
    list.Add("canvasGroup", canvasGroup);
    list.Add("hideButton", hideButton);
    list.Add("messageStripHolder", messageStripHolder);
}

}  // namespace game
