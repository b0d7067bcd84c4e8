#include "game/staff/HierarchyManager.h"

#include "engine/world/WorldText.h"
#include "game/shell/Require.h"
#include "game/staff/ConnectionLine.h"
#include "game/staff/model/ChartLines.h"
#include "game/staff/model/HierarchySample.h"

namespace game {

void HierarchyManager::DeclareReferences(ReferenceList& list) const {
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
                                                               int siblingIndex) {
    engine::SceneObject* object = Owner().GetRuntime().Instantiate(from, &parent);
    object->SetName(std::move(objectName));
    object->SetPosition(SamplePlacement(parent.Position(), siblingIndex));
    // The template's first label carries the node's name.
    if (auto* label = object->GetComponentInChildren<engine::WorldText>(true)) label->text = name;
    auto node = std::make_shared<HierarchyConnection>();
    node->Name = std::move(name);
    node->Representation = object;
    return node;
}

void HierarchyManager::Start() {
    if (!nodeTemplate) throw MissingReference("HierarchyManager.nodeTemplate");
    if (!gradeTemplate) throw MissingReference("HierarchyManager.gradeTemplate");
    if (!schoolTemplate) throw MissingReference("HierarchyManager.schoolTemplate");
    engine::SceneObject& root = Require(rootParent, "HierarchyManager.rootParent");
    rootNode = AddNode(nodeTemplate, root, std::string(kSampleRootName),
                       std::string(kSampleRootFigureName), 0);
    for (const SampleSection& s : SampleSections()) {
        auto section = AddNode(schoolTemplate, *rootNode->Representation, std::string(s.name),
                               std::string(s.name), s.siblingIndex);
        for (int n = 1; n <= s.gradeCount; ++n) {
            std::string gradeName = "Grade " + std::to_string(n);
            auto grade = AddNode(gradeTemplate, *section->Representation, gradeName, gradeName, n - 1);
            int index = 0;
            for (std::string_view post : s.posts)
                grade->Children.push_back(AddNode(nodeTemplate, *grade->Representation,
                                                  std::string(post), std::string(post), index++));
            section->Children.push_back(std::move(grade));
        }
        rootNode->Children.push_back(std::move(section));
    }
    DrawLines(*rootNode);
}

void HierarchyManager::DrawLines(const HierarchyConnection& node) {
    engine::SceneObject& lines = Require(connectionParent, "HierarchyManager.connectionParent");
    for (const auto& child : node.Children) {
        DrawConnectionLine(lines, lineColor,
                           MidElbow(node.Representation->Position(), child->Representation->Position()));
        DrawLines(*child);
    }
}

}  // namespace game
