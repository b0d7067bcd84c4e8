/*
 * Puts the area, tutorial and calendar state back for the next scene. Main calls it on
 * destruction, once its registry has been released.
 */
#include "game/shell/SharedState.h"

#include "game/calendar/model/CalendarState.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/TutorialFlags.h"

namespace game {

void ResetSharedState() {
    area_flags::isMainGameArea = false;
    area_flags::isonMapArea = false;
    area_flags::isOnSectionArea = false;
    tutorial_flags::userClicked = false;
    tutorial_flags::isShowingGrade = false;
    tutorial_flags::profilePopup.Reset();
    // The one flag that rests at true.
    calendar_state::isPaused = true;
    calendar_state::curruntSequence = 0;
}

}  // namespace game
