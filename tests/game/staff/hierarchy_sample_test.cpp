#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/world/LineRenderer.h"
#include "engine/ui/RichText.h"
#include "engine/world/WorldText.h"
#include "game/staff/HierarchyManager.h"

using namespace game;
using engine::SceneObject;
using engine::Vec2;

namespace {

// Returns a template that builds an object with its text on a child, which is where the label
// lookups through GetComponentInChildren find it. The lambda keeps the bare pointer, so the string
// must outlive the template; the literals passed in SetUp do.
engine::Template Labelled(const char* kind) {
    return [kind](SceneObject& parent) {
        SceneObject* root = parent.CreateChild(kind);
        root->CreateChild("Label")->AddComponent<engine::WorldText>();
        return root;
    };
}

class HierarchySampleTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, and each object below is made from
    // the one above it, so the app must stay first.
    engine::HeadlessApp app;
    SceneObject* scene = app.GetRuntime().CreateObject("Sample");
    SceneObject* root = scene->CreateChild("Chart");
    SceneObject* lines = scene->CreateChild("Lines");
    HierarchyManager& manager = scene->AddComponent<HierarchyManager>();

    void SetUp() override {
        // An origin away from zero shows that the chart hangs from its parent: the principal is
        // later expected at (2, 25), 5 below this point.
        root->SetPosition({2, 30});
        manager.nodeTemplate = Labelled("Figure");
        manager.gradeTemplate = Labelled("GradeTag");
        manager.schoolTemplate = Labelled("SchoolTag");
        manager.rootParent = root;
        manager.connectionParent = lines;
        manager.lineColor = engine::Color::FromRgb(0x8FA3B8);
    }
};

// Counts the node itself as 1 and adds the count of each subtree, so a node without children gives
// 1.
int CountNodes(const HierarchyConnection& node) {
    int n = 1;
    for (const auto& c : node.Children) n += CountNodes(*c);
    return n;
}

TEST_F(HierarchySampleTest, SeventyNodesJoinedBySixtyNineElbowLines) {
    app.Step();
    ASSERT_TRUE(manager.rootNode);
    // One principal, 3 sections, 6 + 3 + 3 = 12 grades and 6 x 5 + 3 x 4 + 3 x 4 = 54 posts make
    // 70.
    EXPECT_EQ(CountNodes(*manager.rootNode), 70);
    ASSERT_EQ(manager.rootNode->Children.size(), 3u);
    const int grades[] = {6, 3, 3};
    const std::size_t posts[] = {5, 4, 4};
    for (int s = 0; s < 3; ++s) {
        const auto& section = *manager.rootNode->Children[std::size_t(s)];
        ASSERT_EQ(section.Children.size(), std::size_t(grades[s])) << section.Name;
        // Grade numbers restart in each section, so the last ones are Grade 6, Grade 3 and Grade
        // 3.
        EXPECT_EQ(section.Children.back()->Name, "Grade " + std::to_string(grades[s]));
        for (const auto& grade : section.Children) EXPECT_EQ(grade->Children.size(), posts[s]);
    }

    // Each node but the principal has one line to its parent, hence 70 - 1. A wrong count has to
    // stop the test here, because the loop below indexes the recorded pairs by line number.
    ASSERT_EQ(lines->ChildCount(), 69u);
    // Lines follow the tree depth first: the principal to the first section, then that
    // section to its first grade.
    std::vector<const HierarchyConnection*> order;
    // A std::function is used because the lambda calls itself. Each parent and child pair is
    // recorded before descending, so line i joins order[2 * i] to order[2 * i + 1].
    std::function<void(const HierarchyConnection&)> walk = [&](const HierarchyConnection& n) {
        for (const auto& c : n.Children) {
            order.push_back(&n);
            order.push_back(c.get());
            walk(*c);
        }
    };
    walk(*manager.rootNode);
    for (std::size_t i = 0; i < lines->ChildCount(); ++i) {
        SceneObject* line = lines->Child(i);
        EXPECT_EQ(line->Name(), "Connection");
        auto* r = line->GetComponent<engine::LineRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->startWidth, 0.1f);
        EXPECT_FLOAT_EQ(r->endWidth, 0.1f);
        EXPECT_EQ(engine::ToHexRgb(r->startColor), "#8FA3B8");
        Vec2 p = order[2 * i]->Representation->Position();
        Vec2 c = order[2 * i + 1]->Representation->Position();
        ASSERT_EQ(r->points.size(), 4u);
        // The bend is halfway down. From the principal at (2, 25) to Junior High at (32, 20) the
        // points are (2, 25), (2, 22.5), (32, 22.5) and (32, 20).
        float m = (p.y + c.y) / 2;
        const Vec2 expected[] = {p, {p.x, m}, {c.x, m}, c};
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(r->points[std::size_t(k)].x, expected[k].x) << i << ":" << k;
            EXPECT_FLOAT_EQ(r->points[std::size_t(k)].y, expected[k].y) << i << ":" << k;
        }
    }
}

TEST_F(HierarchySampleTest, NodesStandAtTheirFixedOffsetsWithTheirNames) {
    app.Step();
    const HierarchyConnection& principal = *manager.rootNode;
    SceneObject* figure = principal.Representation.Get();
    EXPECT_EQ(figure->Name(), "Principal");
    EXPECT_EQ(figure->Parent(), root);
    // Only the label carries the added "(YOU)"; the object keeps the plain name.
    EXPECT_EQ(figure->GetComponentInChildren<engine::WorldText>()->text, "Principal (YOU)");
    Vec2 top = figure->Position();
    EXPECT_FLOAT_EQ(top.x, 2);
    EXPECT_FLOAT_EQ(top.y, 25);

    // The first child at each level stands straight under its parent, so this post keeps the
    // principal's x and is three levels of 5 lower.
    const HierarchyConnection& firstPost = *principal.Children[0]->Children[0]->Children[0];
    EXPECT_EQ(firstPost.Name, "Math Teacher");
    EXPECT_FLOAT_EQ(firstPost.Representation->Position().x, top.x);
    EXPECT_FLOAT_EQ(firstPost.Representation->Position().y, top.y - 15);

    struct Case {
        std::vector<int> path;  // child indices from the principal
        const char* name;
        Vec2 offset;            // from the principal
    };
    // Grades and posts move 5 to the right per index, starting at their parent's x. Grade 6 has
    // index 5 and stands at 25; its post with index 4 stands at 25 + 20 = 45.
    const Case cases[] = {
        {{1}, "Junior High", {30, -5}},
        {{2}, "Senior High", {45, -5}},
        {{0, 5}, "Grade 6", {25, -10}},
        {{2, 2}, "Grade 3", {55, -10}},
        {{0, 5, 4}, "Arts and Craft Teacher", {45, -15}},
        {{2, 2, 3}, "Social Science Teacher", {70, -15}},
    };
    for (const auto& c : cases) {
        const HierarchyConnection* node = &principal;
        SceneObject* parentObject = figure;
        for (int i : c.path) {
            // Taken before stepping down, so after the loop it holds the object one level above
            // the node reached. For path {0, 5, 4} that is the object of Grade 6.
            parentObject = node->Representation.Get();
            node = node->Children[std::size_t(i)].get();
        }
        SceneObject* object = node->Representation.Get();
        EXPECT_EQ(node->Name, c.name);
        EXPECT_EQ(object->Name(), c.name);
        EXPECT_EQ(object->Parent(), parentObject) << c.name;
        EXPECT_EQ(object->GetComponentInChildren<engine::WorldText>()->text, c.name);
        EXPECT_FLOAT_EQ(object->Position().x - top.x, c.offset.x) << c.name;
        EXPECT_FLOAT_EQ(object->Position().y - top.y, c.offset.y) << c.name;
    }
}

TEST_F(HierarchySampleTest, AMissingTemplateStopsTheChartWithItsName) {
    // SetUp has already filled this reference, and nothing is built before the first Step, so
    // clearing it here is in time.
    manager.gradeTemplate = nullptr;
    ReferenceList missing;
    manager.DeclareReferences(missing);
    EXPECT_EQ(missing.Missing(), std::vector<std::string>{"gradeTemplate"});
    // The capture has to exist before the Step that writes the message.
    engine::LogCapture log;
    app.Step();
    EXPECT_TRUE(log.Contains("HierarchyManager.gradeTemplate"));
    // The chart is refused as a whole: not even the principal appears, although its own template
    // is set.
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(lines->ChildCount(), 0u);
}

}  // namespace
