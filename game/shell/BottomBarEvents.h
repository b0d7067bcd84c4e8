#pragma once
// What popups below the bottom bar ask of it: the bar names this event as its own and
// refreshes its school-name label (UpdateScoolName) when it is raised.
#include "engine/core/Event.h"

namespace game::bottom_bar_events {

inline engine::Event<> updateScoolName;

}  // namespace game::bottom_bar_events
