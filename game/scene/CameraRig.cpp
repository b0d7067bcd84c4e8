/*
 * Creates the main camera, the CameraController that works on it and the on-screen zoom and
 * re-centre controls. BuildCameraRig copies the tuned values into the controller, then links it to
 * the camera, the two grounds and the slider. The handler's game area must be set before the call,
 * and the campus ground must exist for the map renderer to be found. BuildBottomBar later takes
 * that renderer and finds the controls by name, so the rig comes before the bar.
 */
#include "game/scene/CameraRig.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteLoader.h"
#include "engine/world/SpriteRenderer.h"
#include "game/camera/CameraController.h"
#include "game/camera/PlayerInterection.h"
#include "game/campus/model/CampusLayout.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/CanvasHandler.h"
#include "game/interface/Style.h"
#include "game/scene/Art.h"
#include "game/scene/CampusMap.h"
#include "game/shell/GameplayScreenHandler.h"

namespace game {

using namespace engine;

namespace {

// Over the world, under the bars and the popups.
constexpr int kControlsCanvasOrder = 5;
constexpr float kSliderHeight = 480;
constexpr float kControlWidth = 110;
constexpr float kTrackWidth = 16;
constexpr float kHandleSize = 64;
constexpr float kMarkHeight = 90;
// 480 + 2 * 90 + 40 = 700: the slider, a mark at each end and 40 units of spare room shared
// between them.
constexpr float kControlsHeight = kSliderHeight + 2 * kMarkHeight + 40;
constexpr float kRecentreSize = 120;
constexpr float kEdgeInset = 36;
// The controls sit a little above the screen's middle, the re-centre button under them.
constexpr float kRecentreGap = 80;

// The map has zoom limits of its own beside the general pair; a field added to CameraValues
// reaches the controller only once it is copied here.
void Apply(CameraController& c, const CameraValues& v) {
    c.zoomSpeed = v.zoomSpeed;
    c.minZoom = v.minZoom;
    c.maxZoom = v.maxZoom;
    c.mapMinZoom = v.mapMinZoom;
    c.mapMaxZoom = v.mapMaxZoom;
    c.dragSpeed = v.dragSpeed;
    c.dragSmoothTime = v.dragSmoothTime;
    c.focusSeconds = v.focusSeconds;
    c.lastMainGamePosition = {v.lastMainGamePosition.x, v.lastMainGamePosition.y};
    c.lastMainGameZoom = v.lastMainGameZoom;
    c.lastMapZoom = v.lastMapZoom;
}

// anchorY picks the end, 1 for the top and 0 for the bottom, and y moves the mark's centre from
// there.
Text& Mark(SceneObject& parent, const char* name, const char* text, float anchorY, float y) {
    Text& mark = CreateText(parent, name, text, 60);
    mark.SetWeight(FontWeight::Black);
    mark.SetColor(style::textColor);
    mark.SetAlignment(HAlign::Center, VAlign::Middle);
    mark.SetRaycastTarget(false);
    RectTransform::Of(mark.Owner()).Place({0.5f, anchorY}, {kControlWidth, kMarkHeight}, {0, y});
    return mark;
}

// The vertical zoom slider on a white pill: the closest zoom at the top ("+"), the
// farthest at the bottom.
Slider& BuildZoomSlider(SceneObject& zoomControls) {
    Image& back = CreateImage(zoomControls, "Background", Color::White());
    art::PillImage(back, Color::FromRgb(0xFFFFFF, 0.92f), kControlWidth);
    RectTransform::Of(back.Owner()).Stretch();
    art::DropShadow(back.Owner());
    // The centre lies 45 + 8 = 53 below the top, so the mark spans 8 to 98; the slider, centred in
    // the 700 units, starts at 110.
    Mark(zoomControls, "ZoomIn", "+", 1, -kMarkHeight / 2 - 8);
    Mark(zoomControls, "ZoomOut", "\u2212", 0, kMarkHeight / 2 + 8);

    // TopToBottom makes the value grow downward, so the smallest orthographic size, the closest
    // view, is at the top.
    SliderParts parts = CreateSlider(zoomControls, "ZoomSlider", SliderDirection::TopToBottom);
    RectTransform::Of(parts.slider->Owner()).Place({0.5f, 0.5f}, {kControlWidth, kSliderHeight});
    art::PillImage(*parts.background, style::inactiveColor, kTrackWidth);
    // (110 - 16) / 2 = 47 on each side narrows the track to 16.
    RectTransform::Of(parts.background->Owner())
        .Stretch((kControlWidth - kTrackWidth) / 2, 0, (kControlWidth - kTrackWidth) / 2, 0);
    // The fill would only repeat the handle's place.
    parts.fillArea->SetActive(false);
    art::PillImage(*parts.handle, style::accentColor, kHandleSize);
    // The width is relative to the slider's 110 units: -46 leaves 64, the same as the height, so
    // the pill becomes a circle.
    RectTransform::Of(parts.handle->Owner()).SetSizeDelta({-(kControlWidth - kHandleSize), kHandleSize});
    art::DropShadow(parts.handle->Owner());
    return *parts.slider;
}

void BuildRecentreButton(SceneObject& canvas) {
    ButtonParts parts = CreateButton(canvas, "RecenterButton", "", style::accentColor);
    SceneObject& button = parts.button->Owner();
    art::PillImage(*parts.face, style::accentColor, kRecentreSize);
    parts.label->Owner().SetActive(false);
    // The centre's y is 80 - 350 - 30 - 60 = -360, so the button's top at -300 lies 30 under the
    // controls' lower edge at -270. Its x is -36 - 60 = -96, the same centre line as the zoom
    // controls.
    RectTransform::Of(button)
        .Place({1, 0.5f}, {kRecentreSize, kRecentreSize},
               {-kEdgeInset - kRecentreSize / 2, kRecentreGap - kControlsHeight / 2 - 30 - kRecentreSize / 2});
    art::DropShadow(button);
    Image& icon = CreateImage(button, "Icon", Color::White(), LoadSprite("art/ui/recenter.svg"));
    icon.SetRaycastTarget(false);
    RectTransform::Of(icon.Owner()).Place({0.5f, 0.5f}, {72, 72});
}

}  // namespace

CameraController& BuildCameraRig(SceneObject& root, GameplayScreenHandler& handler,
                                 const SceneValues& values) {
    SceneObject& gameplayScreen = handler.Owner();
    SceneObject* cameraObject = root.CreateChild("Main Camera");
    auto& camera = cameraObject->AddComponent<Camera>();
    const CameraValues& v = values.cameraController;
    camera.MakeMain();

    SceneObject* rig = gameplayScreen.CreateChild("CameraController");
    auto& controller = rig->AddComponent<CameraController>();
    Apply(controller, v);
    controller.mainCamera = &camera;
    controller.spriteRenderer = handler.gameAreaObj->GetComponent<SpriteRenderer>();
    // The campus's ground, built with the gameplay screen, bounds the camera on the map.
    SceneObject* mapArea = gameplayScreen.Find(kMapAreaName);
    controller.mapSpriteRenderer = mapArea ? mapArea->GetComponent<SpriteRenderer>() : nullptr;
    // The controller starts on the map, so the camera starts there too: the bottom bar's
    // first switch to the school then keeps the map's view as the map's.
    if (mapArea) cameraObject->SetLocalPosition(mapArea->Position() + Vec2{kCampusViewX, 0});
    // The same value as the controller's lastMapZoom, so camera and controller agree on the first
    // view.
    camera.orthographicSize = v.lastMapZoom;
    rig->AddComponent<PlayerInterection>();

    Canvas& canvas = CreateCanvas(root.GetRuntime(), "CameraControls", &gameplayScreen);
    canvas.Owner().AddComponent<CanvasHandler>();  // tablets scale by height
    canvas.SetSortingOrder(kControlsCanvasOrder);
    SceneObject& zoom = CreateUiObject(canvas.Owner(), "ZoomControls");
    RectTransform::Of(zoom).Place({1, 0.5f}, {kControlWidth, kControlsHeight},
                                  {-kEdgeInset - kRecentreSize / 2, kRecentreGap});
    controller.cameraZoomSlider = &BuildZoomSlider(zoom);
    BuildRecentreButton(canvas.Owner());
    return controller;
}

}  // namespace game
