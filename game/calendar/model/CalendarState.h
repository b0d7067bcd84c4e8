#pragma once
// What the school calendar tells the figures: whether it runs, and the ends of months
// and years. Kept below every component so that the figures can read and raise them;
// the calendar names them as its own members.
#include "engine/core/Event.h"

namespace game::calendar_state {

// The calendar starts paused; the roster's start and the popups' closing start it.
inline bool isPaused = true;
// The story's number last taken; the calendar takes it, the life-event popups move it
// on through follow-ups and hiring conversations.
inline int curruntSequence = 0;

}  // namespace game::calendar_state

namespace game::calendar_events {

inline engine::Event<> monthlySalaryDeduct;
inline engine::Event<> yearChangeTrigger;

}  // namespace game::calendar_events
