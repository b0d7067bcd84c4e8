#pragma once
// What the pointer system tells UI components. A handler is found by walking up from
// the object under the pointer to the first object with an enabled component that
// implements the interface; every such component on that object is called.
#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse (a lone touch drives it too), else the finger id
    Vec2 position;       // screen pixels
    Vec2 delta;          // since the previous event of this pointer
    Vec2 pressPosition;
    Vec2 scrollDelta;              // wheel steps, y up
    SceneObject* hit = nullptr;    // the object under the pointer now
    SceneObject* press = nullptr;  // the object that took the press
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// A press and a release over the same object, with no drag in between taken by
// another object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// Sent on a press to the object that would take a drag from it (a list stops gliding).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(const PointerEventData& e) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace engine
