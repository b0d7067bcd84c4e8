// The chart's layout and its elbow lines.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/LineRenderer.h"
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

// A frame's width in the world's units at full scale, so that a chart laid out while it
// is hidden (scaled to nothing) comes out the same.
float FrameWidth(RectTransform& frame) {
    const Canvas* canvas = frame.OwningCanvas();
    return frame.SizeDelta().x * (canvas ? canvas->Owner().LocalScale().x : 1);
}

// The width of a node's label: a grade tag grows with its grades.
float LabelWidth(const SchoolHierarchy& node) {
    if (!node.Representation) return 0;
    if (auto* grade = node.Representation->GetComponent<GradeTag>(); grade && grade->rectPos)
        return FrameWidth(*grade->rectPos);
    if (auto* category = node.Representation->GetComponent<SchoolTag>(); category && category->frame)
        return FrameWidth(RectTransform::Of(category->frame->Owner()));
    return 0;
}

}  // namespace

void TeacherManager::PositionHierarchy(const SchoolHierarchy& root) {
    if (!root.Representation) return;
    const float spacing = horizontalSpacing;
    const auto placements = LayOutHierarchy(
        root, root.Representation->Position(), {horizontalSpacing, verticalSpacing}, IsCategory,
        [spacing](const SchoolHierarchy& node) { return LeavesForLabel(LabelWidth(node), spacing); });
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
