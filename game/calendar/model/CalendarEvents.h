#pragma once
// The events that start and pause the two calendars. They live here, below every
// component, so that popups and figures can raise them; the school calendar and the
// map calendar name them as their own members.
#include "engine/core/Event.h"

namespace game::calendar_events {

// The school calendar.
inline engine::Event<> startDateTimer;
inline engine::Event<> pauseDateTimer;
// The campus map's calendar.
inline engine::Event<> startMapTimer;
inline engine::Event<> pauseMapTimer;

}  // namespace game::calendar_events
