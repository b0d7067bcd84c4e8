#pragma once
// The input model of one frame: touches, mouse buttons, the pointer and the wheel.
// Backends queue raw events; BeginFrame turns them into this frame's state. A single
// touch also drives the primary mouse button, as on a phone.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin at the lower left
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

struct RawInputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, Wheel, TouchDown, TouchMove, TouchUp };
    Kind kind;
    Vec2 position;  // screen pixels, origin at the lower left
    int button = 0;    // mouse button (0 primary, 1 secondary, 2 middle)
    int fingerId = 0;  // touches
    Vec2 wheel;        // wheel steps, y up
};

class Input {
public:
    static constexpr int kButtons = 3;

    static void Queue(const RawInputEvent& event);
    // Applies the queued events; called by the runtime's owner before each frame.
    static void BeginFrame();
    static void Reset();

    static int TouchCount() { return int(State().touches.size()); }
    static const Touch& GetTouch(int index) { return State().touches.at(std::size_t(index)); }
    static bool GetMouseButtonDown(int button) { return Valid(button) && State().down[button]; }
    static bool GetMouseButton(int button) { return Valid(button) && State().held[button]; }
    static bool GetMouseButtonUp(int button) { return Valid(button) && State().up[button]; }
    static Vec2 MousePosition() { return State().mouse; }
    static Vec2 MouseScrollDelta() { return State().wheel; }

private:
    struct Data {
        std::vector<RawInputEvent> queue;
        std::vector<Touch> touches;
        bool down[kButtons] = {};
        bool held[kButtons] = {};
        bool up[kButtons] = {};
        Vec2 mouse;
        Vec2 wheel;
    };
    static bool Valid(int b) { return b >= 0 && b < kButtons; }
    static Data& State();
};

// The drawable area in pixels and the part of it not covered by notches.
struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    static inline Rect safeArea{0, 0, 1080, 1920};
    static void SetSize(int w, int h) {
        width = w;
        height = h;
        safeArea = {0, 0, float(w), float(h)};
    }
};

}  // namespace engine
