#include "game/staff/ConnectionLine.h"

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
    // A child straight below its parent makes an elbow of no width: its two corners
    // coincide, and a zero-length segment would draw a notch.
    for (engine::Vec2 p : points)
        if (renderer.points.empty() || !(renderer.points.back() == p)) renderer.points.push_back(p);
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
