#pragma once
// Spaces frames to a target rate. Frames keep to a fixed schedule so the rate holds on
// average; a frame that ran more than a frame late starts a new schedule instead of
// rushing to catch up.
namespace engine::sdl {

class FramePacer {
public:
    // Frames per second; zero or less: no pacing (every frame starts at once).
    void SetFrameRate(double framesPerSecond);
    double Period() const { return period_; }
    // Called when a frame is about to start at `nowSeconds`: how long to wait first.
    double WaitBeforeFrame(double nowSeconds);

private:
    double period_ = 0;
    bool started_ = false;
    double next_ = 0;
};

}  // namespace engine::sdl
