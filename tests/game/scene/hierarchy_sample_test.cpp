/*
 * Builds the hierarchy sample scene on a headless app and checks the chart it draws: the tree of
 * nodes, the figures and tags standing for them, and the lines between them. Building the scene
 * only sets up the manager and its templates; the chart itself appears when the app steps, so the
 * tests build, step and then inspect. Expected positions are worked out relative to the principal,
 * and expected lines from the tree itself. The last tests cover opening the sample from the game
 * scene and a chart whose template is missing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "game/scene/GameScene.h"
#include "game/scene/HierarchySampleScene.h"
#include "game/shell/SceneReferences.h"
#include "game/shell/StateManager.h"
#include "game/staff/GradeTag.h"
#include "game/staff/HierarchyManager.h"
#include "game/staff/TeacherProfile.h"

using namespace game;
using engine::SceneObject;
using engine::Vec2;

namespace {

// The helpers search the runtime anew on each call, because the scene does not exist until a test
// builds it and one test replaces a scene midway. `services` is declared before `app` and so is
// destroyed after it.
class HierarchySampleTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::HeadlessApp app;

    SceneObject* Root() { return app.GetRuntime().Find("HierarchySample"); }
    HierarchyManager* Manager() {
        SceneObject* root = Root();
        return root ? root->GetComponentInChildren<HierarchyManager>() : nullptr;
    }
    SceneObject* Lines() { return app.GetRuntime().Find("HierarchySample/Chart/Connections"); }
};

// Counts the node itself plus its descendants, so a leaf gives 1.
int CountNodes(const HierarchyConnection& node) {
    int n = 1;
    for (const auto& c : node.Children) n += CountNodes(*c);
    return n;
}

// What the node's figure or tag shows as its name.
std::string Shown(const SceneObject& object) {
    if (auto* f = object.GetComponent<TeacherProfile>()) return f->nameText->text;
    if (auto* g = object.GetComponent<GradeTag>()) return g->gradeTagText->GetText();
    if (auto* s = object.GetComponent<SchoolTag>()) return s->schoolTagText->GetText();
    return "";
}

TEST_F(HierarchySampleTest, SeventyNodesJoinedBySixtyNineElbowLinesInTheChartsStyle) {
    BuildHierarchySampleScene(app.GetRuntime());
    ASSERT_NE(Root(), nullptr);
    EXPECT_TRUE(MissingReferences(*Root()).empty());
    app.Step();
    HierarchyManager* manager = Manager();
    ASSERT_TRUE(manager && manager->rootNode);
    // 1 principal, 3 sections, 6 + 3 + 3 = 12 grades and 6 * 5 + 3 * 4 + 3 * 4 = 54 posts make 70.
    // Every node but the principal has one line from its parent, which gives the 69 below.
    EXPECT_EQ(CountNodes(*manager->rootNode), 70);
    ASSERT_EQ(manager->rootNode->Children.size(), 3u);
    const std::size_t grades[] = {6, 3, 3};
    const std::size_t posts[] = {5, 4, 4};
    for (std::size_t s = 0; s < 3; ++s) {
        const auto& section = *manager->rootNode->Children[s];
        ASSERT_EQ(section.Children.size(), grades[s]) << section.Name;
        EXPECT_EQ(section.Children.back()->Name, "Grade " + std::to_string(grades[s]));
        for (const auto& grade : section.Children) EXPECT_EQ(grade->Children.size(), posts[s]);
    }

    // Lines follow the tree depth first, each from a node to one of its children.
    std::vector<std::pair<const SceneObject*, const SceneObject*>> edges;
    // Records an edge before descending into the child, so edges[i] belongs to the i-th line
    // object. If the chart drew its lines in another order, the comparisons below would pair the
    // wrong ends. It is a std::function because the lambda calls itself.
    std::function<void(const HierarchyConnection&)> walk = [&](const HierarchyConnection& n) {
        for (const auto& c : n.Children) {
            edges.emplace_back(n.Representation.Get(), c->Representation.Get());
            walk(*c);
        }
    };
    walk(*manager->rootNode);
    SceneObject* lines = Lines();
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->ChildCount(), 69u);
    for (std::size_t i = 0; i < lines->ChildCount(); ++i) {
        SceneObject* line = lines->Child(i);
        EXPECT_EQ(line->Name(), "Connection");
        auto* r = line->GetComponent<engine::LineRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->startWidth, 0.1f);
        EXPECT_FLOAT_EQ(r->endWidth, 0.1f);
        EXPECT_EQ(engine::ToHexRgb(r->startColor), "#8FA3B8");
        EXPECT_EQ(engine::ToHexRgb(r->endColor), "#8FA3B8");
        Vec2 p = edges[i].first->Position();
        Vec2 c = edges[i].second->Position();
        // Lines turn halfway down. From a parent at (0, 0) to a child at (30, -5) the points are
        // (0, 0), (0, -2.5), (30, -2.5) and (30, -5).
        float m = (p.y + c.y) / 2;
        // A first child stands straight below: its line runs straight, without corners.
        std::vector<Vec2> expected = {p, {p.x, m}, {c.x, m}, c};
        if (p.x == c.x) expected = {p, c};
        ASSERT_EQ(r->points.size(), expected.size()) << i;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_FLOAT_EQ(r->points[k].x, expected[k].x) << i << ":" << k;
            EXPECT_FLOAT_EQ(r->points[k].y, expected[k].y) << i << ":" << k;
        }
    }
}

TEST_F(HierarchySampleTest, NodesStandAtFixedOffsetsUnderTheirParentsShowingTheirNames) {
    BuildHierarchySampleScene(app.GetRuntime());
    app.Step();
    const HierarchyConnection& principal = *Manager()->rootNode;
    SceneObject* figure = principal.Representation.Get();
    EXPECT_EQ(figure->Name(), "Principal");
    EXPECT_EQ(Shown(*figure), "Principal (YOU)");
    EXPECT_EQ(figure->GetComponent<TeacherProfile>()->ringRenderer->color,
              figure->GetComponent<TeacherProfile>()->principalRingColor);
    Vec2 top = figure->Position();
    Vec2 under = figure->Parent()->Position();
    EXPECT_FLOAT_EQ(top.x, under.x);
    EXPECT_FLOAT_EQ(top.y, under.y - 5);

    const HierarchyConnection& firstPost = *principal.Children[0]->Children[0]->Children[0];
    EXPECT_EQ(firstPost.Name, "Math Teacher");
    EXPECT_FLOAT_EQ(firstPost.Representation->Position().x, top.x);
    // Three levels below the principal at 5 units each; x is unchanged because each node on this
    // path is a first child.
    EXPECT_FLOAT_EQ(firstPost.Representation->Position().y, top.y - 15);

    struct Case {
        std::vector<std::size_t> path;  // child indices from the principal
        const char* name;
        Vec2 offset;                    // from the principal
    };
    // Grades and posts step 5 units to the right, and a section starts after the grades of those
    // before it: 6 * 5 = 30 for Junior High, then 30 + 3 * 5 = 45 for Senior High. The last case
    // is 45 + 2 * 5 + 3 * 5 = 70 across and 3 * 5 = 15 down.
    const Case cases[] = {
        {{0}, "Elementary School", {0, -5}},
        {{1}, "Junior High", {30, -5}},
        {{2}, "Senior High", {45, -5}},
        {{0, 5}, "Grade 6", {25, -10}},
        {{1, 0}, "Grade 1", {30, -10}},
        {{2, 2}, "Grade 3", {55, -10}},
        {{0, 5, 4}, "Arts and Craft Teacher", {45, -15}},
        {{1, 2, 2}, "Career Guidance Counselor", {50, -15}},
        {{2, 2, 3}, "Social Science Teacher", {70, -15}},
    };
    for (const auto& c : cases) {
        const HierarchyConnection* node = &principal;
        const SceneObject* parent = nullptr;
        for (std::size_t i : c.path) {
            // Taken before moving down, so after the loop it is the object of the node's direct
            // parent. Scene objects must be nested the same way as the tree.
            parent = node->Representation.Get();
            node = node->Children[i].get();
        }
        const SceneObject* object = node->Representation.Get();
        EXPECT_EQ(node->Name, c.name);
        EXPECT_EQ(object->Name(), c.name);
        EXPECT_EQ(object->Parent(), parent) << c.name;
        EXPECT_EQ(Shown(*object), c.name);
        EXPECT_FLOAT_EQ(object->Position().x - top.x, c.offset.x) << c.name;
        EXPECT_FLOAT_EQ(object->Position().y - top.y, c.offset.y) << c.name;
    }
    // Tags and rings wear their section's colour.
    for (const auto& section : principal.Children) {
        const auto* tag = section->Representation->GetComponent<SchoolTag>();
        const auto* post = section->Children[0]->Children[0]->Representation->GetComponent<TeacherProfile>();
        ASSERT_TRUE(tag && post);
        EXPECT_EQ(tag->frame->GetColor(), post->ringRenderer->color) << section->Name;
    }
}

// The width limit at the end is 70 + 4.8 + 6 = 80.8 units, where 70 is the x offset of the
// rightmost post. Together with the containment check it holds the zoom from both sides: wide
// enough for the chart, but not much wider.
TEST_F(HierarchySampleTest, TheCameraFramesTheWholeChart) {
    BuildHierarchySampleScene(app.GetRuntime());
    app.Step(2);
    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    engine::Rect view = camera->VisibleWorldRect();
    int checked = 0;
    for (const auto* r : Root()->GetComponentsInChildren<engine::WorldRenderer>()) {
        engine::Rect b = r->Bounds();
        // Renderers without any extent have nothing to frame.
        if (b.width <= 0 && b.height <= 0) continue;
        EXPECT_TRUE(view.Contains(b.Min()) && view.Contains(b.Max())) << r->Owner().Path();
        ++checked;
    }
    // More than one renderer for each of the 70 nodes and 69 lines must have been checked, so the
    // loop cannot pass by finding nothing.
    EXPECT_GT(checked, 70 + 69);
    // Zoomed no further out than the chart's width needs.
    EXPECT_LT(view.width, 70 + 2 * 2.4f + 6);
}

TEST_F(HierarchySampleTest, TheGameCanOpenTheSampleByItsSceneName) {
    auto& runtime = app.GetRuntime();
    runtime.RegisterScene(kGameSceneName, BuildGameScene);
    runtime.RegisterScene(kHierarchySampleSceneName, BuildHierarchySampleScene);
    BuildGameScene(runtime);
    app.Step();
    ASSERT_TRUE(runtime.LoadScene(kHierarchySampleSceneName));
    app.Step(2);
    // The game's root must be gone, which shows that loading replaced the scene rather than adding
    // to it.
    EXPECT_EQ(runtime.Find("Game"), nullptr);
    ASSERT_NE(Manager(), nullptr);
    ASSERT_TRUE(Manager()->rootNode);
    EXPECT_EQ(Lines()->ChildCount(), 69u);
    // Building the game scene touches this static pointer's world, so it is reset before the app
    // goes away.
    StateManager::curruntState = nullptr;
}

TEST_F(HierarchySampleTest, AMissingTemplateStopsTheChartWithItsName) {
    BuildHierarchySampleScene(app.GetRuntime());
    // Has to be cleared between building and the first step, as the step is what draws the chart.
    Manager()->gradeTemplate = nullptr;
    EXPECT_EQ(MissingReferences(*Root()),
              std::vector<std::string>{"HierarchySample/HierarchyManager: HierarchyManager.gradeTemplate"});
    engine::LogCapture log;
    app.Step();
    EXPECT_TRUE(log.Contains("missing scene reference: HierarchyManager.gradeTemplate"));
    // Neither lines nor figures exist, although only the grade template is missing: the chart is
    // refused as a whole and not left half drawn.
    EXPECT_EQ(Lines()->ChildCount(), 0u);
    EXPECT_EQ(app.GetRuntime().Find("HierarchySample/Chart/Figures")->ChildCount(), 0u);
}

}  // namespace
