/*
 * Runs a behaviour's routines and delayed calls, and the handles that watch or stop them. Starting
 * either one stores an entry under a fresh id and registers the behaviour with the runtime as a
 * ticker. Stopping or cancelling only marks the entry; erasing is left to points where no walk
 * over the list can be upset. Handles hold a weak reference and an id, so they outlive both entry
 * and behaviour.
 */
#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

RoutineHandle::RoutineHandle(Behaviour* owner, std::uint64_t id) : owner_(owner), id_(id) {}

bool RoutineHandle::IsRunning() const {
    Behaviour* b = owner_.Get();
    if (!b) return false;
    for (auto& s : b->routines_)
        if (s->id == id_) return !s->stopped;
    // A finished routine's slot is erased, so an id that is not found means not running.
    return false;
}

void RoutineHandle::Stop() {
    if (Behaviour* b = owner_.Get()) b->StopRoutineById(id_);
    owner_.Reset();
}

InvokeHandle::InvokeHandle(Behaviour* owner, std::uint64_t id) : owner_(owner), id_(id) {}

bool InvokeHandle::IsPending() const {
    Behaviour* b = owner_.Get();
    if (!b) return false;
    for (auto& c : b->invokes_)
        if (c.id == id_) return !c.cancelled;
    // Due calls leave the list before they run, so a call that asks about its own handle gets
    // false.
    return false;
}

void InvokeHandle::Cancel() {
    if (Behaviour* b = owner_.Get())
        for (auto& c : b->invokes_)
            if (c.id == id_) c.cancelled = true;
    owner_.Reset();
}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    // Without this check, setting the same value again would report a change to the runtime.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Owner().GetRuntime().EnableChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && Owner().ActiveInHierarchy() && !IsPendingDestroy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.Valid()) return {};
    if (!Owner().ActiveInHierarchy()) {
        Log::Warning("Routine not started: " + Owner().Name() + " is inactive");
        return {};
    }
    auto slot = std::make_unique<RoutineSlot>();
    // Ids start at 1 and are shared by routines and delayed calls, so the 0 of a default handle
    // matches nothing.
    slot->id = ++nextId_;
    slot->routine = std::move(routine);
    // The slot is on the heap, so this reference holds even if the routine starts others and the
    // vector grows.
    RoutineSlot& ref = *slot;
    routines_.push_back(std::move(slot));
    Owner().GetRuntime().AddTicker(*this);
    RoutineHandle handle(this, ref.id);
    ResumeSlot(ref, true);
    CompactRoutines();
    return handle;
}

void Behaviour::ResumeSlot(RoutineSlot& slot, bool first) {
    slot.running = true;
    // Stays true when the routine throws, so a failed routine is stopped and not resumed again.
    bool done = true;
    try {
        done = first ? slot.routine.Resume() : slot.routine.Tick();
    } catch (const std::exception& e) {
        Log::Error("Routine of " + TypeName(*this) + " on " + Owner().Name() +
                   " failed: " + e.what());
    } catch (...) {
        Log::Error("Routine of " + TypeName(*this) + " on " + Owner().Name() + " failed");
    }
    slot.running = false;
    if (done) slot.stopped = true;
}

void Behaviour::TickRoutines() {
    ticking_ = true;
    // Routines started during the walk lie past this count; they have already run to their first
    // wait and first tick in a later walk.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineSlot& slot = *routines_[i];
        // A slot that is running is still on the call stack and must not be resumed from within
        // itself.
        if (slot.stopped || slot.running) continue;
        ResumeSlot(slot, false);
    }
    ticking_ = false;
    CompactRoutines();
}

void Behaviour::CompactRoutines() {
    // A running routine may have stopped itself: its frame is destroyed once it
    // has suspended, never under its own feet; and the list keeps its order while
    // TickRoutines walks it.
    if (ticking_) return;
    std::erase_if(routines_, [](const auto& s) { return s->stopped && !s->running; });
}

void Behaviour::StopRoutineById(std::uint64_t id) {
    for (auto& s : routines_)
        if (s->id == id) s->stopped = true;
    // A routine that stops itself is still marked running here, so its slot survives until a later
    // compaction.
    CompactRoutines();
}

void Behaviour::StopAllRoutines() {
    for (auto& s : routines_) s->stopped = true;
    CompactRoutines();
}

std::size_t Behaviour::RunningRoutineCount() const {
    return std::size_t(std::count_if(routines_.begin(), routines_.end(),
                                     [](const auto& s) { return !s->stopped; }));
}

InvokeHandle Behaviour::Invoke(double seconds, std::function<void()> fn) {
    std::uint64_t id = ++nextId_;
    // At time 12, a delay of 0.5 is due from 12.5; even a delay of 0 waits for TickInvokes and
    // never runs inside this call.
    invokes_.push_back({id, Time::time + seconds, std::move(fn)});
    Owner().GetRuntime().AddTicker(*this);
    return InvokeHandle(this, id);
}

void Behaviour::CancelAllInvokes() {
    // Marked entries stay in the list until the next TickInvokes erases them.
    for (auto& c : invokes_) c.cancelled = true;
}

bool Behaviour::IsInvoking() const {
    return std::any_of(invokes_.begin(), invokes_.end(), [](auto& c) { return !c.cancelled; });
}

void Behaviour::TickInvokes() {
    if (invokes_.empty()) return;
    // Take the due calls out first: a call may add or cancel others.
    std::vector<std::function<void()>> due;
    for (auto& c : invokes_)
        if (!c.cancelled && Time::Reached(c.at)) {
            // Marking the call lets the one erase below remove due and cancelled entries together.
            // Due calls run in the order they were added, not by due time: delays of 0.2 then 0.1
            // that fall due in the same frame run in that order.
            c.cancelled = true;
            due.push_back(std::move(c.fn));
        }
    std::erase_if(invokes_, [](const DelayedCall& c) { return c.cancelled; });
    // A call may destroy this behaviour, so the weak reference is tested before the owner is
    // touched.
    Weak<Behaviour> self(this);
    for (auto& fn : due) {
        // If a call deactivates the object, the remaining due calls are dropped, as they have
        // already left the list.
        if (!self || !Owner().ActiveInHierarchy()) break;
        try {
            fn();
        } catch (const std::exception& e) {
            // A call that throws a standard exception is logged and the next one still runs.
            Log::Error("Delayed call of " + TypeName(*this) + " failed: " + e.what());
        }
    }
}

}  // namespace engine
