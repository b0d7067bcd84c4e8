#pragma once
// Clips everything below its object to the object's rectangle, for drawing and for
// touches alike (the viewport of a scrolling list).
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask : public UiBehaviour {
public:
    UiRole Role() const override { return UiRole::Mask; }
};

}  // namespace engine
