/*
 * Fills one answer strip of a building event and, when it is pressed, replaces the event popup
 * with the one that shows the answer's outcome. Init has to come before a press, because the press
 * only hands on what Init stored.
 */
#include "game/campus/MapAnswerHolder.h"

#include "engine/ui/Text.h"
#include "game/campus/MapQnAPopup.h"
#include "game/campus/MapQnARewards.h"
#include "game/campus/MapQnATexts.h"
#include "game/interface/PopupManager.h"
#include "game/shell/Finder.h"
#include "game/shell/Require.h"
#include "game/sound/HapticFeedbackGenerator.h"

namespace game {

using namespace map_qna;

// The reward may be null here: MapQnAPopup passes null for an answer that has no outcome of its
// own. The popup is kept as a plain pointer, so it has to be alive when the strip is pressed.
void MapAnswerHolder::Init(const std::string& msg, std::shared_ptr<ResultnReward> reward,
                           std::shared_ptr<TeachersData> teacher, std::shared_ptr<BuildingQnA> event,
                           MapQnAPopup* popup) {
    Require(messageText, "messageText").SetText(ApplyColorToValues(msg));
    resultnReward = std::move(reward);
    teacherData = std::move(teacher);
    qnA = std::move(event);
    mapQnAPopup = popup;
}

void MapAnswerHolder::OnClickOnAnswer() {
    HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
    // Kept before the event popup, and this strip with it, goes.
    auto reward = resultnReward;
    auto teacher = teacherData;
    auto event = qnA;
    Require(mapQnAPopup, "mapQnAPopup").Hide();
    auto* outcome = dynamic_cast<MapQnARewards*>(
        Require(Finder::popupManager, "popupManager").ShowPopup(PopupType::MapQnARewards, true));
    Require(outcome, "MapQnARewards template").Init(teacher, reward, event);
}

// The handler captures this strip, so it is bound on enable and cleared on disable.
void MapAnswerHolder::OnEnable() { bindings_.Bind(onClockBtn, "onClockBtn", [this] { OnClickOnAnswer(); }); }

void MapAnswerHolder::OnDisable() { bindings_.Clear(); }

void MapAnswerHolder::DeclareReferences(ReferenceList& list) const {
    list.Add("messageText", messageText);
    list.Add("onClockBtn", onClockBtn);
}

}  // namespace game
