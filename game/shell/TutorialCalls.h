#pragma once
// The tutorial's entry points that parts below it start. The tutorial subscribes to
// them when it is built; until something has subscribed, raising them does nothing and
// nobody waits for the tutorial.
#include "engine/core/Event.h"

namespace game::tutorial_calls {

// The life-event lesson before the first event of a new player; it ends with the
// player's click (the tutorial's `userClicked`).
inline engine::Event<> QnATutirial;
// The main tutorial, once the principal has been chosen.
inline engine::Event<> ShowMainTutorial;
// The section-head and campus-map lessons, started by the top bar as the enrolment grows.
inline engine::Event<> ShowSectionTutorial;
inline engine::Event<> ShowMapTutorial;
// The core lesson, after the first building event a new player answers.
inline engine::Event<> ShowCoreTutorial;
// The player chose the first answer of a new game.
inline engine::Event<> ShowResultTutorial;
// The player accepted the first outcome of a new game.
inline engine::Event<> ShowEndQnATutorial;
// A new grade opened (up to grade 11, while no popup is open); the raiser marks the
// box showing first (`isShowingGrade`).
inline engine::Event<> ShowNewGradePopup;

}  // namespace game::tutorial_calls
