/*
 * Resolves a sorting layer's name to its number when it is set, so that sorting compares integers
 * and looks up no names.
 */
#include "engine/world/WorldRenderer.h"

#include "engine/core/Log.h"

namespace engine {

void WorldRenderer::SetSortingLayer(const std::string& name) {
    int value = SortingLayers::Value(name);
    // "Default" itself also gives kDefault, so the name decides whether the lookup failed.
    if (value == SortingLayers::kDefault && name != "Default") {
        Log::Warning("Unknown sorting layer \"" + name + "\" on " + Owner().Path() +
                     "; using Default");
        layerName_ = "Default";
    } else {
        layerName_ = name;
    }
    layerValue_ = value;
}

}  // namespace engine
