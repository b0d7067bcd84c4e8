#pragma once
// Moves and zooms the one orthographic camera over the two areas (the school and the
// campus map): one remembered view per area, drag with smooth damping inside the area's
// sprite, wheel, pinch and slider zoom, and a glide to a point of interest.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shell/SceneReferences.h"

namespace engine {
class Camera;
class Slider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CameraController : public engine::Behaviour, public HasSceneReferences {
public:
    // Positions are 2D: the world has no depth, the camera always looks along it.
    engine::Camera* mainCamera = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::SpriteRenderer* mapSpriteRenderer = nullptr;
    float zoomSpeed = 0.5f;
    float minZoom = 2;
    float maxZoom = 10;
    float mapMinZoom = 2;
    float mapMaxZoom = 10;
    float dragSpeed = 1;
    engine::Vec2 dragOrigin;
    engine::Vec2 minBounds;
    engine::Vec2 maxBounds;
    float cameraHalfWidth = 0;
    float cameraHalfHeight = 0;
    engine::Slider* cameraZoomSlider = nullptr;
    engine::Vec2 lastMainGamePosition;
    float lastMainGameZoom = 5;
    engine::Vec2 lastMapPosition;
    float lastMapZoom = 5;
    bool canDrag = true;
    bool _isOnMainGame = false;
    engine::Vec2 velocity;
    // Seconds the drag's damping takes to settle, and the length of a focus glide.
    float dragSmoothTime = 0.2f;
    float focusSeconds = 0.5f;

    // Writing a new value remembers the view of the area being left.
    bool isOnMainGame() const { return _isOnMainGame; }
    void isOnMainGame(bool value);
    engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer; }
    void SpriteRenderer(engine::SpriteRenderer* value) { spriteRenderer = value; }
    engine::SpriteRenderer* MapSpriteRenderer() const { return mapSpriteRenderer; }
    void MapSpriteRenderer(engine::SpriteRenderer* value) { mapSpriteRenderer = value; }

    // Shows that area at its remembered view.
    void SetToArea(bool isMainArea);
    void SetZoom(float zoomValue);
    void CalculateCameraBounds();
    // Glides to a world point; dragging is off until the glide ends.
    void FocusOnMainTeacher(engine::Vec2 teacherPosition);
    // The same glide, for a teacher's figure (its world position).
    void FocusOnTeacher(engine::Vec2 teacherPosition) { FocusOnMainTeacher(teacherPosition); }
    void SetCanDragCamera(bool flag) { canDrag = flag; }

    engine::Vec2 ClampToBounds(engine::Vec2 target) const;
    void ClampCameraPosition();

    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void SwitchToArea(bool toMainGame);
    void HandleZoom();
    void HandleDrag();
    void ReadAreaBounds();
    void SetSize(float size);
    float Size() const;
    static bool IsPointerOverUIObject();

    bool dragging_ = false;
};

}  // namespace game
