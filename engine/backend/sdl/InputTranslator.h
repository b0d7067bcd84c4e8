#pragma once
// Turns SDL's mouse, wheel and touch events into the engine's raw input: positions in
// drawable pixels with the origin at the lower left, fingers numbered from 0 as they go
// down. Mouse events SDL makes up from touches are dropped; the engine's input model
// already lets a single touch drive the primary button.
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/Input.h"

namespace engine::sdl {

class InputTranslator {
public:
    // The window in SDL's coordinates and its drawable area in pixels (they differ on
    // high-density screens).
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Appends the input `event` stands for; false when it is not pointer input.
    bool Translate(const SDL_Event& event, std::vector<RawInputEvent>& out);
    // Fingers held now.
    int FingersDown() const { return int(fingers_.size()); }

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromTouch(float x, float y) const;
    int Finger(SDL_FingerID id, bool claim);

    int windowWidth_ = 1, windowHeight_ = 1;
    int pixelWidth_ = 1, pixelHeight_ = 1;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
