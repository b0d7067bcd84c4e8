/*
 * Builds a stand-alone chart scene with its own camera. The scene values configure a
 * HierarchyManager, which also gets its figure and tag templates and two parents, one for figures
 * and one for connections. Both parents sit under one chart object, so FrameChart can measure the
 * whole drawing there and aim the camera once the manager has a root node.
 */
#include "game/scene/HierarchySampleScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteLoader.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderer.h"
#include "game/content/ContentManifest.h"
#include "game/content/values/SceneValues.h"
#include "game/interface/Style.h"
#include "game/scene/SceneTemplates.h"
#include "game/staff/HierarchyManager.h"
#include "game/staff/TeacherProfile.h"

namespace game {

using namespace engine;

namespace {

// Once the chart is drawn, moves the camera over its middle and zooms out until every
// figure and line is on screen, with a margin.
class FrameChart : public Behaviour {
public:
    static constexpr float kMargin = 1.5f;  // world units on every side

    const HierarchyManager* manager = nullptr;
    SceneObject* chart = nullptr;
    Camera* camera = nullptr;
    // Set after the first successful framing, so later changes to the chart do not move the camera
    // again.
    bool framed = false;

protected:
    void LateUpdate() override {
        if (framed || !manager || !manager->rootNode || !chart || !camera) return;
        bool any = false;
        Vec2 lo, hi;
        for (const WorldRenderer* r : chart->GetComponentsInChildren<WorldRenderer>()) {
            Rect b = r->Bounds();
            // Skips a renderer only when both sides are empty; a straight line with no thickness
            // still has a length that must count.
            if (b.width <= 0 && b.height <= 0) continue;
            lo = any ? Vec2{std::min(lo.x, b.x), std::min(lo.y, b.y)} : b.Min();
            hi = any ? Vec2{std::max(hi.x, b.Max().x), std::max(hi.y, b.Max().y)} : b.Max();
            any = true;
        }
        // Nothing has a size yet, so framed stays false and the next LateUpdate tries again.
        if (!any) return;
        lo = {lo.x - kMargin, lo.y - kMargin};
        hi = {hi.x + kMargin, hi.y + kMargin};
        camera->Owner().SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2});
        // orthographicSize is half the visible height, so the half width is divided by the aspect
        // before the two are compared. Bounds of 17 x 5 grow to 20 x 8 with the margin; at an
        // aspect of 0.5 that gives max(4, 10 / 0.5), a size of 20.
        camera->orthographicSize = std::max((hi.y - lo.y) / 2, (hi.x - lo.x) / 2 / camera->Aspect());
        framed = true;
    }
};

// A template of the scene's table by name.
Template SchoolTemplate(const std::string& name) {
    for (auto& t : SceneTemplates())
        if (t.name == name) return t.build;
    // An unknown name gives an empty template and no error message.
    return nullptr;
}

// The sample's figures are placeholders: the school's figure with one of the teachers'
// portraits in turn, since no teacher record stands behind them.
Template PlaceholderFigure(Template figure) {
    std::vector<SpriteRef> portraits;
    for (const char* file : {"teacher_f1_2", "teacher_m1_2", "teacher_f2_2", "teacher_m2_2",
                             "teacher_f3_2", "teacher_m3_2"})
        portraits.push_back(LoadSprite(std::string("art/portraits/") + file + ".svg"));
    // The counter lives in the returned function and carries on from figure to figure; the seventh
    // takes index 6 % 6 = 0, the first portrait again.
    return [figure = std::move(figure), portraits, next = std::size_t(0)](SceneObject& parent) mutable {
        SceneObject* root = figure(parent);
        // A figure without a profile or an icon renderer is left as built and uses up no portrait.
        if (auto* profile = root->GetComponent<TeacherProfile>(); profile && profile->iconRenderer)
            profile->iconRenderer->sprite = portraits[next++ % portraits.size()];
        return root;
    };
}

}  // namespace

void BuildHierarchySampleScene(Runtime& runtime) {
    SceneValues values;
    std::string error;
    // A failed load is logged and the scene is still built, with whatever the values then hold.
    if (!LoadSceneValues(AssetPaths::Resolve(content_files::kSceneValues), values, error))
        Log::Error("Could not load the scene values: " + error);

    runtime.Instantiate([&](SceneObject& staging) {
        SceneObject* root = staging.CreateChild("HierarchySample");
        SceneObject* cameraObject = root->CreateChild("Main Camera");
        auto& camera = cameraObject->AddComponent<Camera>();
        camera.backgroundColor = style::skyColor;
        // A starting size, which FrameChart replaces once the chart can be measured.
        camera.orthographicSize = 10;
        camera.MakeMain();

        SceneObject* chart = root->CreateChild("Chart");
        auto& manager = root->CreateChild("HierarchyManager")->AddComponent<HierarchyManager>();
        manager.SetValues(values.hierarchyManager);
        manager.nodeTemplate = PlaceholderFigure(SchoolTemplate("characterTemplate"));
        manager.gradeTemplate = SchoolTemplate("gradeTemplate");
        manager.schoolTemplate = SchoolTemplate("schoolTemplate");
        manager.rootParent = chart->CreateChild("Figures");
        manager.connectionParent = chart->CreateChild("Connections");

        auto& framing = root->AddComponent<FrameChart>();
        framing.manager = &manager;
        framing.chart = chart;
        framing.camera = &camera;
        return root;
    });
}

}  // namespace game
