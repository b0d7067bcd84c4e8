// The chart's layout and its elbow lines.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/shell/Require.h"
#include "game/staff/ConnectionLine.h"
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
    const auto points = ConnectionPoints(parent.Position(), child.Position(), child.GetComponent<SchoolTag>() != nullptr);
    lineList.push_back(
        &DrawConnectionLine(Require(connectionParent, "TeacherManager.connectionParent"), lineColor, points));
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
