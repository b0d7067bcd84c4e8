/*
 * Keeps a canvas registered with the UiSystem while it is enabled, finds the root among nested
 * canvases and works out the pixel scale from the screen size. Changes to mode, reference or match
 * mark the layout dirty, while the sorting setters only store their values. ScaleFactor goes
 * through a cached lookup of the scaler on the same object.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DrawList.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
    RectTransform::Of(Owner());
}

void Canvas::OnEnable() {
    Owner().GetRuntime().System<UiSystem>().Register(*this);
    RectTransform::MarkLayoutDirty();
}

void Canvas::OnDisable() {
    Owner().GetRuntime().System<UiSystem>().Unregister(*this);
    RectTransform::MarkLayoutDirty();
}

void Canvas::SetRenderMode(RenderMode mode) {
    mode_ = mode;
    RectTransform::MarkLayoutDirty();
}

void Canvas::SetWorldSpace(float worldUnitsPerCanvasUnit) {
    SetRenderMode(RenderMode::WorldSpace);
    Owner().SetLocalScale(worldUnitsPerCanvasUnit);
}

void Canvas::SetSortingLayer(const std::string& name) {
    if (name != "Default" && SortingLayers::Value(name) == SortingLayers::kDefault)
        Log::Warning("Unknown sorting layer \"" + name + "\" on canvas " + Owner().Path() +
                     "; using the default layer");
    // The name is kept as given even when unknown, so SortingLayerName can differ from the layer
    // really used.
    layerName_ = name;
    layerValue_ = SortingLayers::Value(name);
}

void Canvas::SetSortingOrder(int order) {
    order_ = order;
}

void Canvas::SetOverrideSorting(bool on) {
    overrideSorting_ = on;
}

bool Canvas::IsRootCanvas() const {
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (auto* c = UiComponentOn<Canvas>(*o); c && c->IsActiveAndEnabled()) return false;
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    // The walk goes on to the top, so the last match, the highest active canvas, wins; disabled
    // ones are passed over.
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (auto* c = UiComponentOn<Canvas>(*o); c && c->IsActiveAndEnabled()) root = c;
    return *root;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = Scaler();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1.f;
}

const CanvasScaler* Canvas::Scaler() const {
    // Asked for by every layout of the canvas: looked up again only when the components
    // change or the one found is going. Those before it were going already, and going
    // is for good, so none of them can count again.
    const std::uint64_t stamp = Owner().ComponentsStamp();
    // A null result is cached too, so a canvas without a scaler does not search again until the
    // stamp changes.
    if (stamp != scalerStamp_ || (scaler_ && scaler_->IsPendingDestroy())) {
        scaler_ = Owner().GetComponent<CanvasScaler>();
        scalerStamp_ = stamp;
    }
    return scaler_;
}

void CanvasScaler::SetReferenceResolution(Vec2 reference) {
    // ScaleFactorFor divides by both sides and takes a logarithm, so neither may be zero or
    // negative.
    if (reference.x <= 0 || reference.y <= 0) {
        Log::Error("CanvasScaler on " + Owner().Path() +
                   ": the reference resolution must be positive");
        return;
    }
    reference_ = reference;
    RectTransform::MarkLayoutDirty();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.f, 1.f);
    RectTransform::MarkLayoutDirty();
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor({float(Screen::width), float(Screen::height)}, reference_, match_);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0) return 1.f;
    // Blending in log space keeps a half-way match fair to both axes.
    float w = std::log2(screen.x / reference.x);
    float h = std::log2(screen.y / reference.y);
    // For a 2160x960 screen and a 1080x1920 reference, w is 1 and h is -1: match 0 gives 2, match
    // 1 gives 0.5 and match 0.5 gives 1, where a plain average would give 1.25.
    return std::exp2(Lerp(w, h, match));
}

void GraphicRaycaster::Awake() {
    // The result is dropped: asking for the system is enough to have it created.
    Owner().GetRuntime().System<EventSystem>();
}

}  // namespace engine
