#pragma once
// The tutorial's click flag: a step that waits for the player's click goes on once
// something sets it. The tutorial names it as its own; popups below it set it.
// The profile popup registers itself here so that a running tutorial can close it.
// The growth raises the new-grade box and marks it showing; the campus lesson waits
// until it is gone.
#include "engine/core/Object.h"

namespace game {
class TeacherProfilePopup;
}

namespace game::tutorial_flags {

inline bool userClicked = false;
inline bool isShowingGrade = false;
inline engine::Weak<TeacherProfilePopup> profilePopup;

}  // namespace game::tutorial_flags
