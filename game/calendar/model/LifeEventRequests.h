#pragma once
// What the teacher figures and the life-event popups ask of the parts above them: the
// figures open the popups that stand on them (retirement, a successor's hire, the
// profile); the calendar, the popups and the first-start choice start the tutorial's
// steps. The events live here, below every
// component; the component that answers subscribes while it is enabled.
#include <memory>

#include "engine/core/Event.h"

namespace game {
class TeacherProfile;
struct QnA;
}  // namespace game

namespace game::figure_requests {

// A figure reached the retirement age: its notice, filled with the figure.
inline engine::Event<TeacherProfile&> showRetirePopup;
// The notice was read: the first question of the successor's hire chain.
inline engine::Event<TeacherProfile&, std::shared_ptr<QnA>> showSuccessorHire;
// A tap on a figure: its profile.
inline engine::Event<TeacherProfile&> showProfilePopup;

}  // namespace game::figure_requests

namespace game::tutorial_requests {

// The life-event lesson before a new player's first event; it ends with the player's
// click (the tutorial's `userClicked`). Until a tutorial subscribes nobody waits for it.
inline engine::Event<> QnATutirial;
// The main tutorial, once the principal has been chosen.
inline engine::Event<> ShowMainTutorial;

// The player chose the first answer of a new game.
inline engine::Event<> ShowResultTutorial;
// The player accepted the first outcome of a new game.
inline engine::Event<> ShowEndQnATutorial;

}  // namespace game::tutorial_requests
