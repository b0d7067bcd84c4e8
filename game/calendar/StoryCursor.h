#pragma once
// The story's sequence number as the life-event popups read and move it through
// follow-ups and hiring conversations. The school calendar owns the number; this is
// the one place the popups reach it.
#include <cstddef>
#include <memory>
#include <optional>

namespace game {

class TeacherManager;
class TeacherProfile;
struct QnA;
struct TeachersData;

namespace story {

int CurrentSequence();
void SetCurrentSequence(int number);
// Opens the event after the current one (the calendar's follow-up).
void OpenFollowUp();

struct Step {
    TeacherProfile* figure = nullptr;  // the teacher on staff who owns it
    std::shared_ptr<QnA> event;
};
// Moves the number on by one and returns the event with it; when nobody on staff owns
// that number it is passed over (below) and nothing is returned.
std::optional<Step> TakeNextStep();
// The roster of the gameplay screen, or null before gameplay.
TeacherManager* Roster();
// Entry `index` of a candidate's hire chain, the steps of a successor's hire; null when
// the chain is too short, which is logged as a data error and starts the calendar again.
std::shared_ptr<QnA> SuccessorStep(const TeachersData& candidate, std::size_t index);
// A step of a conversation whose number nobody on staff owns: logged as a data error,
// saved and passed over as the calendar passes over such a number, and the calendar
// starts again so that it is not left paused.
void SkipUnowned(int number);

}  // namespace story
}  // namespace game
