#include "game/camera/PlayerInterection.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "game/camera/ITappable.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"

namespace game {

using namespace engine;

namespace {

// The tappable object over the collider that was hit: it sits on the collider's parent.
ITappable* TappableOf(const RaycastHit2D& hit) {
    SceneObject* parent = hit.object ? hit.object->Parent() : nullptr;
    return parent ? parent->GetComponent<ITappable>() : nullptr;
}

RaycastHit2D HitUnderPointer() {
    Camera& camera = Require(Camera::Main(), "main camera");
    return Physics2D::Raycast(camera.ScreenToWorld(Input::MousePosition()));
}

}  // namespace

void PlayerInterection::Update() {
    const auto* screen = Finder::gameplayScreenHandler;
    if (!screen || !screen->canPlayerInteract) return;
    // Only a press and a release are acted on; the UI is asked about nothing else.
    if (!Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0)) return;
    if (Input::TouchCount() > 0 &&
        EventSystem::Current().IsPointerOverUI(Input::GetTouch(0).fingerId))
        return;
    // A mouse has no finger to ask about: a click on the bars over a figure is the bar's.
    if (Input::TouchCount() == 0 && EventSystem::Current().IsPointerOverUI()) return;

    if (Input::GetMouseButtonDown(0)) {
        mouseScreenPosition = Input::MousePosition();
        if (ITappable* tappable = TappableOf(HitUnderPointer())) {
            tappedObject = tappable;
            tappedLife_ = dynamic_cast<Object*>(tappable);
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        const RaycastHit2D hit = HitUnderPointer();
        if (!hit) return;
        ITappable* now = TappableOf(hit);
        // The pointer compare stands for identity only while the first object lives.
        const bool same = now && tappedObject == now && tappedLife_;
        ITappable* fire = (same && hit.tag == kTapAreaTag) ? now : nullptr;
        tappedObject = nullptr;
        tappedLife_.Reset();
        if (fire) fire->OnTapInterection();
    }
}

}  // namespace game
