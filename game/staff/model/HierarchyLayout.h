#pragma once
// Where the chart puts its nodes and how its elbow lines run. Leaves stand one
// horizontal spacing apart; each parent stands centred over its first and last child;
// grades and teachers hang one vertical spacing below their parent, the three
// categories 1, 2 and 4 spacings below the principal, stepping down from left to right.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "game/staff/model/SchoolHierarchy.h"

namespace game {

struct HierarchySpacing {
    float horizontal = 3;
    float vertical = 4;
};

struct NodePlacement {
    const SchoolHierarchy* node;
    engine::Vec2 position;  // world
};

using IsCategoryNode = std::function<bool(const SchoolHierarchy&)>;
// How many leaves wide a node is at least, whatever its children: its label's width.
using MinimumLeaves = std::function<int(const SchoolHierarchy&)>;

// World positions of every node of the subtree, parents before their children
// (breadth-first), with `root` staying at `rootPosition`: laying a chart out again
// moves nothing. A node is as wide as its leaves, or as `minimumLeaves` asks, so that
// a wide label does not reach over its neighbours; its children stand centred under it.
std::vector<NodePlacement> LayOutHierarchy(const SchoolHierarchy& root, engine::Vec2 rootPosition,
                                           const HierarchySpacing& spacing,
                                           const IsCategoryNode& isCategory,
                                           const MinimumLeaves& minimumLeaves = {});

// The leaves a label of that width needs with a clear gap to the next label.
int LeavesForLabel(float labelWidth, float horizontalSpacing);
inline constexpr float kLabelGap = 1;

// How far below the principal the line to a category runs across.
inline constexpr float kCategoryLineDrop = 1.75f;

// The four points of the elbow line from a parent down to a child: down, across, down.
std::array<engine::Vec2, 4> ConnectionPoints(engine::Vec2 parent, engine::Vec2 child,
                                             bool childIsCategory);

}  // namespace game
