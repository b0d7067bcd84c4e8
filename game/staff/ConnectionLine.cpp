#include "game/staff/ConnectionLine.h"

namespace game {

engine::LineRenderer& DrawConnectionLine(engine::SceneObject& connectionParent, engine::Color color,
                                         const ElbowPoints& points) {
    auto& line = connectionParent.CreateChild("Connection")->AddComponent<engine::LineRenderer>();
    line.SetWidth(kConnectionWidth);
    line.SetColor(color);
    line.points.assign(points.begin(), points.end());
    return line;
}

}  // namespace game
