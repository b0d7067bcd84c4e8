/*
 * Measures the gaps between successive frame starts and keeps the longest, with the time it ended,
 * for a one-line summary.
 */
#include "engine/backend/sdl/FrameStats.h"

#include <cstdio>

namespace engine::sdl {

void FrameStats::FrameStarted(double now) {
    // The first frame has no gap to measure; it only sets the time marks.
    if (frames_++ == 0) {
        first_ = last_ = now;
        return;
    }
    if (now - last_ > longestGap_) {
        longestGap_ = now - last_;
        longestGapAt_ = now - first_;
    }
    last_ = now;
}

std::string FrameStats::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line,
                  "frames: %ld in %.1f s, %ld drawn; longest gap %.1f ms, ending at %.2f s",
                  frames_, last_ - first_, drawn_, longestGap_ * 1000, longestGapAt_);
    return line;
}

}  // namespace engine::sdl
