#pragma once
// Turns a polyline with widths and colours running from its start to its end into
// triangles, with mitred corners so elbow lines have no notch.
#include <vector>

#include "engine/core/Math.h"

namespace engine::sdl {

struct MeshVertex {
    Vec2 position;  // screen pixels, y up
    Color color;
};

struct LineMesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // triangles
};

// Widths below one pixel are drawn one pixel wide with their coverage as alpha, so thin
// lines fade instead of breaking up. Points closer than a hundredth of a pixel merge.
LineMesh BuildLineMesh(const std::vector<Vec2>& points, float startWidth, float endWidth,
                       Color startColor, Color endColor);

}  // namespace engine::sdl
