#pragma once
// Draws a fixed sample organisation chart of a complete school when it first runs: the
// principal, the three sections with all their grades and a fixed set of posts under
// every grade, joined by elbow lines. It keeps no game state; it shows the chart's
// shape with placeholder figures and tags.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "game/content/values/SceneValues.h"
#include "game/content/TeacherKind.h"
#include "game/shell/SceneReferences.h"
#include "game/staff/HierarchyConnection.h"

namespace game {

class HierarchyManager : public engine::Behaviour, public HasSceneReferences {
public:
    engine::Template nodeTemplate;    // the principal and every post (scene)
    engine::Template gradeTemplate;   // scene
    engine::Template schoolTemplate;  // scene
    engine::SceneObject* rootParent = nullptr;        // scene
    engine::SceneObject* connectionParent = nullptr;  // scene
    engine::Color lineColor;                          // scene
    std::shared_ptr<HierarchyConnection> rootNode;

    void SetValues(const HierarchyManagerValues& values);
    void DeclareReferences(ReferenceList& list) const override;

protected:
    void Start() override;

private:
    std::shared_ptr<HierarchyConnection> AddNode(const engine::Template& from, engine::SceneObject& parent,
                                                 std::string name, std::string objectName,
                                                 int siblingIndex,
                                                 std::optional<SchoolCatagory> category);
    void DrawLines(const HierarchyConnection& node);
};

}  // namespace game
