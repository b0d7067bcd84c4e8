#pragma once
// Components live on a scene object. Behaviours add the lifecycle calls, routines and
// delayed calls; nearly every component of the game is one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Runtime;
class Behaviour;
class UiBehaviour;
class RectTransform;

class Component : public Object {
public:
    ~Component() override = default;
    SceneObject& Owner() const { return *owner_; }
    const std::string& Name() const;

    // What the UI's frame walk looks for on every object of every frame, told without a
    // cast: null unless the component is one.
    virtual UiBehaviour* AsUiBehaviour() { return nullptr; }
    virtual RectTransform* AsRectTransform() { return nullptr; }

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* owner_ = nullptr;
};

// Stops one routine; reads as not running once the routine or its behaviour is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    friend class Behaviour;
    RoutineHandle(Behaviour* owner, std::uint64_t id);
    Weak<Behaviour> owner_;
    std::uint64_t id_ = 0;
};

class InvokeHandle {
public:
    InvokeHandle() = default;
    bool IsPending() const;
    void Cancel();

private:
    friend class Behaviour;
    InvokeHandle(Behaviour* owner, std::uint64_t id);
    Weak<Behaviour> owner_;
    std::uint64_t id_ = 0;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    // Disabling calls OnDisable but keeps routines running, as deactivating does not.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it then resumes after each
    // frame's Update. Refused (with a warning) on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

    // Calls `fn` once, on the first frame at least `seconds` from now.
    InvokeHandle Invoke(double seconds, std::function<void()> fn);
    void CancelAllInvokes();
    bool IsInvoking() const;

protected:
    // Lifecycle, in the order the runtime calls them: Awake when first active,
    // OnEnable/OnDisable on each change of active-and-enabled, Start before the first
    // Update, OnDestroy last.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The empty defaults mark their behaviour, and the runtime stops calling them; an
    // override must not call them.
    virtual void Update() { defaultUpdate_ = true; }
    virtual void LateUpdate() { defaultLateUpdate_ = true; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Runtime;
    friend class RoutineHandle;
    friend class InvokeHandle;

    struct RoutineSlot {
        std::uint64_t id;
        Routine routine;
        bool stopped = false;
        bool running = false;
    };
    struct DelayedCall {
        std::uint64_t id;
        double at;
        std::function<void()> fn;
        bool cancelled = false;
    };

    void TickRoutines();
    void TickInvokes();
    void StopRoutineById(std::uint64_t id);
    void CompactRoutines();
    void ResumeSlot(RoutineSlot& slot, bool first);

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool ticking_ = false;
    bool defaultUpdate_ = false;
    bool defaultLateUpdate_ = false;
    bool ticker_ = false;  // on the runtime's list of behaviours with routines or calls
    std::int64_t registryIndex_ = -1;
    std::uint64_t nextId_ = 0;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::vector<DelayedCall> invokes_;
};

}  // namespace engine
