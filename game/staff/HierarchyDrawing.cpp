// The chart's layout and its elbow lines.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/world/LineRenderer.h"
#include "game/shell/Require.h"
#include "game/staff/GradeTag.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/model/HierarchyLayout.h"

namespace game {

using namespace engine;

namespace {

bool IsCategory(const SchoolHierarchy& node) {
    return node.Representation && node.Representation->GetComponent<SchoolTag>();
}

}  // namespace

void TeacherManager::PositionHierarchy(const SchoolHierarchy& root) {
    if (!root.Representation) return;
    const auto placements = LayOutHierarchy(root, root.Representation->Position(),
                                            {horizontalSpacing, verticalSpacing}, IsCategory);
    // Parents come first, so each child is placed after the parent that carries it.
    for (const auto& p : placements)
        if (p.node->Representation) p.node->Representation->SetPosition(p.position);
}

void TeacherManager::DrawConnection(const SceneObject& parent, const SceneObject& child) {
    SceneObject* line = Require(connectionParent, "TeacherManager.connectionParent").CreateChild("Connection");
    lineList.push_back(line);
    auto& renderer = line->AddComponent<LineRenderer>();
    renderer.SetWidth(0.1f);
    renderer.SetColor(lineColor);
    renderer.SetSortingOrder(-10);
    const auto points = ConnectionPoints(parent.Position(), child.Position(), child.GetComponent<SchoolTag>() != nullptr);
    // A child straight below its parent makes an elbow of no width: its corners fall on
    // the straight line, and a corner there would draw a notch.
    renderer.points.assign(points.begin(), points.end());
    auto& pts = renderer.points;
    for (std::size_t i = 1; i + 1 < pts.size();) {
        const Vec2 a = pts[i] - pts[i - 1], b = pts[i + 1] - pts[i];
        if (std::abs(a.x * b.y - a.y * b.x) < 1e-4f)
            pts.erase(pts.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

void TeacherManager::DrawConnections(const SchoolHierarchy& node) {
    PositionHierarchy(node);
    for (const auto& child : node.Children) {
        if (!child || !child->Representation || !node.Representation) continue;
        DrawConnection(*node.Representation, *child->Representation);
        DrawConnections(*child);
    }
}

void TeacherManager::RemoveLine() {
    for (SceneObject* line : lineList) Owner().GetRuntime().Destroy(line);
    lineList.clear();
}

void TeacherManager::Redraw() {
    RemoveLine();
    if (schoolHierarchy) DrawConnections(*schoolHierarchy);
}

}  // namespace game
