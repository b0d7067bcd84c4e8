#pragma once
// What a run's frame loop did: how many frames it ran and drew, and the longest wait
// between the starts of two frames (a freeze the player sees), for the log at the end.
#include <string>

namespace engine::sdl {

class FrameStats {
public:
    // A frame starts at `nowSeconds` of wall time.
    void FrameStarted(double nowSeconds);
    void FrameDrawn() { ++drawn_; }

    long Frames() const { return frames_; }
    long Drawn() const { return drawn_; }
    // Zero until two frames have started.
    double LongestGap() const { return longestGap_; }
    // Wall time since the first frame at which the longest gap ended.
    double LongestGapAt() const { return longestGapAt_; }
    // One line: frames, frames drawn, the longest gap and when it ended.
    std::string Summary() const;

private:
    long frames_ = 0, drawn_ = 0;
    double first_ = 0, last_ = 0;
    double longestGap_ = 0, longestGapAt_ = 0;
};

}  // namespace engine::sdl
