#pragma once
// Counts taps on the demo's world objects, the way the game's tap interaction works:
// a press that starts over the UI is not a world tap, and the release must land on a
// collider tagged "PlayerTapArea".
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class ParticleEffect;
class Text;

class DemoTapCounter : public Behaviour {
public:
    int Taps() const { return taps_; }
    void SetLabel(Text* label) { label_ = label; }
    void SetBurst(ParticleEffect* burst) { burst_ = burst; }

protected:
    void Update() override;

private:
    int taps_ = 0;
    bool pressedOverUi_ = false;
    Weak<Text> label_;
    Weak<ParticleEffect> burst_;
};

}  // namespace engine
