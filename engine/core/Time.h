#pragma once
// The frame clock, advanced by the runtime once per frame.
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0;   // seconds of the current frame
    static inline double time = 0;       // seconds since the runtime started
    static inline std::int64_t frameCount = 0;
};

}  // namespace engine
