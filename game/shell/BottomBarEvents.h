#pragma once
// What popups below the bottom bar ask of it: the bar names these events as its own and
// refreshes its school-name label (UpdateScoolName) or shows the section-head tab's blip
// when they are raised.
#include "engine/core/Event.h"

namespace game::bottom_bar_events {

inline engine::Event<> updateScoolName;
// A section head retired and left the role empty.
inline engine::Event<> showSectionHeadBlip;

}  // namespace game::bottom_bar_events
