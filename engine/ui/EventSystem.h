#pragma once
// The pointer system. Each frame it reads the input model, finds the topmost graphic
// that takes touches under each pointer (touches when there are any, else the mouse),
// and sends press, release, click, drag and wheel events to the handlers above it.
// It also hands typed text to the focused input field.
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class InputField;

struct UiHit {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    Rect screenRect;
    explicit operator bool() const { return graphic != nullptr; }
};

class EventSystem : public FrameSystem {
public:
    ~EventSystem() override;
    // The running runtime's pointer system.
    static EventSystem& Current();

    void Tick(double deltaTime) override;

    // The topmost graphic at a screen point that takes touches.
    UiHit Raycast(Vec2 screen);
    // Whether the pointer (the mouse, which a lone touch drives) is over the UI.
    bool IsPointerOverUI();
    // Whether that finger is down over the UI; false when it is not touching.
    bool IsPointerOverUI(int fingerId);

    // The object the pointer pressed and has not released yet, if any.
    SceneObject* PressedObject(int pointerId = -1) const;

    // Pixels a press must travel before it becomes a drag.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    InputField* FocusedField() const { return focused_.Get(); }
    // Gives the field the focus (ending the edit of the one before); null clears it.
    void SetFocus(InputField* field);

private:
    struct Pointer {
        Weak<SceneObject> press;
        Weak<SceneObject> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool eligibleForClick = false;
        bool dragging = false;
    };
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    void Scroll(Vec2 position, Vec2 delta);
    void FeedText();
    PointerEventData Data(int id, const Pointer& p, Vec2 position, SceneObject* hit) const;

    std::map<int, Pointer> pointers_;
    Weak<InputField> focused_;
    float dragThreshold_ = 10;
};

}  // namespace engine
