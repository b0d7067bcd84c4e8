/*
 * Moves the story number forward and finds the event that belongs to it. TakeNextStep looks up the
 * owner and the event for the next number through the roster; OpenFollowUp shows the result in a
 * popup. The number itself lives in calendar_state, so a change here is seen by whatever else
 * reads it. Where no step is found, the calendar is started again, as no popup will follow.
 */
#include "game/calendar/StoryCursor.h"

#include <string>

#include "engine/core/Log.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/model/CalendarState.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/TeachersData.h"

namespace game::story {

int CurrentSequence() { return calendar_state::curruntSequence; }
void SetCurrentSequence(int number) { calendar_state::curruntSequence = number; }

TeacherManager* Roster() {
    return Finder::gameplayScreenHandler ? Finder::gameplayScreenHandler->teacherManager : nullptr;
}

std::optional<Step> TakeNextStep() {
    const int next = CurrentSequence() + 1;
    TeacherManager* roster = Roster();
    TeacherProfile* figure = roster ? roster->GetTeacherWithMatchedQnASequnce(next) : nullptr;
    std::shared_ptr<QnA> event = figure ? roster->GetTeacherMatchedQnASequnce(next) : nullptr;
    // Having no roster, no owner or no event all end the same way. The number moves on in both
    // outcomes, so calling this twice uses up two numbers.
    if (!figure || !event) {
        SkipUnowned(next);
        return std::nullopt;
    }
    SetCurrentSequence(next);
    return Step{figure, std::move(event)};
}

void OpenFollowUp() {
    if (auto step = TakeNextStep()) TeacherLifeEventPopup::Open(*step->figure, step->event, false);
}

std::shared_ptr<QnA> SuccessorStep(const TeachersData& candidate, std::size_t index) {
    const auto* stats = candidate.subjectStatdnQnAData.get();
    // An empty entry is treated like a missing one. The story number is not touched on this path.
    if (stats && index < stats->HireQnAList.size() && stats->HireQnAList[index]) return stats->HireQnAList[index];
    engine::Log::Error("Data error: the hire chain of " + (stats ? stats->jobTitle : std::string("a candidate")) +
                       " has no step " + std::to_string(index));
    calendar_events::startDateTimer.Raise();
    return nullptr;
}

void SkipUnowned(int number) {
    SetCurrentSequence(number);
    engine::Log::Error("Data error: no teacher on staff owns the next step, story number " +
                       std::to_string(number));
    // Only a skipped number is saved here; TakeNextStep changes just the number in memory.
    DBRepo::SetQnASequenceNumber(number);
    engine::Log::Info("this sequence is skipes " + std::to_string(number));
    calendar_events::pauseDateTimer.Raise();
    calendar_events::startDateTimer.Raise();
}

}  // namespace game::story
