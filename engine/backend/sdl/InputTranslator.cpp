/*
 * Maps SDL pointer events to engine events, using the sizes last given to SetSizes to convert
 * positions. Translate does the dispatch and returns true for pointer events even when it appends
 * nothing. The finger map is the only state that events change: a touch going down claims a
 * number, moves look it up, and lifting releases it.
 */
#include "engine/backend/sdl/InputTranslator.h"

#include <algorithm>
#include <set>

namespace engine::sdl {
namespace {

// Any other button gives -1, which Translate swallows without an event.
int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Sizes are held at 1 or more because FromWindow divides by the window's.
void InputTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

// Scales to pixels, then flips y. With a 400 x 300 window and an 800 x 600 drawable, (100, 50)
// becomes (200, 500).
Vec2 InputTranslator::FromWindow(float x, float y) const {
    float sx = float(pixelWidth_) / float(windowWidth_);
    float sy = float(pixelHeight_) / float(windowHeight_);
    return {x * sx, float(pixelHeight_) - y * sy};
}

// SDL gives touch positions as fractions of the window, so only the pixel size matters here.
Vec2 InputTranslator::FromTouch(float x, float y) const {
    return {x * float(pixelWidth_), (1.f - y) * float(pixelHeight_)};
}

// Returns the engine's number for an SDL finger. An unknown finger gets -1 unless `claim` is set;
// then it takes the lowest free number: with 0 and 1 held, lifting 0 lets the next touch be 0
// again.
int InputTranslator::Finger(SDL_FingerID id, bool claim) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!claim) return -1;
    std::set<int> used;
    for (const auto& [sdlId, engineId] : fingers_) used.insert(engineId);
    int free = 0;
    while (used.count(free)) ++free;
    fingers_[id] = free;
    return free;
}

bool InputTranslator::Translate(const SDL_Event& e, std::vector<RawInputEvent>& out) {
    using K = RawInputEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int button = EngineButton(e.button.button);
            if (button < 0) return true;
            out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp,
                           FromWindow(float(e.button.x), float(e.button.y)),
                           button,
                           0,
                           {}});
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            out.push_back(
                {K::MouseMove, FromWindow(float(e.motion.x), float(e.motion.y)), 0, 0, {}});
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // SDL reports a flipped wheel with opposite signs; this turns them back.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            out.push_back({K::Wheel,
                           FromWindow(float(e.wheel.mouseX), float(e.wheel.mouseY)),
                           0,
                           0,
                           {e.wheel.preciseX * flip, e.wheel.preciseY * flip}});
            return true;
        }
        case SDL_FINGERDOWN:
            out.push_back({K::TouchDown,
                           FromTouch(e.tfinger.x, e.tfinger.y),
                           0,
                           Finger(e.tfinger.fingerId, true),
                           {}});
            return true;
        case SDL_FINGERMOTION: {
            // A move from a finger whose press was not seen here is dropped rather than given a
            // number.
            int id = Finger(e.tfinger.fingerId, false);
            if (id >= 0)
                out.push_back({K::TouchMove, FromTouch(e.tfinger.x, e.tfinger.y), 0, id, {}});
            return true;
        }
        case SDL_FINGERUP: {
            int id = Finger(e.tfinger.fingerId, false);
            if (id >= 0) {
                out.push_back({K::TouchUp, FromTouch(e.tfinger.x, e.tfinger.y), 0, id, {}});
                // Releases the number only after the event carrying it is queued, so a later touch
                // can take it.
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine::sdl
