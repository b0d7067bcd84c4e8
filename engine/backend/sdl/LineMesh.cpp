#include "engine/backend/sdl/LineMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr float kMergeDistance = 0.01f;
// Beyond this the mitre of a sharp corner would spike out; such corners get a bevel.
constexpr float kMiterLimit = 4.f;

Vec2 Normalized(Vec2 v) {
    float length = v.Length();
    return length > 0 ? v / length : Vec2{};
}

Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

LineMesh BuildLineMesh(const std::vector<Vec2>& input, float startWidth, float endWidth,
                       Color startColor, Color endColor) {
    LineMesh mesh;
    std::vector<Vec2> points;
    points.reserve(input.size());
    for (Vec2 p : input)
        if (points.empty() || (p - points.back()).Length() > kMergeDistance) points.push_back(p);
    if (points.size() < 2) return mesh;

    std::vector<float> along(points.size(), 0.f);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + (points[i] - points[i - 1]).Length();
    float total = along.back();

    auto widthAndColor = [&](std::size_t i, float& halfWidth, Color& color) {
        float t = total > 0 ? along[i] / total : 0.f;
        float width = std::max(0.f, Lerp(startWidth, endWidth, t));
        color = Lerp(startColor, endColor, t);
        if (width < 1.f) {
            color.a *= width;
            width = 1.f;
        }
        halfWidth = width / 2;
    };

    // Each segment is its own quad; at a corner both quads end on the shared mitre
    // points, or on their own ends (a bevel) when the corner is too sharp.
    std::size_t segments = points.size() - 1;
    int previousEnd = 0;  // the previous segment's end pair; a wedge vertex may follow it
    for (std::size_t s = 0; s < segments; ++s) {
        Vec2 dir = Normalized(points[s + 1] - points[s]);
        Vec2 normal = Perpendicular(dir);
        int base = int(mesh.vertices.size());
        bool bevelAtStart = false;
        for (std::size_t end = 0; end < 2; ++end) {
            std::size_t i = s + end;
            float half = 0;
            Color color;
            widthAndColor(i, half, color);
            Vec2 offset = normal * half;
            bool interior = (end == 0 && i > 0) || (end == 1 && i + 1 < points.size());
            if (interior) {
                Vec2 other = end == 0 ? Normalized(points[i] - points[i - 1])
                                      : Normalized(points[i + 1] - points[i]);
                Vec2 miter = Normalized(Perpendicular(other) + normal);
                float cosine = Dot(miter, normal);
                if (cosine > 1.f / kMiterLimit)
                    offset = miter * (half / cosine);
                else if (end == 0)
                    bevelAtStart = true;
            }
            mesh.vertices.push_back({points[i] + offset, color});
            mesh.vertices.push_back({points[i] - offset, color});
        }
        mesh.indices.insert(mesh.indices.end(),
                            {base, base + 1, base + 2, base + 1, base + 3, base + 2});
        if (bevelAtStart) {
            // Fill the wedge between the previous segment's end and this one's start.
            int centre = int(mesh.vertices.size());
            mesh.vertices.push_back({points[s], mesh.vertices[std::size_t(base)].color});
            mesh.indices.insert(mesh.indices.end(),
                                {centre, previousEnd, base, centre, previousEnd + 1, base + 1});
        }
        previousEnd = base + 2;
    }
    return mesh;
}

}  // namespace engine::sdl
