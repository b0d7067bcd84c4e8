// Callbacks that change the tree while the runtime is walking it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

class Hook : public Behaviour {
public:
    explicit Hook(std::string id) : id_(std::move(id)) {}
    std::function<void()> onEnable, onDisable, onDestroy, update;

protected:
    void OnEnable() override {
        gCalls.push_back(id_ + ".OnEnable");
        if (onEnable) onEnable();
    }
    void OnDisable() override {
        gCalls.push_back(id_ + ".OnDisable");
        if (onDisable) onDisable();
    }
    void Start() override { gCalls.push_back(id_ + ".Start"); }
    void Update() override {
        if (update) update();
    }
    void OnDestroy() override {
        gCalls.push_back(id_ + ".OnDestroy");
        if (onDestroy) onDestroy();
    }

private:
    std::string id_;
};

class ReentrancyTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    HeadlessApp app;
    Runtime& rt = app.GetRuntime();
};

// A popup that brings itself to the front when shown must not make its parent skip
// the sibling that slides into its place.
TEST_F(ReentrancyTest, ReorderingOrReparentingDuringActivationReachesEverySibling) {
    for (bool reparent : {false, true}) {
        SCOPED_TRACE(reparent ? "reparent" : "reorder");
        auto* other = rt.CreateObject("other");
        auto* panel = rt.CreateObject("panel");
        panel->SetActive(false);
        auto* a = panel->CreateChild("a");
        auto* b = panel->CreateChild("b");
        auto* c = panel->CreateChild("c");
        auto& hook = a->AddComponent<Hook>("a");
        hook.onEnable = [&] { reparent ? a->SetParent(other) : a->SetAsLastSibling(); };
        b->AddComponent<Hook>("b");
        c->AddComponent<Hook>("c");
        panel->SetActive(true);
        EXPECT_TRUE(b->ActiveInHierarchy());
        EXPECT_TRUE(c->ActiveInHierarchy());
        EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "b.OnEnable"), gCalls.end());
        rt.Destroy(other);
        rt.Destroy(panel);
        app.Step();
        gCalls.clear();
    }
}

// A handler that undoes the change it is told about wins: the rest of the object
// follows the final state instead of the one the walk started with.
TEST_F(ReentrancyTest, ReactivatingFromOnDisableLeavesTheWholeObjectEnabled) {
    auto* o = rt.CreateObject("o");
    auto& first = o->AddComponent<Hook>("first");
    o->AddComponent<Hook>("second");
    auto* child = o->CreateChild("child");
    child->AddComponent<Hook>("child");
    bool once = true;
    first.onDisable = [&] {
        if (std::exchange(once, false)) o->SetActive(true);
    };
    gCalls.clear();
    o->SetActive(false);
    EXPECT_TRUE(o->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveInHierarchy());
    // Every behaviour that was told it is disabled is told it is enabled again.
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "second.OnDisable"),
              std::count(gCalls.begin(), gCalls.end(), "second.OnEnable"));
    app.Step();
    gCalls.clear();
    o->SetActive(false);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first.OnDisable", "second.OnDisable",
                                                "child.OnDisable"}));
}

TEST_F(ReentrancyTest, PersistentBehaviourMadeInTheFrameOfASceneLoadStillStarts) {
    rt.RegisterScene("next", [](Runtime&) {});
    auto* spawner = rt.CreateObject("spawner");
    auto& hook = spawner->AddComponent<Hook>("spawner");
    hook.update = [&] {
        hook.update = nullptr;
        auto* manager = rt.CreateObject("manager");
        manager->AddComponent<Hook>("manager");
        rt.KeepAcrossLoads(manager);
        rt.LoadScene("next");
    };
    app.Step(3);
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "manager.Start"), gCalls.end());
}

// Objects made or moved by the handlers of an unloading scene: the walk over the
// scene's roots must survive it, and nothing made then may outlive its registration.
TEST_F(ReentrancyTest, HandlersOfAnUnloadingSceneMayCreateAndMoveObjects) {
    rt.RegisterScene("next", [](Runtime&) {});
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 20; ++i) objects.push_back(rt.CreateObject("o" + std::to_string(i)));
    SceneObject* keeper = objects[4];
    for (int i = 0; i < 20; ++i) {
        auto& hook = objects[std::size_t(i)]->AddComponent<Hook>("o" + std::to_string(i));
        if (i == 3) hook.onDisable = [&rt = rt, keeper] { rt.KeepAcrossLoads(keeper); };
        if (i % 5 == 0) {
            hook.onDestroy = [&rt = rt, i] {
                rt.CreateObject("late" + std::to_string(i))->AddComponent<Hook>("late");
            };
        }
    }
    rt.LoadScene("next");
    app.Step();
    app.Step(2);  // a behaviour freed without being unregistered would be ticked here
    EXPECT_EQ(keeper->Parent(), &rt.PersistentRoot());
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "o7.OnDestroy"), 1);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "o4.OnDestroy"), 0);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "late.OnDestroy"), 4);
}

// A dying panel's item hands a sibling back to its pool: the item after it must still
// be told it is going away, not freed silently.
TEST_F(ReentrancyTest, ChildMovedOutByASiblingWhileItsParentDiesLeavesNoneUntold) {
    auto* pool = rt.CreateObject("pool");
    auto* panel = rt.CreateObject("panel");
    auto* a = panel->CreateChild("a");
    auto* b = panel->CreateChild("b");
    auto* c = panel->CreateChild("c");
    a->AddComponent<Hook>("a");
    b->AddComponent<Hook>("b").onDisable = [&] { a->SetParent(pool); };
    c->AddComponent<Hook>("c");
    app.Step();
    gCalls.clear();
    rt.Destroy(panel);
    app.Step();
    EXPECT_EQ(a->Parent(), pool);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "c.OnDestroy"), 1);
}

}  // namespace
