/*
 * Runs the frame loop over a tree held under three roots: the scene, the objects that survive
 * scene loads, and a staging area for subtrees being built. Attached behaviours get a slot in a
 * registry, and the frame's work lists hold sorted indices into it. Activation and Start put a
 * behaviour on those lists; a walk takes it off when it finds nothing to run. Handlers may change
 * the tree in mid-walk, so destruction and scene loads are queued, freed slots are only nulled,
 * and the registry is compacted last in the frame, when no walk holds an index.
 */
#include "engine/core/Runtime.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Runtime* gCurrent = nullptr;
// A registry index that has no place after compaction.
constexpr std::size_t kGone = ~std::size_t(0);
// Where a behaviour stands with a work list.
constexpr std::uint8_t kNotListed = 0;
constexpr std::uint8_t kListed = 1;
constexpr std::uint8_t kLeaving = 2;  // still in it until the walk ends
}

// Keeps what follows the last "::", so "game::ui::Popup" gives "Popup". If demangling fails, the
// raw typeid name is used instead.
std::string TypeName(const Object& object) {
    const char* raw = typeid(object).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : raw;
    // __cxa_demangle allocates with malloc, hence free, which also accepts the null left by a
    // failure.
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Runtime::Runtime() {
    // Thrown before gCurrent is touched, so the runtime already alive stays the current one.
    if (gCurrent) throw std::logic_error("a Runtime already exists");
    gCurrent = this;
    Time::deltaTime = 0;
    Time::time = 0;
    Time::frameCount = 0;
    sceneRoot_.reset(new SceneObject(*this, "<scene>"));
    sceneRoot_->activeInHierarchy_ = true;
    persistentRoot_.reset(new SceneObject(*this, "<persistent>"));
    persistentRoot_->activeInHierarchy_ = true;
    // New objects copy their parent's hierarchy state, and attaching a behaviour under an active
    // object wakes it at once. This root must therefore stay inactive, or Awake would run on
    // half-built templates.
    stagingRoot_.reset(new SceneObject(*this, "<staging>"));
    stagingRoot_->activeSelf_ = false;
}

Runtime::~Runtime() {
    tearingDown_ = true;
    // Objects are told they are going away before any memory is released, so an
    // OnDestroy may still look at its neighbours.
    for (auto* root : {sceneRoot_.get(), persistentRoot_.get(), stagingRoot_.get()})
        NotifyChildrenDestroyed(*root);
    sceneRoot_.reset();
    persistentRoot_.reset();
    stagingRoot_.reset();
    // Systems go after the objects and gCurrent is cleared last, so component destructors can
    // still reach both.
    systems_.clear();
    gCurrent = nullptr;
}

Runtime& Runtime::Current() {
    if (!gCurrent) throw std::logic_error("no Runtime is running");
    return *gCurrent;
}

Runtime* Runtime::CurrentOrNull() { return gCurrent; }

SceneObject* Runtime::CreateObject(std::string name, SceneObject* parent) {
    if (!parent) parent = sceneRoot_.get();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    SceneObject* raw = object.get();
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
    return raw;
}

SceneObject* Runtime::Instantiate(const Template& build, SceneObject* parent) {
    SceneObject* root = build(*stagingRoot_);
    // The template has to hang its root directly under the staging root it was given; null or a
    // deeper object is refused.
    if (!root || root->parent_ != stagingRoot_.get())
        throw std::logic_error("a template must return the object it made under its parent");
    root->SetParent(parent ? parent : sceneRoot_.get());
    return root;
}

void Runtime::Destroy(SceneObject* object) {
    if (!object || object->IsPendingDestroy()) return;
    object->MarkPendingDestroy();
    // The queue holds weak handles: if a parent and its child are both queued, freeing the parent
    // frees the child, whose own entry then reads as gone.
    destroyObjects_.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || component->IsPendingDestroy()) return;
    component->MarkPendingDestroy();
    destroyComponents_.emplace_back(component);
}

void Runtime::KeepAcrossLoads(SceneObject* object) {
    SceneObject* root = object;
    // Climbs to the ancestor directly under a root: for Canvas/Popup/OkButton the whole Canvas
    // moves. Objects already persistent, or still in staging, are left where they are.
    while (root->parent_ && root->parent_ != sceneRoot_.get() &&
           root->parent_ != persistentRoot_.get())
        root = root->parent_;
    if (root->parent_ == sceneRoot_.get()) root->SetParent(persistentRoot_.get());
}

void Runtime::RegisterScene(std::string name, std::function<void(Runtime&)> build) {
    scenes_[std::move(name)] = std::move(build);
}

bool Runtime::LoadScene(std::string_view name) {
    if (scenes_.find(name) == scenes_.end()) {
        Log::Error("No scene named " + std::string(name));
        return false;
    }
    // Checking the name above lets EndOfFrame use its lookup without a test. A second call in the
    // same frame replaces the first.
    pendingScene_ = std::string(name);
    scenePending_ = true;
    return true;
}

SceneObject* Runtime::Find(std::string_view path) const {
    if (auto* o = sceneRoot_->Find(path)) return o;
    return persistentRoot_->Find(path);
}

std::size_t Runtime::BehaviourCount() const {
    // Slots of behaviours destroyed since the last compaction are null and are not counted.
    return std::size_t(std::count_if(behaviours_.begin(), behaviours_.end(),
                                     [](Behaviour* b) { return b != nullptr; }));
}

// Only exceptions derived from std::exception are logged and swallowed; others pass through to the
// caller.
template <class F>
void Runtime::Guard(Behaviour& b, const char* what, F&& call) {
    // A failing handler stops; the frame and the other behaviours go on.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(TypeName(b) + "." + what + " on " + b.Owner().Name() + " failed: " + e.what());
    }
}

void Runtime::OnComponentAttached(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    // Slots are handed out in attach order. Both state arrays must grow in step with the registry,
    // and before activation, because MayRun indexes them by this slot.
    b->registryIndex_ = std::int64_t(behaviours_.size());
    behaviours_.push_back(b);
    updaters_.state.push_back(kNotListed);
    lateUpdaters_.state.push_back(kNotListed);
    if (component.Owner().ActiveInHierarchy()) ActivateBehaviour(*b);
}

void Runtime::MayRun(Behaviour& b) {
    // An unregistered behaviour has index -1 and can no longer be listed.
    if (b.registryIndex_ < 0) return;
    const auto index = std::size_t(b.registryIndex_);
    if (!b.defaultUpdate_) List(updaters_, index);
    if (!b.defaultLateUpdate_) List(lateUpdaters_, index);
}

void Runtime::List(WorkList& list, std::size_t index) {
    std::uint8_t& state = list.state[index];
    if (state == kListed) return;
    // Found leaving by the walk going on: its place is still there.
    if (state == kLeaving) {
        // The walk's cursor has already passed this entry, so the behaviour is kept for the next
        // walk but does not run again in this one.
        state = kListed;
        return;
    }
    state = kListed;
    list.Insert(index);
}

void Runtime::OrderedList::BeginWalk(std::size_t registrySize) {
    walking = true;
    // Slots at or above this count were attached after the walk began and wait for the next one.
    passCount = registrySize;
    end = entries.size();
    cursor = 0;
}

void Runtime::OrderedList::Insert(std::size_t index) {
    auto at = std::lower_bound(entries.begin(), entries.end(), index);
    const auto position = std::size_t(at - entries.begin());
    entries.insert(at, index);
    if (!walking) return;
    // Keeps the walk on its current entry. With entries {2, 5, 9} and the cursor on 5, inserting 3
    // shifts 5 to position 2, so cursor and end both move up and 3 is not visited. Inserting 7
    // instead lands ahead of the cursor, so only end grows and 7 is visited in this walk.
    if (position <= cursor) {
        ++cursor;
        ++end;
    } else if (index < passCount) {
        ++end;
    }
}

void Runtime::ActivateBehaviour(Behaviour& b) {
    MayRun(b);
    Weak<Behaviour> alive(&b);
    if (!b.awoken_) {
        // Set before the call, so that an Awake which toggles its own object does not run Awake
        // twice.
        b.awoken_ = true;
        Guard(b, "Awake", [&] { b.Awake(); });
    }
    // Awake may have deactivated or disabled it.
    if (!alive || !b.Owner().ActiveInHierarchy() || !b.enabled_ || b.enableCalled_) return;
    b.enableCalled_ = true;
    Guard(b, "OnEnable", [&] { b.OnEnable(); });
    // Disabling and enabling before Start queues the behaviour twice; RunStarts skips the second
    // entry by testing started_.
    if (!b.started_) pendingStart_.emplace_back(&b);
}

// Deactivating the object stops routines and delayed calls even if OnEnable never ran, while
// OnDisable is called only to pair an earlier OnEnable.
void Runtime::DeactivateBehaviour(Behaviour& b) {
    b.StopAllRoutines();
    b.CancelAllInvokes();
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    Guard(b, "OnDisable", [&] { b.OnDisable(); });
}

// Unlike deactivation, clearing enabled_ leaves routines and delayed calls in place. Under an
// inactive object nothing happens here; ActivateBehaviour reads enabled_ when the object becomes
// active.
void Runtime::EnableChanged(Behaviour& b) {
    if (!b.Owner().ActiveInHierarchy()) return;
    if (b.enabled_) {
        ActivateBehaviour(b);
    } else if (b.enableCalled_) {
        b.enableCalled_ = false;
        Guard(b, "OnDisable", [&] { b.OnDisable(); });
    }
}

void Runtime::Propagate(SceneObject& object, bool parentActive) {
    bool now = parentActive && object.activeSelf_;
    // Stops the descent where nothing changes: a child switched off itself stays inactive whatever
    // its parent does, and its subtree needs no visit.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    // Index loop: a callback may add components as we go.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components_[i].get());
        if (!b || b->IsPendingDestroy()) continue;
        if (now)
            ActivateBehaviour(*b);
        else
            DeactivateBehaviour(*b);
        // A handler that flipped this object again has already walked it and its
        // subtree in the new state.
        if (object.activeInHierarchy_ != now) return;
    }
    if (object.children_.empty()) return;
    // A handler may reorder or move children (a popup bringing itself to the front):
    // walk the ones there now, skipping any that has left. Nothing is freed before the
    // end of the frame, so the pointers stay good.
    std::vector<SceneObject*> children;
    children.reserve(object.children_.size());
    for (auto& child : object.children_) children.push_back(child.get());
    // The current state is passed rather than `now`, since a child's handler may have flipped this
    // object during the loop.
    for (SceneObject* child : children)
        if (child->parent_ == &object) Propagate(*child, object.activeInHierarchy_);
}

void Runtime::RunStarts() {
    // Start may create or enable further behaviours. They form the next batch, so they too are
    // started before this frame's Update.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& weak : batch) {
            Behaviour* b = weak.Get();
            // An entry skipped as inactive is not lost: started_ is still false, so its next
            // OnEnable queues it again.
            if (!b || b->started_ || !b->IsActiveAndEnabled()) continue;
            b->started_ = true;
            // A walk between activation and Start may have dropped it. One created during Update
            // is met unstarted by that frame's LateUpdate walk, which unlists it, so it has to be
            // listed again here.
            MayRun(*b);
            Guard(*b, "Start", [&] { b->Start(); });
        }
    }
}

void Runtime::Frame(double deltaTime) {
    Time::deltaTime = deltaTime;
    Time::time += deltaTime;
    // The clock moves before any handler runs. A routine that awaits NextFrame in frame 10 stores
    // resumeFrame 11, and its wait is over once this count reaches 11.
    ++Time::frameCount;

    RunStarts();
    RunPhase(updaters_, &Behaviour::defaultUpdate_, "Update", [](Behaviour& b) { b.Update(); });
    TickPass(true);
    TickPass(false);
    DropIdleTickers();
    // Indexed because a Tick may call System() and append; a system added that way is ticked in
    // this same loop.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Tick(deltaTime);
    RunPhase(lateUpdaters_, &Behaviour::defaultLateUpdate_, "LateUpdate",
             [](Behaviour& b) { b.LateUpdate(); });
    EndOfFrame();
}

template <class Call>
void Runtime::RunPhase(WorkList& list, bool Behaviour::*isDefault, const char* what, Call call) {
    // Behaviours added during a phase join at the next frame; the ones destroyed are
    // nulled in the registry and compacted at the end of the frame.
    list.BeginWalk(behaviours_.size());
    bool leaving = false;
    for (; list.cursor < list.end; ++list.cursor) {
        const std::size_t i = list.entries[list.cursor];
        Behaviour* b = behaviours_[i];
        // Nulled, unstarted and inactive behaviours fall through to leave the list, as does one
        // whose call shows it has only the default handler.
        if (b && b->started_ && b->IsActiveAndEnabled()) {
            Guard(*b, what, [&] { call(*b); });
            if (!(b->*isDefault)) continue;
        }
        // Only marked here, since erasing now would shift the entries under the cursor. If a later
        // handler lists it again, List turns the mark back and the erase below keeps it.
        list.state[i] = kLeaving;
        leaving = true;
    }
    list.walking = false;
    if (!leaving) return;
    std::erase_if(list.entries, [&](std::size_t i) {
        if (list.state[i] != kLeaving) return false;
        list.state[i] = kNotListed;
        return true;
    });
}

// Called once for routines and once for delayed calls, so the routine pass is complete before the
// first delayed call. Enabled state is not tested: a disabled behaviour keeps ticking, and a
// deactivated one has had both lists emptied.
void Runtime::TickPass(bool routines) {
    tickers_.BeginWalk(behaviours_.size());
    for (; tickers_.cursor < tickers_.end; ++tickers_.cursor) {
        Behaviour* b = behaviours_[tickers_.entries[tickers_.cursor]];
        if (!b || b->IsPendingDestroy()) continue;
        if (routines && !b->routines_.empty()) b->TickRoutines();
        if (!routines && !b->invokes_.empty()) b->TickInvokes();
    }
    tickers_.walking = false;
}

void Runtime::AddTicker(Behaviour& b) {
    // The flag stays set while the entry exists, so a behaviour that stops and restarts a routine
    // in one frame is not entered twice.
    if (b.ticker_ || b.registryIndex_ < 0) return;
    b.ticker_ = true;
    const auto index = std::size_t(b.registryIndex_);
    tickers_.Insert(index);
}

// Runs after both passes because erasing during a walk would move entries under its cursor. Null
// slots are dropped too.
void Runtime::DropIdleTickers() {
    std::erase_if(tickers_.entries, [&](std::size_t i) {
        Behaviour* b = behaviours_[i];
        if (b && (!b->routines_.empty() || !b->invokes_.empty())) return false;
        if (b) b->ticker_ = false;
        return true;
    });
}

void Runtime::EndOfFrame() {
    // Destruction may queue more destruction (OnDestroy destroying others).
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Each batch is moved out first, as the handlers may append to the queue being walked.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& weak : components)
            if (Component* c = weak.Get()) DestroyComponentNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& weak : objects)
            if (SceneObject* o = weak.Get()) DestroyNow(*o);
    }
    if (scenePending_) {
        // Cleared before the build, so a LoadScene made by the builder or by a dying object's
        // handler is treated differently only by timing: the builder's waits for the next frame's
        // end.
        scenePending_ = false;
        ClearScene();
        sceneName_ = pendingScene_;
        auto build = scenes_.find(sceneName_);
        build->second(*this);
    }
    // Comes after the build so that new behaviours close up too: if slots 0 to 4 were freed and
    // the new scene took 5 to 7, they move to 0 to 2.
    if (firstHole_ != kGone) CompactRegistry();
}

void Runtime::NotifyChildrenDestroyed(SceneObject& parent) {
    // The handlers may add children or move them away while we go: tell each child
    // found here once, until there is none left untold. A child freed untold would
    // leave its behaviours in the registry.
    std::unordered_set<const SceneObject*> told;
    for (std::size_t i = 0; i < parent.children_.size();) {
        SceneObject* child = parent.children_[i].get();
        if (!told.insert(child).second) {
            ++i;
            continue;
        }
        NotifyDestroyed(*child);
        // Unchanged at this place: go on; otherwise look again from the start.
        i = (i < parent.children_.size() && parent.children_[i].get() == child) ? i + 1 : 0;
    }
}

void Runtime::ClearScene() {
    NotifyChildrenDestroyed(*sceneRoot_);
    sceneRoot_->children_.clear();
    // pendingStart_ holds weak handles: the freed behaviours read as gone, and the
    // persistent ones made this frame still get their Start.
}

void Runtime::NotifyDestroyed(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    if (b->enableCalled_) {
        b->enableCalled_ = false;
        Guard(*b, "OnDisable", [&] { b->OnDisable(); });
    }
    b->StopAllRoutines();
    b->CancelAllInvokes();
    // A behaviour that never woke gets no OnDestroy.
    if (b->awoken_) Guard(*b, "OnDestroy", [&] { b->OnDestroy(); });
    Unregister(*b);
}

void Runtime::NotifyDestroyed(SceneObject& object) {
    // Marked first, so a handler calling Destroy on this object queues nothing.
    object.MarkPendingDestroy();
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        NotifyDestroyed(*object.components_[i]);
    NotifyChildrenDestroyed(object);
}

void Runtime::DestroyNow(SceneObject& object) {
    NotifyDestroyed(object);
    // Read after the handlers have run, since one of them may have moved the object to another
    // parent.
    SceneObject* parent = object.parent_;
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](auto& c) { return c.get() == &object; });
    if (it != siblings.end()) siblings.erase(it);
}

void Runtime::DestroyComponentNow(Component& component) {
    NotifyDestroyed(component);
    auto& list = component.Owner().components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void Runtime::Unregister(Behaviour& b) {
    if (b.registryIndex_ >= 0 && std::size_t(b.registryIndex_) < behaviours_.size() &&
        behaviours_[std::size_t(b.registryIndex_)] == &b) {
        // Nulled rather than erased, so the indices held by the lists and by other behaviours stay
        // right until compaction.
        behaviours_[std::size_t(b.registryIndex_)] = nullptr;
        firstHole_ = std::min(firstHole_, std::size_t(b.registryIndex_));
    }
    b.registryIndex_ = -1;
}

void Runtime::CompactRegistry() {
    // What stands before the first hole keeps its place; behaviours made and destroyed
    // as the game goes are mostly the newest.
    const std::size_t from = firstHole_;
    firstHole_ = kGone;
    // Maps old slots to new ones, offset by the first hole. With {A, null, C, D} the hole is 1 and
    // the map is {gone, 1, 2}, so a list {0, 1, 3} becomes {0, 2}, still sorted as Insert
    // requires.
    std::vector<std::size_t> moved(behaviours_.size() - from, kGone);
    std::size_t out = from;
    for (std::size_t i = from; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (!b) continue;
        b->registryIndex_ = std::int64_t(out);
        moved[i - from] = out;
        updaters_.state[out] = updaters_.state[i];
        lateUpdaters_.state[out] = lateUpdaters_.state[i];
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
    updaters_.state.resize(out);
    lateUpdaters_.state.resize(out);
    for (auto* list : {&updaters_.entries, &lateUpdaters_.entries, &tickers_.entries}) {
        auto kept = std::lower_bound(list->begin(), list->end(), from);
        for (auto it = kept; it != list->end(); ++it)
            if (const std::size_t to = moved[*it - from]; to != kGone) *kept++ = to;
        list->erase(kept, list->end());
    }
}

void Runtime::SendApplicationPause(bool paused) {
    // The count is fixed first, so behaviours attached by a handler are not told. Indexing stays
    // valid if the registry reallocates.
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->IsActiveAndEnabled())
            Guard(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused) {
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->IsActiveAndEnabled())
            Guard(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
}

void Runtime::SendApplicationQuit() {
    std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->IsActiveAndEnabled())
            Guard(*b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
}

}  // namespace engine
