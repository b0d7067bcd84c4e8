#pragma once
// Turns a press and a release over the same tappable world object into its tap.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class ITappable;

class PlayerInterection : public engine::Behaviour {
public:
    // The object under the pointer when the press began, or null.
    ITappable* tappedObject = nullptr;
    engine::Vec2 mouseScreenPosition;

    engine::Vec2 MouseScreenPosition() const { return mouseScreenPosition; }
    void MouseScreenPosition(engine::Vec2 value) { mouseScreenPosition = value; }

    // The tag a tap area's collider carries.
    static constexpr const char* kTapAreaTag = "PlayerTapArea";

protected:
    void Update() override;

private:
    // Whether `tappedObject` is still alive.
    engine::Weak<engine::Object> tappedLife_;
};

}  // namespace game
