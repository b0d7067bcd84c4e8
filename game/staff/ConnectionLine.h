#pragma once
// One connection line of a chart: a "Connection" object under the lines' parent with a
// line renderer through the elbow's points, in the charts' line style.
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/world/LineRenderer.h"
#include "game/staff/model/ChartLines.h"

namespace game {

engine::LineRenderer& DrawConnectionLine(engine::SceneObject& connectionParent, engine::Color color,
                                         const ElbowPoints& points);

}  // namespace game
