#pragma once
// The game's pop: up to 1.2 over 0.2 seconds and back to 1 over 0.2 seconds, both with
// quadratic ease-out.
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace game {

// Kept by what pops often (a counter at every credit): each pop plays the same two
// tweens again instead of making new ones, which plays exactly as new ones would.
class Pop {
public:
    // A pop that starts while one runs takes over from the scale it has reached, so
    // quick repeats never leave the object larger than it was.
    void Play(engine::SceneObject& object);

private:
    engine::Tween grow_;
};

}  // namespace game
