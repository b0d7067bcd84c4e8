/*
 * Works out when the next step is due and returns a wait for that time.
 */
#include "game/shell/Metronome.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

engine::WaitUntil Metronome::Next(double seconds) {
    const double now = engine::Time::time;
    const double owed = std::max(seconds, engine::Time::deltaTime);
    // Last due 10, now 11, a step of 0.1 and a frame of 0.02: max(10, 10.9) + 0.1 = 11, so one
    // step is made up and the rest dropped.
    due_ = (scheduled_ ? std::max(due_, now - owed) : now) + seconds;
    scheduled_ = true;
    return engine::Until([due = due_] { return engine::Time::Reached(due); });
}

}  // namespace game
