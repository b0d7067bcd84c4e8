/*
 * Turns input state into handler calls once per Tick: typed text goes first, then the wheel, then
 * either the touches or the mouse. Each pointer id has an entry in pointers_ that Press creates,
 * Move updates and Release erases, with weak references to the pressed and dragged objects.
 * Handlers may run code that changes this state, so Move works on a copy of the entry and Release
 * erases it before calling out. The focus is shared with InputField, which calls SetFocus and gets
 * EndEdit called back.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/Input.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Matches the default argument of PressedObject, and must stay apart from the finger ids that
// share the map.
constexpr int kMousePointer = -1;
}

EventSystem::~EventSystem() {
    TextInput::Reset();
}

EventSystem& EventSystem::Current() {
    return Runtime::Current().System<EventSystem>();
}

UiHit EventSystem::Raycast(Vec2 screen) {
    UiElement e;
    if (!Runtime::Current().System<UiSystem>().Raycast(screen, e)) return {};
    return {e.graphic, &e.graphic->Owner(), e.screenRect};
}

bool EventSystem::IsPointerOverUI() {
    return bool(Raycast(Input::MousePosition()));
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        if (t.fingerId == fingerId) return bool(Raycast(t.position));
    }
    return false;
}

SceneObject* EventSystem::PressedObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.press.Get();
}

void EventSystem::SetFocus(InputField* field) {
    InputField* old = focused_.Get();
    if (old == field) return;
    // The new focus is stored before the old field's EndEdit runs its listeners. A listener that
    // sets the focus itself then has the last word instead of being overwritten here.
    focused_ = field;
    TextInput::SetActive(field != nullptr);
    if (old) old->EndEdit();
}

PointerEventData EventSystem::Data(int id, const Pointer& p, Vec2 position,
                                   SceneObject* hit) const {
    PointerEventData d;
    d.pointerId = id;
    d.position = position;
    // Movement since the last Press or Move of this pointer, not since the press began.
    d.delta = position - p.lastPosition;
    d.pressPosition = p.pressPosition;
    d.hit = hit;
    d.press = p.press.Get();
    return d;
}

void EventSystem::Tick(double) {
    FeedText();
    if (Vec2 wheel = Input::MouseScrollDelta(); wheel.x != 0 || wheel.y != 0)
        Scroll(Input::MousePosition(), wheel);
    if (Input::TouchCount() > 0) {
        // A copy, so that the dispatch and the clean-up below see the same touches whatever the
        // handlers do.
        std::vector<Touch> touches;
        for (int i = 0; i < Input::TouchCount(); ++i) touches.push_back(Input::GetTouch(i));
        for (const Touch& t : touches) {
            switch (t.phase) {
                case TouchPhase::Began:
                    Press(t.fingerId, t.position);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    Move(t.fingerId, t.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    Release(t.fingerId, t.position);
                    break;
            }
        }
        // Fingers that vanished without an end (input reset) are let go quietly.
        std::erase_if(pointers_, [&](const auto& entry) {
            // The mouse is never in the touch list, so its entry would otherwise be dropped here.
            if (entry.first == kMousePointer) return false;
            for (const Touch& t : touches)
                if (t.fingerId == entry.first) return false;
            return true;
        });
        // The mouse is skipped while there are touches; a lone touch drives it too and would press
        // twice.
        return;
    }
    Vec2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0))
        Press(kMousePointer, mouse);
    else if (Input::GetMouseButton(0))
        Move(kMousePointer, mouse);
    // Not part of the else chain: a button pressed and let go within one frame gets both calls.
    if (Input::GetMouseButtonUp(0)) Release(kMousePointer, mouse);
}

void EventSystem::Press(int id, Vec2 position) {
    // A second press without a release ends the first one, so its handlers still get their up and
    // end-drag calls.
    if (pointers_.count(id)) Release(id, position);
    UiHit hit = Raycast(position);
    Pointer& p = pointers_[id];
    p.pressPosition = p.lastPosition = position;
    // Built before the press target is known, so data.press is still null in the down and
    // potential-drag handlers.
    PointerEventData data = Data(id, p, position, hit.object);
    SceneObject* press = ExecuteUpwards<IPointerDownHandler>(
        hit.object, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler above the hit, the nearest click handler takes the press, so a control
    // that only handles clicks still works.
    if (!press) press = FindHandler<IPointerClickHandler>(hit.object);
    // The handlers may have pressed other pointers; look the entry up again.
    Pointer& q = pointers_[id];
    q.press = press;
    q.eligibleForClick = press != nullptr;
    q.drag = FindHandler<IDragHandler>(hit.object);
    Execute<IInitializePotentialDragHandler>(q.drag.Get(), [&](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(data);
    });
    // A press on a plain child of the field climbs to the field's own click handler and keeps the
    // focus; a press that lands anywhere else ends the edit.
    if (InputField* f = focused_.Get(); f && press != &f->Owner()) SetFocus(nullptr);
}

void EventSystem::Move(int id, Vec2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    SceneObject* drag = p.drag.Get();
    // Straight distance from the press point, not the path travelled: at a threshold of 10, an
    // offset of (6, 8) is exactly 10 and starts the drag.
    if (drag && !p.dragging && (position - p.pressPosition).Length() >= dragThreshold_) {
        p.dragging = true;
        PointerEventData data = Data(id, p, position, nullptr);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        if (SceneObject* press = p.press.Get(); press && press != drag) {
            // The drag belongs to something else (a list under a button): no click.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            p.press.Reset();
            p.eligibleForClick = false;
        }
    }
    // The move that crosses the threshold sends OnBeginDrag and then OnDrag; a pointer that stays
    // still sends nothing.
    if (p.dragging && drag && position != p.lastPosition) {
        PointerEventData data = Data(id, p, position, nullptr);
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
    p.lastPosition = position;
    // Written back only if the entry is still there, so a pointer removed by a handler is not
    // brought back.
    if (auto again = pointers_.find(id); again != pointers_.end()) again->second = p;
}

void EventSystem::Release(int id, Vec2 position) {
    // The last stretch counts as movement: a jump past the threshold in the release frame still
    // starts a drag and can cancel the click. It also updates lastPosition, so the delta sent
    // below is zero.
    Move(id, position);
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    Pointer p = it->second;
    pointers_.erase(it);
    UiHit hit = Raycast(position);
    PointerEventData data = Data(id, p, position, hit.object);
    SceneObject* press = p.press.Get();
    if (press)
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler found under the release point must be the very object that took the press.
    // Sliding off a button before letting go sends the up call but no click.
    if (press && p.eligibleForClick && FindHandler<IPointerClickHandler>(hit.object) == press)
        Execute<IPointerClickHandler>(press,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (SceneObject* drag = p.drag.Get(); drag && p.dragging)
        Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

void EventSystem::Scroll(Vec2 position, Vec2 delta) {
    UiHit hit = Raycast(position);
    PointerEventData data;
    data.position = position;
    data.scrollDelta = delta;
    data.hit = hit.object;
    ExecuteUpwards<IScrollHandler>(hit.object, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::FeedText() {
    // Taken before the focus check, so text that arrives while no field has the focus is
    // discarded.
    std::vector<TextInputEvent> events = TextInput::Take();
    InputField* field = focused_.Get();
    if (field && !field->IsActiveAndEnabled()) {
        SetFocus(nullptr);
        field = nullptr;
    }
    if (!field) return;
    for (const auto& e : events) {
        // Read again for each event: a submit or a listener may clear or move the focus, and the
        // remaining events follow it.
        field = focused_.Get();
        if (!field) break;
        field->HandleTextInput(e);
    }
}

}  // namespace engine
