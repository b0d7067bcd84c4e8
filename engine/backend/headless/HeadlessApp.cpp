/*
 * Drives a Runtime with a fixed time step and scripted input, without a window. The input calls
 * only queue raw events in the global Input, and the game sees them when Step runs the next frame,
 * so a press without a step has no effect yet. Advance and Tap are built on Step.
 */
#include "engine/backend/headless/HeadlessApp.h"

#include "engine/core/Time.h"

namespace engine {

HeadlessApp::HeadlessApp(double frameSeconds, int screenWidth, int screenHeight)
    : frameSeconds_(frameSeconds) {
    // Input is shared by the whole process, so it is reset here and again in the destructor to
    // keep one app's events from the next.
    Input::Reset();
    Screen::SetSize(screenWidth, screenHeight);
}

HeadlessApp::~HeadlessApp() { Input::Reset(); }

void HeadlessApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Has to come before Frame, so that the frame sees the events queued since the last one.
        Input::BeginFrame();
        runtime_.Frame(frameSeconds_);
    }
}

double HeadlessApp::ElapsedTarget(double seconds) { return Time::time + seconds; }

bool HeadlessApp::TimeReached(double target) { return Time::Reached(target); }

void HeadlessApp::Advance(double seconds) {
    double end = ElapsedTarget(seconds);
    while (!TimeReached(end)) Step();
}

void HeadlessApp::Press(Vec2 p, int button) {
    Input::Queue({RawInputEvent::Kind::MouseDown, p, button, 0, {}});
}
void HeadlessApp::Move(Vec2 p) { Input::Queue({RawInputEvent::Kind::MouseMove, p, 0, 0, {}}); }
void HeadlessApp::Release(Vec2 p, int button) {
    Input::Queue({RawInputEvent::Kind::MouseUp, p, button, 0, {}});
}
void HeadlessApp::TouchDown(int id, Vec2 p) {
    Input::Queue({RawInputEvent::Kind::TouchDown, p, 0, id, {}});
}
void HeadlessApp::TouchMove(int id, Vec2 p) {
    Input::Queue({RawInputEvent::Kind::TouchMove, p, 0, id, {}});
}
void HeadlessApp::TouchUp(int id, Vec2 p) {
    Input::Queue({RawInputEvent::Kind::TouchUp, p, 0, id, {}});
}
void HeadlessApp::Wheel(float y) {
    Input::Queue({RawInputEvent::Kind::Wheel, {}, 0, 0, {0, y}});
}

void HeadlessApp::Tap(Vec2 p) {
    Press(p);
    // Without this frame, the press and the release would arrive together in one frame.
    Step();
    Release(p);
    Step();
}

}  // namespace engine
