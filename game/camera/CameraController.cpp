/*
 * Moves and zooms one camera over two areas, the main game and the map, and remembers a position
 * and zoom for each. Every frame HandleZoom applies scroll, pinch and slider, then refreshes the
 * bounds and half extents that HandleDrag uses to keep a dragged view inside the area. A change of
 * area must store the view being left before it applies the other. FocusOnMainTeacher locks
 * dragging while the camera glides.
 */
#include "game/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/camera/SmoothDamp.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/Require.h"

namespace game {

using namespace engine;

namespace {
constexpr float kSliderEaseRate = 10;
// A gap this small between slider and camera is left alone, so the easing comes to an end.
constexpr float kSliderDeadZone = 0.01f;
constexpr double kZoomTweenSeconds = 0.5;
}  // namespace

// Stores the view of the area being left: a change to true leaves the map, a change to false
// leaves the main game. It does not move the camera; SwitchToArea does.
void CameraController::isOnMainGame(bool value) {
    // Without this return, a repeated call would store the current view under the other area's
    // name.
    if (value == _isOnMainGame) return;
    Camera& camera = Require(mainCamera, "mainCamera");
    if (value) {
        lastMapPosition = camera.Position();
        lastMapZoom = camera.orthographicSize;
    } else {
        lastMainGamePosition = camera.Position();
        lastMainGameZoom = camera.orthographicSize;
    }
    _isOnMainGame = value;
}

// The order matters: once SwitchToArea has moved the camera, the view being left can no longer be
// read.
void CameraController::SetToArea(bool isMainArea) {
    isOnMainGame(isMainArea);
    SwitchToArea(isMainArea);
}

void CameraController::SwitchToArea(bool toMainGame) {
    Camera& camera = Require(mainCamera, "mainCamera");
    camera.Owner().SetPosition(toMainGame ? lastMainGamePosition : lastMapPosition);
    SetZoom(toMainGame ? lastMainGameZoom : lastMapZoom);
    CalculateCameraBounds();
}

void CameraController::SetZoom(float zoomValue) {
    Camera& camera = Require(mainCamera, "mainCamera");
    const float size = std::clamp(zoomValue, minZoom, maxZoom);
    // The lambdas run after this call has returned. They capture the Camera that the reference
    // names, not a local, so the camera has to outlive the tween.
    TweenFloat(
        &camera, [&camera] { return camera.orthographicSize; },
        [&camera](float s) { camera.orthographicSize = s; }, size, kZoomTweenSeconds);
    // Set at once, so the slider below and the half extents SwitchToArea works out next use the
    // final size.
    camera.orthographicSize = size;
    Require(cameraZoomSlider, "cameraZoomSlider").SetValue(camera.orthographicSize);
}

void CameraController::Start() {
    if (!mainCamera) mainCamera = Camera::Main();
    ReadAreaBounds();
    Slider& slider = Require(cameraZoomSlider, "cameraZoomSlider");
    if (_isOnMainGame) {
        slider.SetLimits(minZoom, maxZoom);
        slider.SetValue(lastMainGameZoom);
    } else {
        slider.SetLimits(mapMinZoom, mapMaxZoom);
        slider.SetValue(lastMapZoom);
    }
}

void CameraController::ReadAreaBounds() {
    const engine::SpriteRenderer* area = _isOnMainGame ? spriteRenderer : mapSpriteRenderer;
    // Without a sprite for the area, the bounds read earlier stay in force.
    if (!area) return;
    const Rect bounds = area->Bounds();
    minBounds = bounds.Min();
    maxBounds = bounds.Max();
}

// Refreshes all that ClampToBounds reads, for the current area and zoom. It does nothing unless
// both area sprites are set.
void CameraController::CalculateCameraBounds() {
    if (!spriteRenderer || !mapSpriteRenderer) return;
    ReadAreaBounds();
    Slider& slider = Require(cameraZoomSlider, "cameraZoomSlider");
    if (_isOnMainGame)
        slider.SetLimits(minZoom, maxZoom);
    else
        slider.SetLimits(mapMinZoom, mapMaxZoom);
    Camera& camera = Require(mainCamera, "mainCamera");
    // The orthographic size is half the view's height, and the aspect turns it into half the
    // width: size 5 at an aspect of 1.6 gives 5 and 8.
    cameraHalfHeight = camera.orthographicSize;
    cameraHalfWidth = camera.orthographicSize * camera.Aspect();
}

// Zoom runs first, so a drag in the same frame is limited by the new view size. Only the drag
// depends on canPlayerInteract and on the pointer being off the UI.
void CameraController::Update() {
    HandleZoom();
    const auto* screen = Finder::gameplayScreenHandler;
    // The drag reads only the button; with it untouched there is nothing to ask the UI.
    const bool pointer = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) ||
                         Input::GetMouseButtonUp(0);
    if (screen && screen->canPlayerInteract && pointer && !IsPointerOverUIObject()) HandleDrag();
}

float CameraController::Size() const { return Require(mainCamera, "mainCamera").orthographicSize; }

// Moves the slider along with the camera; otherwise the easing in HandleZoom would pull the size
// back to the slider's old value.
void CameraController::SetSize(float size) {
    Require(mainCamera, "mainCamera").orthographicSize = size;
    Require(cameraZoomSlider, "cameraZoomSlider").SetValue(size);
}

void CameraController::HandleZoom() {
    const float scroll = Input::MouseScrollDelta().y;
    // A positive scroll shrinks the size, which zooms in.
    if (scroll != 0) SetSize(std::clamp(Size() - scroll * zoomSpeed, minZoom, maxZoom));

    if (Input::TouchCount() == 2) {
        const Touch& a = Input::GetTouch(0);
        const Touch& b = Input::GetTouch(1);
        // Taking off each finger's movement gives the distance one frame ago. Fingers spreading
        // from 200 to 260 give -60, so the size shrinks and the view zooms in.
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Length();
        const float now = (a.position - b.position).Length();
        SetSize(std::clamp(Size() + (before - now) * zoomSpeed * float(Time::deltaTime), minZoom, maxZoom));
    }

    // Scroll and pinch have already set the slider to the camera's size, so a gap here comes from
    // elsewhere, such as the player moving the slider. Only the camera is changed, as the slider
    // is the target.
    const float target = Require(cameraZoomSlider, "cameraZoomSlider").Value();
    const float size = Size();
    if (std::fabs(target - size) > kSliderDeadZone) {
        // A frame of 0.05 seconds covers half the gap. The limit of 1 lets a long frame land on
        // the slider's value and not beyond it.
        const float t = std::clamp(float(Time::deltaTime) * kSliderEaseRate, 0.f, 1.f);
        Require(mainCamera, "mainCamera").orthographicSize = size + (target - size) * t;
    }
    CalculateCameraBounds();
}

void CameraController::HandleDrag() {
    if (!canDrag) return;
    Camera& camera = Require(mainCamera, "mainCamera");
    SceneObject& rig = camera.Owner();
    if (Input::GetMouseButtonDown(0)) {
        // The world point that was grabbed; it stays fixed for the whole drag.
        dragOrigin = camera.ScreenToWorld(Input::MousePosition());
        dragging_ = true;
    }
    // Only a press this step saw begin moves the view: one that began over the UI, under
    // a popup or during a glide has no origin of its own.
    if (Input::GetMouseButton(0) && dragging_) {
        const Vec2 p = rig.Position();
        const Vec2 w = camera.ScreenToWorld(Input::MousePosition());
        // The pull is at most the whole way to where the grabbed point is under the pointer:
        // at long frames the pan factor times the frame would carry the view past it, and
        // further each frame, until it hit the edge.
        const float pull = std::min(dragSpeed * float(Time::deltaTime), 1.f);
        // Measured again each frame from the moved camera, so the difference shrinks as the
        // grabbed point nears the pointer. With the camera at x 10, the grabbed point at 4 and the
        // pointer at 3, a full pull aims at 11 and half a pull at 10.5.
        const Vec2 target = ClampToBounds(p + (dragOrigin - w) * pull);
        rig.SetPosition(SmoothDamp(p, target, velocity, dragSmoothTime, float(Time::deltaTime)));
    }
    if (Input::GetMouseButtonUp(0)) {
        dragging_ = false;
        // The smoothing ends with the release, and the view is put within the bounds at once.
        ClampCameraPosition();
    }
}

// Limits the camera's centre so that the view's edges stay in the area. In an area from 0 to 20, a
// half extent of 5 allows 5 to 15; a half extent of 12 does not fit and gives 12.
Vec2 CameraController::ClampToBounds(Vec2 target) const {
    auto clampAxis = [](float v, float lo, float hi, float half) {
        // A view wider than the area keeps to its lower edge whatever the target, so a
        // drag cannot flip it between the two edges.
        if (v < lo + half || hi - half < lo + half) return lo + half;
        if (v > hi - half) return hi - half;
        return v;
    };
    return {clampAxis(target.x, minBounds.x, maxBounds.x, cameraHalfWidth),
            clampAxis(target.y, minBounds.y, maxBounds.y, cameraHalfHeight)};
}

void CameraController::ClampCameraPosition() {
    SceneObject& rig = Require(mainCamera, "mainCamera").Owner();
    rig.SetPosition(ClampToBounds(rig.Position()));
}

// Glides to the teacher with dragging off, so a drag cannot pull against the tween; the end of the
// glide turns it on again.
void CameraController::FocusOnMainTeacher(Vec2 teacherPosition) {
    canDrag = false;
    SceneObject& rig = Require(mainCamera, "mainCamera").Owner();
    // Ends an earlier glide first, or two tweens would move the camera at once.
    KillTweens(&rig);
    // The controller may be gone before the glide ends, so the callback checks a weak reference
    // and does not rely on this.
    Weak<CameraController> self(this);
    TweenPosition(&rig, teacherPosition, focusSeconds).SetEase(Ease::InOutQuad).OnComplete([self] {
        if (self) self->canDrag = true;
    });
}

bool CameraController::IsPointerOverUIObject() { return EventSystem::Current().IsPointerOverUI(); }

// The main camera is not listed, because Start falls back to Camera::Main when none is set.
void CameraController::DeclareReferences(ReferenceList& list) const {
    list.Add("spriteRenderer", spriteRenderer);
    list.Add("mapSpriteRenderer", mapSpriteRenderer);
    list.Add("cameraZoomSlider", cameraZoomSlider);
}

}  // namespace game
