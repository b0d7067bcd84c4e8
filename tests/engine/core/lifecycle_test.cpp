/*
 * Pins down when the runtime calls a behaviour back, and how scene objects are activated,
 * destroyed, looked up, placed and carried over a scene load. Recorders append each callback to
 * one shared list, which the tests compare whole, so a missing, extra or misplaced call fails
 * alike. Many tests clear the list after their setup, so that only the calls under test remain in
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// A global, so that it outlives any recorder that still writes to it while being destroyed.
std::vector<std::string> gCalls;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    std::string id_;

protected:
    void Awake() override { gCalls.push_back(id_ + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id_ + ".OnEnable"); }
    void OnDisable() override { gCalls.push_back(id_ + ".OnDisable"); }
    void Start() override { gCalls.push_back(id_ + ".Start"); }
    void Update() override { gCalls.push_back(id_ + ".Update"); }
    void OnDestroy() override { gCalls.push_back(id_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { gCalls.push_back(id_ + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { gCalls.push_back(id_ + ".Quit"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Entries of an earlier test in the same process would otherwise still be in the list.
    void SetUp() override { gCalls.clear(); }
    HeadlessApp app;
    // Must stay below app: members are initialised in the order they are declared, and this one is
    // taken from app.
    Runtime& rt = app.GetRuntime();
};

using Calls = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, while Start waits for the first frame and comes
// once, just before the first Update.
TEST_F(LifecycleTest, CreatedEnabledStartedThenUpdatedInOrder) {
    auto* o = rt.CreateObject("o");
    o->AddComponent<Recorder>("a");
    EXPECT_EQ(gCalls, (Calls{"a.Awake", "a.OnEnable"}));
    app.Step(2);
    EXPECT_EQ(gCalls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* o = rt.CreateObject("o");
    o->SetActive(false);
    o->AddComponent<Recorder>("a");
    app.Step();
    EXPECT_TRUE(gCalls.empty());
    o->SetActive(true);
    app.Step();
    EXPECT_EQ(gCalls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// The child's own flag stays true while its parent is off. The step taken meanwhile adds no
// Update, and coming back repeats neither Awake nor Start.
TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
    auto* parent = rt.CreateObject("p");
    auto* child = parent->CreateChild("c");
    child->AddComponent<Recorder>("c");
    app.Step();
    gCalls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    app.Step();
    parent->SetActive(true);
    EXPECT_EQ(gCalls, (Calls{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrUpdated) {
    auto* o = rt.CreateObject("o");
    // The object is put away first because AddComponent on an active one would call Awake and
    // OnEnable at once, before SetEnabled(false) could have a say.
    o->SetActive(false);
    auto& r = o->AddComponent<Recorder>("a");
    r.SetEnabled(false);
    o->SetActive(true);
    app.Step();
    EXPECT_EQ(gCalls, (Calls{"a.Awake"}));
    r.SetEnabled(true);
    app.Step();
    EXPECT_EQ(gCalls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

// Destroy only marks the object here: its component still gets the Update of the next step, and
// OnDisable and OnDestroy follow that frame's updates.
TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* o = rt.CreateObject("o");
    auto& r = o->AddComponent<Recorder>("a");
    Weak<SceneObject> weakObject(o);
    Weak<Recorder> weakComponent(&r);
    app.Step();
    gCalls.clear();
    Destroy(o);
    EXPECT_TRUE(weakObject);  // still readable until the frame ends
    app.Step();
    EXPECT_FALSE(weakObject);
    EXPECT_FALSE(weakComponent);
    EXPECT_EQ(gCalls, (Calls{"a.Update", "a.OnDisable", "a.OnDestroy"}));
    app.Step();
    EXPECT_EQ(gCalls.size(), 3u);  // never called back
}

// Unlike a component whose whole object is destroyed, one destroyed by itself gets no further
// Update, though its OnDisable and OnDestroy still wait until the others have updated.
TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* o = rt.CreateObject("o");
    auto& r = o->AddComponent<Recorder>("a");
    o->AddComponent<Recorder>("b");
    app.Step();
    gCalls.clear();
    Destroy(&r);
    app.Step();
    EXPECT_EQ(gCalls, (Calls{"b.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(o->GetComponent<Recorder>()->id_, "b");
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveBehaviours) {
    auto* o = rt.CreateObject("o");
    o->AddComponent<Recorder>("a");
    auto* off = rt.CreateObject("off");
    off->AddComponent<Recorder>("b");
    off->SetActive(false);
    // Drops the Awake, OnEnable and OnDisable calls of the setup, so that b would show up only if
    // an application event reached it.
    gCalls.clear();
    rt.SendApplicationPause(true);
    rt.SendApplicationPause(false);
    rt.SendApplicationQuit();
    EXPECT_EQ(gCalls, (Calls{"a.Pause", "a.Resume", "a.Quit"}));
}

// Records what it saw of its tree in Awake, to prove templates attach whole.
class ChildCounter : public Behaviour {
public:
    // Differs from the 2 the test expects, so an Awake that never ran is noticed too.
    std::size_t seenChildren = 99;

protected:
    void Awake() override { seenChildren = Owner().ChildCount(); }
};

TEST_F(LifecycleTest, TemplateSubtreeIsWholeWhenItsBehavioursAwake) {
    Template popup = [](SceneObject& parent) {
        SceneObject* root = parent.CreateChild("Popup");
        // Added before the children on purpose: if Awake ran at once, as it does on a plain active
        // object, it would count 0 children instead of 2.
        root->AddComponent<ChildCounter>();
        root->CreateChild("Title");
        root->CreateChild("OkButton");
        return root;
    };
    auto* host = rt.CreateObject("Canvas");
    SceneObject* made = rt.Instantiate(popup, host);
    EXPECT_EQ(made->Parent(), host);
    EXPECT_EQ(made->GetComponent<ChildCounter>()->seenChildren, 2u);
    EXPECT_EQ(rt.Find("Canvas/Popup/OkButton"), made->Child(1));
}

TEST_F(LifecycleTest, ComponentLookupOnObjectAndChildren) {
    auto* root = rt.CreateObject("root");
    auto* a = root->CreateChild("a");
    auto* b = a->CreateChild("b");
    auto& deep = b->AddComponent<Recorder>("deep");
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), &deep);
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), &deep);
    // Hiding a also hides b below it, so the search finds the recorder only when told, by the
    // argument true, to include inactive objects.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), &deep);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, WorldTransformFollowsParents) {
    auto* parent = rt.CreateObject("p");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale(2);
    auto* child = parent->CreateChild("c");
    child->SetLocalPosition({1, 1});
    // The parent's scale applies to the local position before its own is added: 10 + 2 * 1 = 12
    // and 0 + 2 * 1 = 2.
    EXPECT_EQ(child->Position(), Vec2(12, 2));
    EXPECT_EQ(child->WorldScale(), Vec2(2, 2));
    child->SetPosition({0, 0});
    // The way back divides by the scale: (0 - 10) / 2 = -5 and (0 - 0) / 2 = 0.
    EXPECT_EQ(child->LocalPosition(), Vec2(-5, 0));
    auto* other = rt.CreateObject("other");
    // With true the child keeps its place and size in the world, although the new parent lacks the
    // old one's offset and scale.
    child->SetParent(other, true);
    EXPECT_EQ(child->Position(), Vec2(0, 0));
    EXPECT_EQ(child->WorldScale(), Vec2(2, 2));
}

TEST_F(LifecycleTest, SceneLoadReplacesTheSceneButKeepsPersistentObjects) {
    rt.RegisterScene("Next", [](Runtime& r) { r.CreateObject("NextRoot"); });
    auto* keep = rt.CreateObject("Keeper");
    keep->AddComponent<Recorder>("k");
    auto* gone = rt.CreateObject("Old");
    gone->AddComponent<Recorder>("o");
    rt.KeepAcrossLoads(keep);
    // An unregistered name is refused, and the refusal does not stand in the way of the next load.
    EXPECT_FALSE(rt.LoadScene("Missing"));
    ASSERT_TRUE(rt.LoadScene("Next"));
    // The weak references are taken after LoadScene returns, so the old objects must still be
    // alive then; the replacement is checked only after the step.
    Weak<SceneObject> weakGone(gone), weakKeep(keep);
    app.Step();
    EXPECT_FALSE(weakGone);
    EXPECT_TRUE(weakKeep);
    EXPECT_EQ(rt.SceneName(), "Next");
    EXPECT_NE(rt.Find("NextRoot"), nullptr);
    EXPECT_EQ(rt.Find("Keeper"), keep);
}

class Thrower : public Behaviour {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

// The failing object is created first, so its Update comes before the good one's, and an exception
// that got out would keep g from being updated. The log line names the type, the callback, the
// object and the exception's text.
TEST_F(LifecycleTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    rt.CreateObject("bad")->AddComponent<Thrower>();
    rt.CreateObject("good")->AddComponent<Recorder>("g");
    app.Step();
    EXPECT_TRUE(log.Contains("Thrower.Update on bad failed: boom"));
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "g.Update"), gCalls.end());
}

}  // namespace
