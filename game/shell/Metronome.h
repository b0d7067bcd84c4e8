#pragma once
// A repeated wait kept on its schedule. A plain Wait counts from the frame that starts
// it, so each step loses what the last frame overshot, and a clock of many short steps
// runs slower the longer the frames are. The metronome counts each step from the time
// the previous one was due: the overshoot is made up by the next step and the pace is
// the same at any frame length.
#include "engine/core/Routine.h"

namespace game {

class Metronome {
public:
    // Forgets the schedule: the next step counts from the frame that asks for it. For a
    // clock that was paused, so the time it stood still is not made up.
    void Restart() { scheduled_ = false; }

    // Resumes `seconds` after the previous step was due, or after now following a
    // restart. At most one step or one frame, whichever is longer, is left owed, so a
    // slow stretch is not followed by a burst of steps.
    engine::WaitUntil Next(double seconds);

private:
    double due_ = 0;
    bool scheduled_ = false;
};

}  // namespace game
