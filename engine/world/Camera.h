#pragma once
// The orthographic camera of the world: it looks at its object's world position and
// shows `orthographicSize` world units above and below the screen's centre. Screen
// points are pixels with the origin at the lower left, y up.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/WorldView.h"

namespace engine {

class Camera : public Behaviour {
public:
    // Half the visible height in world units; a larger value shows more of the world.
    // Values below kMinOrthographicSize count as that minimum.
    float orthographicSize = 5;
    // Filled over the whole screen beneath the world when not fully transparent.
    Color backgroundColor = Color::Clear();

    static constexpr float kMinOrthographicSize = 0.001f;

    // Screen width over height; 1 while the screen has no height.
    float Aspect() const;
    Vec2 Position() const { return Owner().Position(); }
    // Screen pixels per world unit at the current zoom.
    float PixelsPerUnit() const;
    Vec2 ScreenToWorld(Vec2 screenPixels) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Rect VisibleWorldRect() const;
    WorldView View() const;

    // The camera made main with MakeMain while it is active and enabled, else the
    // active and enabled camera that was enabled first; null when there is none.
    static Camera* Main();
    void MakeMain();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
