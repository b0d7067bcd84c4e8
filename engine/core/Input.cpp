/*
 * Keeps all input in one shared record and advances it a frame at a time. Queue only appends;
 * BeginFrame clears what lasts a single frame, ages the touches, replays the queued events in
 * arrival order and then lets a lone touch drive button 0. Events it has to put off go back into
 * the queue for the next call. A queued event therefore shows in the getters only after a
 * BeginFrame call has applied it.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

Input::Data& Input::State() {
    static Data data;
    return data;
}

void Input::Queue(const RawInputEvent& event) { State().queue.push_back(event); }

// Drops events still in the queue as well as the visible state.
void Input::Reset() { State() = Data{}; }

void Input::BeginFrame() {
    Data& s = State();
    // held is left alone here because it spans frames and changes only when a press or release is
    // applied.
    for (int b = 0; b < kButtons; ++b) s.down[b] = s.up[b] = false;
    s.wheel = {};
    // Touches that ended last frame are gone; the rest stand still until they move.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Deltas restart at zero because the moves below add to them. A touch that began last frame
    // also stops being Began, which lets its postponed release through.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    auto queue = std::move(s.queue);
    s.queue.clear();
    // A release that comes in the same frame as its press waits for the next frame,
    // so every press is seen down for at least one frame.
    std::vector<RawInputEvent> later;
    for (const auto& e : queue) {
        // Once one event waits, those after it wait too, which keeps their order: down, up, down
        // in one frame gives a down now, then the up and the second down in the next.
        if (!later.empty()) {
            later.push_back(e);
            continue;
        }
        using K = RawInputEvent::Kind;
        switch (e.kind) {
            case K::MouseDown:
                if (!Valid(e.button)) break;
                s.down[e.button] = true;
                s.held[e.button] = true;
                s.mouse = e.position;
                break;
            case K::MouseUp:
                if (!Valid(e.button)) break;
                if (s.down[e.button]) {
                    later.push_back(e);
                    break;
                }
                s.up[e.button] = true;
                s.held[e.button] = false;
                s.mouse = e.position;
                break;
            case K::MouseMove: s.mouse = e.position; break;
            case K::Wheel: s.wheel += e.wheel; break;
            case K::TouchDown: {
                // A repeated finger id replaces its old entry, so one finger never has two.
                std::erase_if(s.touches, [&](const Touch& t) { return t.fingerId == e.fingerId; });
                s.touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
                break;
            }
            case K::TouchMove:
                for (auto& t : s.touches)
                    if (t.fingerId == e.fingerId) {
                        // Several moves in a frame add up: x going from 10 to 13 to 18 gives a
                        // delta of 8.
                        t.deltaPosition += e.position - t.position;
                        t.position = e.position;
                        // Began must survive a move in the same frame, since the TouchUp case
                        // tests it to decide whether to wait.
                        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                    }
                break;
            case K::TouchUp:
                if (std::any_of(s.touches.begin(), s.touches.end(), [&](const Touch& t) {
                        return t.fingerId == e.fingerId && t.phase == TouchPhase::Began;
                    })) {
                    later.push_back(e);
                    break;
                }
                for (auto& t : s.touches)
                    if (t.fingerId == e.fingerId) {
                        t.deltaPosition += e.position - t.position;
                        t.position = e.position;
                        t.phase = TouchPhase::Ended;
                    }
                break;
        }
    }
    s.queue = std::move(later);
    // One finger acts as the primary button, so mouse-driven code works on a phone.
    if (s.touches.size() == 1) {
        const Touch& t = s.touches.front();
        s.mouse = t.position;
        if (t.phase == TouchPhase::Began) {
            s.down[0] = true;
            s.held[0] = true;
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            s.up[0] = true;
            s.held[0] = false;
        }
    }
}

}  // namespace engine
