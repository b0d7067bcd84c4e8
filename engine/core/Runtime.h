#pragma once
// Owns the scene tree and runs frames: Start, Update, routines, delayed calls, frame
// systems (tweens), LateUpdate, then the end-of-frame destruction and scene loads.
// Changes to the tree that would disturb a walk in progress are queued to the end of
// the frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Engine services that run every frame after the behaviours' routines (tweens, ...).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Tick(double deltaTime) = 0;
};

// A template builds a subtree under `parent` and returns its root.
using Template = std::function<SceneObject*(SceneObject& parent)>;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime alive now; there is one at a time.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds the template's subtree out of the scene, then attaches it under `parent`
    // (the scene root when null) so that every Awake and OnEnable sees a whole tree.
    SceneObject* Instantiate(const Template& build, SceneObject* parent = nullptr);
    // Takes effect at the end of the frame; the object stays readable until then.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Moves the object's root out of the scene so that it survives LoadScene.
    void KeepAcrossLoads(SceneObject* object);

    void RegisterScene(std::string name, std::function<void(Runtime&)> build);
    bool HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
    // Replaces the scene at the end of the frame; false when no scene has that name.
    bool LoadScene(std::string_view name);
    const std::string& SceneName() const { return sceneName_; }

    SceneObject& SceneRoot() { return *sceneRoot_; }
    SceneObject& PersistentRoot() { return *persistentRoot_; }
    // An object by its path from a root ("Canvas/Popup/OkButton"), in the scene first.
    SceneObject* Find(std::string_view path) const;

    // Game time is kept in double so that many short frames add up exactly enough for
    // waits to land on the frame they name.
    void Frame(double deltaTime);

    template <class S>
    S& System() {
        auto key = std::type_index(typeid(S));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
        systems_.push_back(std::make_unique<S>());
        systemIndex_[key] = systems_.size() - 1;
        return static_cast<S&>(*systems_.back());
    }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    std::size_t BehaviourCount() const;

private:
    friend class SceneObject;
    friend class Behaviour;

    void OnComponentAttached(Component& component);
    void Propagate(SceneObject& object, bool parentActive);
    void MayRun(Behaviour& b);
    void ActivateBehaviour(Behaviour& b);
    void DeactivateBehaviour(Behaviour& b);
    void EnableChanged(Behaviour& b);
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void NotifyDestroyed(SceneObject& object);
    void NotifyDestroyed(Component& component);
    void NotifyChildrenDestroyed(SceneObject& root);
    void Unregister(Behaviour& b);
    void RunStarts();
    void EndOfFrame();
    void CompactRegistry();
    // Registry indices in registry order, walked by a frame's pass; where a walk stands,
    // so that a behaviour joining during it is visited exactly when a walk of the whole
    // registry would.
    struct OrderedList {
        std::vector<std::size_t> entries;
        std::size_t cursor = 0;
        std::size_t end = 0;
        std::size_t passCount = 0;
        bool walking = false;
        void BeginWalk(std::size_t registrySize);
        void Insert(std::size_t index);
    };
    // A frame's Update or LateUpdate walk: the behaviours that may run in it. One leaves
    // when a walk finds it not started, not active and enabled, or with the empty
    // default; activation and Start bring it back. Most behaviours are interface parts
    // put away, and a walk need not look at them.
    struct WorkList : OrderedList {
        std::vector<std::uint8_t> state;  // by registry index: kNotListed, kListed, kLeaving
    };
    static void List(WorkList& list, std::size_t index);
    template <class Call>
    void RunPhase(WorkList& list, bool Behaviour::*isDefault, const char* what, Call call);
    void TickPass(bool routines);
    void AddTicker(Behaviour& b);
    void DropIdleTickers();
    template <class F>
    void Guard(Behaviour& b, const char* what, F&& call);
    void ClearScene();

    std::unique_ptr<SceneObject> sceneRoot_;
    std::unique_ptr<SceneObject> persistentRoot_;
    std::unique_ptr<SceneObject> stagingRoot_;
    std::vector<Behaviour*> behaviours_;
    // Registry entries before this one have no hole to close.
    std::size_t firstHole_ = ~std::size_t(0);
    WorkList updaters_;
    WorkList lateUpdaters_;
    // The behaviours with routines or delayed calls.
    OrderedList tickers_;
    std::vector<Weak<Behaviour>> pendingStart_;
    std::vector<Weak<SceneObject>> destroyObjects_;
    std::vector<Weak<Component>> destroyComponents_;
    std::map<std::string, std::function<void(Runtime&)>, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    bool scenePending_ = false;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::map<std::type_index, std::size_t> systemIndex_;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
};

inline void Destroy(SceneObject* object) { Runtime::Current().Destroy(object); }
inline void Destroy(Component* component) { Runtime::Current().Destroy(component); }

}  // namespace engine
