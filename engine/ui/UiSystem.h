#pragma once
// The runtime's list of canvases and the walk over them that yields every graphic with
// its screen rectangle, inherited alpha, clip and whether touches can reach it, in
// draw order. Drawing and hit testing both read this one walk.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class Canvas;
class Graphic;

struct UiElement {
    Graphic* graphic = nullptr;
    Rect screenRect;     // pixels, lower-left origin
    Vec2 pixelsPerUnit;  // screen pixels per canvas unit along x and y
    float alpha = 1;     // product of the canvas groups above
    bool hasClip = false;
    Rect clip;
    bool raycastable = false;  // the canvas takes touches and no group lets them through
};

struct UiSegment {
    Canvas* canvas = nullptr;
    bool worldSpace = false;
    int layer = 0;
    int order = 0;
    std::size_t begin = 0, end = 0;  // into UiFrame::elements
};

struct UiFrame {
    std::vector<UiElement> elements;  // in walk order
    std::vector<UiSegment> segments;  // in draw order: world-space canvases, then overlays
};

class UiSystem : public FrameSystem {
public:
    // Lays out every canvas once a frame, so positions read from the scene
    // transforms of UI objects are current: the walk of BuildFrame without its
    // elements, over the same objects.
    void Tick(double) override;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // Walks every root canvas now; the result stays valid until the next call.
    const UiFrame& BuildFrame();
    // The topmost element at a screen point that takes touches, if any.
    bool Raycast(Vec2 screen, UiElement& hit);

private:
    // The shown root canvases in tree order.
    const std::vector<Canvas*>& Roots();

    std::vector<Weak<Canvas>> canvases_;
    std::vector<Canvas*> candidates_;  // this frame's roots, in registration order
    std::vector<Canvas*> sortedFrom_;  // the candidates roots_ was sorted from
    std::vector<Canvas*> roots_;
    UiFrame frame_;
};

}  // namespace engine
