/*
 * Presents a building's event as a card with the principal's header, the question and one strip
 * for each answer. Init keeps the building, event and principal, then hands the principal and
 * event to every strip, which carries them on to the outcome popup. Strips are added and never
 * cleared here, so Init is meant to run once per popup instance.
 */
#include "game/campus/MapQnAPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/campus/MapAnswerHolder.h"
#include "game/campus/model/BuildingData.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/sound/HapticFeedbackGenerator.h"
#include "game/staff/TeacherManager.h"

namespace game {

void MapQnAPopup::Start() { HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact); }

void MapQnAPopup::Init(std::shared_ptr<BuildingData> building, std::shared_ptr<BuildingQnA> event) {
    buildingData = std::move(building);
    buildingQnA = std::move(event);
    const BuildingQnA& q = Require(buildingQnA.get(), "buildingQnA");
    GameplayScreenHandler& screen = Require(Finder::gameplayScreenHandler, "Finder.gameplayScreenHandler");
    teacher = Require(screen.teacherManager, "teacherManager").GetPrincipalData();
    const TeachersData& principal = Require(teacher.get(), "the principal's record");
    // The name is shown only if the record fetched is not recognised as a principal's own;
    // otherwise the title stands in for it.
    ShowHeader(Require(buildingData.get(), "buildingData").buildingName,
               IsPrincipalRecord(principal) ? "Principal" : PersonName(principal), principal);
    Require(QuestionText, "QuestionText").SetText(q.question);

    engine::VerticalLayoutGroup& holder = Require(messageStripHolder, "messageStripHolder");
    for (std::size_t i = 0; i < q.answers.size(); ++i) {
        engine::SceneObject* strip = Owner().GetRuntime().Instantiate(evenMsgTemplate, &holder.Owner());
        auto* answer = strip ? strip->GetComponent<MapAnswerHolder>() : nullptr;
        if (strip) strip->SetName("Answer" + std::to_string(i));  // by place, so each can be told apart
        // Answers and outcomes are matched by index. With three answers and two outcomes, the
        // third strip gets null instead of a read past the end.
        Require(answer, "evenMsgTemplate").Init(q.answers[i], i < q.resultsNrewards.size() ? q.resultsNrewards[i] : nullptr,
                                                 teacher, buildingQnA, this);
    }
    // Has to follow the loop, since the card is sized around the strips it holds.
    FitCard(card, cardHeightAboveStrips, &holder, cardMarginBelowStrips);
}

void MapQnAPopup::DeclareReferences(ReferenceList& list) const {
    TeacherCardPopup::DeclareReferences(list);
    list.Add("QuestionText", QuestionText);
    list.Add("messageStripHolder", messageStripHolder);
}

}  // namespace game
