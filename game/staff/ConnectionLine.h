#pragma once
// The charts' line style: each connection a "Connection" object under the lines' parent
// with a line renderer 0.1 wide through the elbow's points (a corner on a straight run
// is left out), behind the figures and tags.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/world/LineRenderer.h"

namespace game {

engine::SceneObject& DrawConnectionLine(engine::SceneObject& connectionParent, engine::Color color,
                                        const std::array<engine::Vec2, 4>& points);

// The line colour authored as text ("#8FA3B8" or a colour name) for `owner`; a text that
// is not a colour is logged and `color` keeps its value.
void ReadLineColor(const std::string& text, std::string_view owner, engine::Color& color);

}  // namespace game
