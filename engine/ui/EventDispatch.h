#pragma once
// Finding and calling pointer handlers on objects.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <class H>
bool HandlesOn(const SceneObject& o) {
    for (auto& c : o.Components()) {
        if (c->IsPendingDestroy() || !dynamic_cast<H*>(c.get())) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || b->IsActiveAndEnabled()) return true;
    }
    return false;
}

// The first object from `from` upwards with an enabled handler of kind H.
template <class H>
SceneObject* FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        if (HandlesOn<H>(*o)) return o;
    return nullptr;
}

// Calls every enabled handler of kind H on the object; false when it has none.
template <class H, class F>
bool Execute(SceneObject* o, F&& call) {
    if (!o || !o->ActiveInHierarchy()) return false;
    bool any = false;
    // Index loop: a handler may add components.
    for (std::size_t i = 0; i < o->Components().size(); ++i) {
        Component* c = o->Components()[i].get();
        auto* h = dynamic_cast<H*>(c);
        if (!h || c->IsPendingDestroy()) continue;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b && !b->IsActiveAndEnabled()) continue;
        any = true;
        call(*h);
    }
    return any;
}

// Executes on the first object upwards that handles H; returns that object.
template <class H, class F>
SceneObject* ExecuteUpwards(SceneObject* from, F&& call) {
    SceneObject* target = FindHandler<H>(from);
    if (target) Execute<H>(target, call);
    return target;
}

}  // namespace engine
