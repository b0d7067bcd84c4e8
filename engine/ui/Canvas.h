#pragma once
// A canvas draws the UI objects under it. A root canvas either covers the screen
// (overlay; its scaler maps reference units to pixels) or lives in the world (its
// object's scale gives world units per canvas unit). A canvas further down the tree
// groups its subtree; with override sorting it is sorted on its own layer and order,
// above or below the canvas it sits in. A canvas takes touches only with a
// GraphicRaycaster on its object.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class CanvasScaler;

class Canvas : public UiBehaviour {
public:
    static constexpr UiRole kRole = UiRole::Canvas;
    UiRole Role() const override { return kRole; }

    RenderMode Mode() const { return mode_; }
    void SetRenderMode(RenderMode mode);
    // World space with the object's scale set to `worldUnitsPerCanvasUnit` (0.01: one
    // world unit is 100 canvas units).
    void SetWorldSpace(float worldUnitsPerCanvasUnit = 0.01f);

    const std::string& SortingLayerName() const { return layerName_; }
    int SortingLayerValue() const { return layerValue_; }
    // Unknown names fall back to the default layer, with a warning.
    void SetSortingLayer(const std::string& name);
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);

    // No active canvas above this one.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Screen pixels per canvas unit of a screen-space root: the scaler's factor, or 1.
    float ScaleFactor() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const CanvasScaler* Scaler() const;

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    std::string layerName_ = "Default";
    int layerValue_ = 0;
    int order_ = 0;
    bool overrideSorting_ = false;
    // The scaler on the object as last looked up, and the components it was found among.
    mutable const CanvasScaler* scaler_ = nullptr;
    mutable std::uint64_t scalerStamp_ = 0;
};

// Scales a screen-space root canvas with the screen: the reference resolution fits the
// screen's width (match 0), its height (match 1) or a blend between.
class CanvasScaler : public Behaviour {
public:
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 reference);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // Pixels per reference unit for the current screen.
    float ScaleFactor() const;
    static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);

private:
    Vec2 reference_{1080, 1920};
    float match_ = 0;
};

// Lets the pointer system hit the graphics of the canvas on the same object.
class GraphicRaycaster : public UiBehaviour {
public:
    UiRole Role() const override { return UiRole::Raycaster; }

protected:
    void Awake() override;
};

}  // namespace engine
