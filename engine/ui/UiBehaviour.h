#pragma once
// Base of the UI components the frame walk looks at, so it can sort a component into
// its role with one cast instead of one per class.
#include "engine/core/Component.h"

namespace engine {

enum class UiRole { None, Canvas, Group, Mask, Graphic };

class UiBehaviour : public Behaviour {
public:
    virtual UiRole Role() const { return UiRole::None; }
};

}  // namespace engine
