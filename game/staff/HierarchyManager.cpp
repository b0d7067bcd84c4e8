/*
 * Builds the sample chart once, in Start, from the fixed sections of the sample data. AddNode
 * makes each object under its parent's object, places it relative to that parent and returns the
 * node that Start hangs into the tree, so the work goes strictly from the top down. The lines come
 * last, when every figure has its place. The line colour has to be set through SetValues before
 * Start for the lines to show it.
 */
#include "game/staff/HierarchyManager.h"

#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "game/shell/Require.h"
#include "game/staff/ConnectionLine.h"
#include "game/staff/GradeTag.h"
#include "game/staff/TeacherProfile.h"
#include "game/staff/model/HierarchyLayout.h"
#include "game/staff/model/HierarchySample.h"
#include "game/staff/model/SchoolGrowth.h"

namespace game {
namespace {

// The node's name on its figure or tag, in its category's colours; the principal's
// figure (no category) keeps the principal's ring.
void ShowNode(engine::SceneObject& object, const std::string& name,
              std::optional<SchoolCatagory> category) {
    // The component found on the object decides how the name is shown, so the same call serves all
    // three templates.
    if (auto* figure = object.GetComponent<TeacherProfile>()) {
        Require(figure->nameText, "TeacherProfile.nameText").text = name;
        auto& ring = Require(figure->ringRenderer, "TeacherProfile.ringRenderer");
        // Without a category the index is the list's size, which is out of range by design and
        // picks the principal's colour. With three ring colours that is index 3; a category beyond
        // the list falls back the same way.
        std::size_t c = category ? std::size_t(*category) : figure->categoryRingColors.size();
        ring.color = c < figure->categoryRingColors.size() ? figure->categoryRingColors[c]
                                                           : figure->principalRingColor;
    } else if (auto* grade = object.GetComponent<GradeTag>()) {
        grade->Init(name, 1, false);
    } else if (auto* section = object.GetComponent<SchoolTag>()) {
        // The tag takes its colour from the category's short name.
        if (category) section->Show(std::string(CategoryName(*category)));
        // Show has just written the short name into this text, so the node's own name must be set
        // after it.
        Require(section->schoolTagText, "SchoolTag.schoolTagText").SetText(name);
    }
}

}  // namespace

void HierarchyManager::SetValues(const HierarchyManagerValues& values) {
    ReadLineColor(values.lineColor, "HierarchyManager", lineColor);
}

void HierarchyManager::DeclareReferences(ReferenceList& list) const {
    // A template is reported by its address when it is set and as null otherwise, in line with the
    // plain pointers below.
    list.Add("nodeTemplate", nodeTemplate ? &nodeTemplate : nullptr);
    list.Add("gradeTemplate", gradeTemplate ? &gradeTemplate : nullptr);
    list.Add("schoolTemplate", schoolTemplate ? &schoolTemplate : nullptr);
    list.Add("rootParent", rootParent);
    list.Add("connectionParent", connectionParent);
}

std::shared_ptr<HierarchyConnection> HierarchyManager::AddNode(const engine::Template& from,
                                                               engine::SceneObject& parent,
                                                               std::string name,
                                                               std::string objectName,
                                                               int siblingIndex,
                                                               std::optional<SchoolCatagory> category) {
    engine::SceneObject* object = Owner().GetRuntime().Instantiate(from, &parent);
    object->SetName(std::move(objectName));
    // The place is worked out from the parent's position, so the parent must already stand where
    // it belongs.
    object->SetPosition(SamplePlacement(parent.Position(), siblingIndex));
    ShowNode(*object, name, category);
    auto node = std::make_shared<HierarchyConnection>();
    // The name is moved away only here, after ShowNode has read it.
    node->Name = std::move(name);
    node->Representation = object;
    return node;
}

void HierarchyManager::Start() {
    // Everything needed is checked before the first object is made, so a missing reference leaves
    // no half-built chart. DrawLines uses connectionParent without a check of its own and relies
    // on this.
    if (!nodeTemplate) throw MissingReference("HierarchyManager.nodeTemplate");
    if (!gradeTemplate) throw MissingReference("HierarchyManager.gradeTemplate");
    if (!schoolTemplate) throw MissingReference("HierarchyManager.schoolTemplate");
    Require(connectionParent, "HierarchyManager.connectionParent");
    engine::SceneObject& root = Require(rootParent, "HierarchyManager.rootParent");
    rootNode = AddNode(nodeTemplate, root, std::string(kSampleRootName),
                       std::string(kSampleRootFigureName), 0, std::nullopt);
    for (const SampleSection& part : SampleSections()) {
        const SchoolCatagory category = part.category;
        auto section = AddNode(schoolTemplate, *rootNode->Representation, std::string(part.name),
                               std::string(part.name), part.siblingIndex, category);
        // Grades are numbered from 1 within each section but placed from 0, so "Grade 1" has
        // sibling index 0.
        for (int n = 1; n <= part.gradeCount; ++n) {
            std::string gradeName = "Grade " + std::to_string(n);
            auto grade = AddNode(gradeTemplate, *section->Representation, gradeName, gradeName, n - 1,
                                 category);
            // Posts are counted afresh under each grade, so every grade gets the same arrangement.
            int index = 0;
            for (std::string_view post : part.posts)
                grade->Children.push_back(AddNode(nodeTemplate, *grade->Representation,
                                                  std::string(post), std::string(post), index++,
                                                  category));
            section->Children.push_back(std::move(grade));
        }
        rootNode->Children.push_back(std::move(section));
    }
    // A line copies the positions it is given and does not follow its figures, so all nodes must
    // be placed first.
    DrawLines(*rootNode);
}

// Draws the lines to the node's children and then goes down into each of them; a node without
// children ends the descent. The figures must still exist, as they are read unchecked.
void HierarchyManager::DrawLines(const HierarchyConnection& node) {
    for (const auto& child : node.Children) {
        // Every sample line turns at half height, categories too.
        DrawConnectionLine(*connectionParent, lineColor,
                           ConnectionPoints(node.Representation->Position(),
                                            child->Representation->Position(), false));
        DrawLines(*child);
    }
}

}  // namespace game
