#pragma once
// Runs the runtime without a display: fixed frames as fast as the processor allows,
// and input from a script. Tests and the --headless game use it.
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

class HeadlessApp {
public:
    explicit HeadlessApp(double frameSeconds = 0.01, int screenWidth = 1080,
                         int screenHeight = 1920);
    ~HeadlessApp();

    Runtime& GetRuntime() { return runtime_; }
    double FrameSeconds() const { return frameSeconds_; }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` more game time has passed.
    void Advance(double seconds);
    // Steps frames until `condition` holds or `maxSeconds` pass; true if it held.
    template <class F>
    bool AdvanceUntil(F condition, double maxSeconds) {
        double end = ElapsedTarget(maxSeconds);
        while (!condition()) {
            if (TimeReached(end)) return false;
            Step();
        }
        return true;
    }

    // Scripted input, in screen pixels with the origin at the lower left. Each call
    // queues an event for the next frame.
    void Press(Vec2 screen, int button = 0);
    void Move(Vec2 screen);
    void Release(Vec2 screen, int button = 0);
    void TouchDown(int fingerId, Vec2 screen);
    void TouchMove(int fingerId, Vec2 screen);
    void TouchUp(int fingerId, Vec2 screen);
    void Wheel(float stepsY);
    // Press, one frame, release, one frame.
    void Tap(Vec2 screen);

private:
    static double ElapsedTarget(double seconds);
    static bool TimeReached(double target);

    double frameSeconds_;
    Runtime runtime_;
};

}  // namespace engine
