#include "game/staff/ConnectionLine.h"

#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

namespace game {

engine::SceneObject& DrawConnectionLine(engine::SceneObject& connectionParent, engine::Color color,
                                        const std::array<engine::Vec2, 4>& points) {
    engine::SceneObject* line = connectionParent.CreateChild("Connection");
    auto& renderer = line->AddComponent<engine::LineRenderer>();
    renderer.SetWidth(0.1f);
    renderer.SetColor(color);
    renderer.SetSortingOrder(-10);
    // A child straight below its parent makes an elbow of no width: its corners fall on
    // the straight line, and a corner there would draw a notch.
    auto& pts = renderer.points;
    pts.assign(points.begin(), points.end());
    for (std::size_t i = 1; i + 1 < pts.size();) {
        const engine::Vec2 a = pts[i] - pts[i - 1], b = pts[i + 1] - pts[i];
        if (std::abs(a.x * b.y - a.y * b.x) < 1e-4f)
            pts.erase(pts.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    return *line;
}

void ReadLineColor(const std::string& text, std::string_view owner, engine::Color& color) {
    if (auto c = engine::ParseColorValue(text))
        color = *c;
    else
        engine::Log::Error(std::string(owner) + ": the chart's line colour \"" + text +
                           "\" is not a colour; the default stays");
}

}  // namespace game
