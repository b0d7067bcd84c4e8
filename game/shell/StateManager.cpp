/*
 * Switches the current state and keeps the reference to it from outliving a destroyed component.
 */
#include "game/shell/StateManager.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

StateRef& StateRef::operator=(IState* state) {
    state_ = state;
    // A state that is no engine object has no lifetime to watch, so it is held as a plain pointer.
    const auto* object = dynamic_cast<const engine::Object*>(state);
    life_ = object;
    tracked_ = object != nullptr;
    return *this;
}

std::string StateManager::DisplayName(const IState* state) {
    if (!state) return "";
    if (auto* b = dynamic_cast<const engine::Behaviour*>(state))
        return b->Owner().Name() + " (" + engine::TypeName(*b) + ")";
    return "state";
}

void StateManager::ChangeState(IState* state) {
    engine::Log::Info("State change from " + DisplayName(curruntState) + " to " +
                      DisplayName(state));
    // A state whose component is gone reads as null here and gets no Exit.
    if (IState* old = curruntState) old->Exit();
    // Set before Enter, so code run by Enter already sees the new state as current.
    curruntState = state;
    if (IState* now = curruntState) now->Enter();
    if (OnStateChanged.HasSubscribers()) OnStateChanged.Raise(curruntState);
}

}  // namespace game
