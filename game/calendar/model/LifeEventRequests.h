#pragma once
// What the teacher figures ask of the popups that stand on them: the retirement notice,
// a successor's hire and the profile. The events live here, below every component; the
// component that answers subscribes while it is enabled.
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
