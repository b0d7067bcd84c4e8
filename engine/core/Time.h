#pragma once
// The frame clock, advanced by the runtime once per frame.
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0;   // seconds of the current frame
    static inline double time = 0;       // seconds since the runtime started
    static inline std::int64_t frameCount = 0;

    // Game time is a sum of frame lengths; "at or after t" allows this much rounding so a
    // wait does not miss the frame that lands on t.
    static constexpr double kSlack = 1e-7;
    static bool Reached(double t) { return time + kSlack >= t; }
};

}  // namespace engine
