/*
 * Derives the view of the world from the object's position, orthographic size and current Screen
 * size, and picks the main camera. Point conversions go through a WorldView built on each call.
 * Enabled cameras wait in a static list in enabling order, beside a separate handle for an
 * explicit choice, and Main reads both.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

namespace {
// Weak handles: a camera of a runtime that is gone simply reads as empty.
std::vector<Weak<Camera>>& EnabledCameras() {
    static std::vector<Weak<Camera>> cameras;
    return cameras;
}
Weak<Camera>& ChosenMain() {
    static Weak<Camera> chosen;
    return chosen;
}
}  // namespace

float Camera::Aspect() const {
    return Screen::height > 0 ? float(Screen::width) / float(Screen::height) : 1.f;
}

float Camera::PixelsPerUnit() const {
    // Size 5 on a screen 1000 pixels high gives 1000 / 10 = 100; the minimum keeps the divisor
    // above zero.
    return float(Screen::height) / (2 * std::max(orthographicSize, kMinOrthographicSize));
}

WorldView Camera::View() const {
    return {Position(), PixelsPerUnit(), {float(Screen::width), float(Screen::height)}};
}

Vec2 Camera::ScreenToWorld(Vec2 screenPixels) const {
    return View().ToWorld(screenPixels);
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return View().ToScreen(world);
}

Rect Camera::VisibleWorldRect() const {
    float halfHeight = std::max(orthographicSize, kMinOrthographicSize);
    float halfWidth = halfHeight * Aspect();
    Vec2 p = Position();
    return {p.x - halfWidth, p.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Camera* Camera::Main() {
    // A chosen camera that is switched off is skipped but stays chosen, so it is main again once
    // enabled.
    if (Camera* chosen = ChosenMain().Get(); chosen && chosen->IsActiveAndEnabled()) return chosen;
    for (auto& weak : EnabledCameras())
        if (Camera* c = weak.Get(); c && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::MakeMain() {
    ChosenMain() = Weak<Camera>(this);
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    std::erase_if(cameras, [](const Weak<Camera>& w) { return !w; });
    // A camera enabled again goes to the back and loses its earlier turn.
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(EnabledCameras(), [this](const Weak<Camera>& w) { return !w || w == this; });
}

}  // namespace engine
