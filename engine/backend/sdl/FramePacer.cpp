/*
 * Hands out waits against a due time that moves on by whole periods, not from when frames really
 * start.
 */
#include "engine/backend/sdl/FramePacer.h"

namespace engine::sdl {

void FramePacer::SetFrameRate(double framesPerSecond) {
    double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
    if (period != period_) started_ = false;
    period_ = period;
}

double FramePacer::WaitBeforeFrame(double now) {
    if (period_ <= 0) return 0;
    if (!started_) {
        started_ = true;
        next_ = now + period_;
        return 0;
    }
    double wait = next_ - now;
    if (wait < -period_) {
        next_ = now + period_;
        return 0;
    }
    // With a period of 0.02, a frame due at 1.00 but called at 1.01 starts at once, and the next
    // stays due at 1.02.
    next_ += period_;
    return wait > 0 ? wait : 0;
}

}  // namespace engine::sdl
