#pragma once
// The base of everything the world draws (sprites, lines, particles, texts). A renderer
// draws nothing itself: CollectWorldDrawables asks it for its bounds and its commands.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/world/WorldView.h"

namespace engine {

class WorldRenderer : public Behaviour {
public:
    const std::string& SortingLayerName() const { return layerName_; }
    int SortingLayerValue() const { return layerValue_; }
    // "Default" or "Tutorial"; unknown names fall back to the default layer, with a warning.
    void SetSortingLayer(const std::string& name);
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    // World-space bounding rectangle; empty when there is nothing to draw.
    Rect Bounds() const { return BoundsAt(WorldPose::Of(Owner())); }

    // For the collector, which walks the tree with the poses already at hand.
    virtual Rect BoundsAt(const WorldPose& pose) const = 0;
    virtual void AddCommands(const WorldPose& pose, const WorldView& view, DrawList& out) const = 0;

private:
    std::string layerName_ = "Default";
    int layerValue_ = SortingLayers::kDefault;
    int order_ = 0;
};

}  // namespace engine
