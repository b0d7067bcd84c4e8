#pragma once
// The tutorial's click flag: a step that waits for the player's click goes on once
// something sets it. The tutorial names it as its own; popups below it set it.
namespace game::tutorial_flags {

inline bool userClicked = false;

}  // namespace game::tutorial_flags
