/*
 * Shows one answer of a life event as a clickable strip and decides what follows the click. One of
 * the two init methods has to supply the text, outcome, teacher, event and popup before a click
 * arrives. The click closes that popup, then opens the reward popup or, for a follow-up event,
 * hands over to the calendar.
 */
#include "game/calendar/EventMsgHolder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/calendar/DateTimeManager.h"
#include "game/calendar/EventHaptics.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/StoryCursor.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/TeacherQnARewardPopup.h"
#include "game/content/TeacherKind.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/shell/TutorialCalls.h"
#include "game/shell/Utils.h"

namespace game {

void EventMsgHolder::OnEnable() {
    click_ = Require(onClockBtn, "onClockBtn").onClick.Connect([this] { OnClickOnAnswer(); });
}

void EventMsgHolder::OnDisable() { click_.Reset(); }

void EventMsgHolder::Init(const std::string& msg, std::shared_ptr<ResultnReward> outcome,
                          std::shared_ptr<TeachersData> teacher, std::shared_ptr<QnA> event,
                          TeacherLifeEventPopup* popup) {
    // Apostrophes are replaced before the values are coloured; the special form below shows its
    // message as given.
    Require(messageText, "messageText")
        .SetText(ApplyColorToValues(Utils::ReplaceWithAsciiApostrophe(msg), redColor, greenColor));
    playerLifeEventPopup = popup;
    resultnReward = std::move(outcome);
    teacherData = std::move(teacher);
    qnA = std::move(event);
}

void EventMsgHolder::SpcialQnAInit(const std::string& msg, std::shared_ptr<ResultnReward> outcome,
                                   TeacherProfile* figure, std::shared_ptr<TeachersData> teacher,
                                   std::shared_ptr<QnA> event, TeacherLifeEventPopup* popup, bool retire) {
    Require(messageText, "messageText").SetText(msg);
    playerLifeEventPopup = popup;
    resultnReward = std::move(outcome);
    teacherData = std::move(teacher);
    // The figure and the retire flag are used only for special events, and Init leaves both
    // untouched.
    teacherProfile = figure;
    qnA = std::move(event);
    isRetire = retire;
}

void EventMsgHolder::OnClickOnAnswer() {
    MediumImpactPulse();
    if (PrefsData::TutorialPhase.Get() == 0) tutorial_calls::ShowResultTutorial.Raise();
    // The strip goes with its popup; what the next step needs is kept here.
    const auto event = qnA;
    const auto outcome = resultnReward;
    const auto teacher = teacherData;
    TeacherProfile* figure = teacherProfile;
    const bool retire = isRetire;
    // Hiding comes after the copies above and before the next popup opens. From here on only the
    // locals are used, and their shared pointers keep the event, outcome and teacher alive.
    Require(playerLifeEventPopup, "playerLifeEventPopup").Hide();
    const QnA& e = Require(event.get(), "qnA");
    // Tested first, so an event marked both special and follow-up is treated as special.
    if (e.isSpecialQna) {
        if (auto* reward = TeacherQnARewardPopup::Open()) reward->InitForSpecial(figure, teacher, outcome, event, retire);
    } else if (e.isFollowUpQna) {
        // A missing handler and a handler without a calendar both end up as null here, so one
        // check covers the two cases.
        Require(Finder::gameplayScreenHandler ? Finder::gameplayScreenHandler->dateTimeManager : nullptr,
                "the calendar")
            .GetFollowUpQnA();
    } else {
        if (auto* reward = TeacherQnARewardPopup::Open()) reward->Init(teacher, outcome, event);
    }
}

void EventMsgHolder::DeclareReferences(ReferenceList& list) const {
    list.Add("messageText", messageText);
    list.Add("onClockBtn", onClockBtn);
}

}  // namespace game
