/*
 * Turns a tree into world positions with one breadth-first list of its nodes. The list is read
 * backwards to measure widths and place children relative to their parent, then forwards to add
 * those offsets up into world positions. The maps are keyed by node address, so a node must stand
 * in the tree only once. The label and line helpers keep no state.
 */
#include "game/staff/model/HierarchyLayout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace game {

using engine::Vec2;

std::vector<NodePlacement> LayOutHierarchy(const SchoolHierarchy& root, Vec2 rootPosition,
                                           const HierarchySpacing& spacing,
                                           const IsCategoryNode& isCategory,
                                           const MinimumLeaves& minimumLeaves) {
    std::vector<const SchoolHierarchy*> order{&root};
    // Goes by index because the loop appends to the list it walks, which may move its storage.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (const auto& child : order[i]->Children)
            if (child) order.push_back(child.get());

    // Widths in leaves, deepest nodes first so every child is known before its parent.
    std::unordered_map<const SchoolHierarchy*, int> width;
    std::unordered_map<const SchoolHierarchy*, Vec2> offset;  // from the parent
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const SchoolHierarchy& node = **it;
        int w = 0;
        for (const auto& child : node.Children)
            if (child) w += width[child.get()];
        width[&node] = std::max({w, 1, minimumLeaves ? minimumLeaves(node) : 1});
        if (w == 0) continue;
        const float h = spacing.horizontal;
        // The leftmost leaf, with all leaves spread evenly round the parent: 4 leaves at spacing 3
        // start at -4.5.
        float x = h * float(w - 1) * -0.5f;
        int index = 0;
        std::vector<const SchoolHierarchy*> laid;
        for (const auto& child : node.Children) {
            if (!child) continue;
            float gap = spacing.vertical;
            // The factor runs 1, 2, 4 and then stays at 4, so a vertical spacing of 4 gives drops
            // of 4, 8 and 16.
            if (isCategory && isCategory(*child)) gap *= float(1 << std::min(index, 2));
            const float span = h * float(width[child.get()] - 1);
            offset[child.get()] = {x + span * 0.5f, -gap};
            x += span + h;
            laid.push_back(child.get());
            ++index;
        }
        // Centred over the first and last child.
        const float shift = (offset[laid.front()].x + offset[laid.back()].x) * 0.5f;
        for (const SchoolHierarchy* child : laid) offset[child].x -= shift;
    }

    std::unordered_map<const SchoolHierarchy*, Vec2> world{{&root, rootPosition}};
    std::vector<NodePlacement> out;
    out.reserve(order.size());
    out.push_back({&root, rootPosition});
    for (const SchoolHierarchy* node : order)
        for (const auto& child : node->Children) {
            if (!child) continue;
            // The parent's world position is already known, since parents come first in the list.
            const Vec2 p = world[node] + offset[child.get()];
            world[child.get()] = p;
            out.push_back({child.get(), p});
        }
    return out;
}

int LeavesForLabel(float labelWidth, float horizontalSpacing) {
    // Written as negations so that NaN also ends at one leaf.
    if (!(horizontalSpacing > 0) || !(labelWidth > 0)) return 1;
    // A label 5.5 wide at spacing 3 needs 6.5 / 3 leaves, rounded up to 3.
    return std::max(1, int(std::ceil((labelWidth + kLabelGap) / horizontalSpacing)));
}

std::array<Vec2, 4> ConnectionPoints(Vec2 parent, Vec2 child, bool childIsCategory) {
    // Lines to categories cross at one height however deep the child hangs; other lines turn
    // halfway.
    const float across = childIsCategory ? parent.y - kCategoryLineDrop : (parent.y + child.y) * 0.5f;
    return {parent, Vec2{parent.x, across}, Vec2{child.x, across}, child};
}

}  // namespace game
