#pragma once
// The frame clock, advanced by the runtime once per frame.
#include <cstdint>

namespace engine {

struct Time {
    // Double like the clock, so systems that sum frame lengths stay on the clock's time.
    static inline double deltaTime = 0;  // seconds of the current frame
    static inline double time = 0;       // seconds since the runtime started
    static inline std::int64_t frameCount = 0;

    // Game time is a sum of frame lengths; "at or after t" allows this much rounding so a
    // wait, a delayed call or a tween does not miss the frame that lands on t. This is the
    // one such allowance: timed code asks Reached or uses kSlack, it keeps none of its own.
    static constexpr double kSlack = 1e-7;
    static bool Reached(double t) { return time + kSlack >= t; }
};

}  // namespace engine
