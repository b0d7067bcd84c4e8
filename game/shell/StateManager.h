#pragma once
// The game's two-state flow: none -> splash -> gameplay.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/shell/IState.h"

namespace game {

// The current state, held so that it reads as none once the state's component is
// destroyed (a scene load takes the old states with it).
class StateRef {
public:
    StateRef() = default;
    StateRef(IState* state) { *this = state; }
    StateRef& operator=(IState* state);
    IState* Get() const { return tracked_ && !life_.Get() ? nullptr : state_; }
    operator IState*() const { return Get(); }
    IState* operator->() const { return Get(); }

private:
    IState* state_ = nullptr;
    engine::Weak<const engine::Object> life_;
    bool tracked_ = false;  // a state that is a scene component can go away
};

class StateManager {
public:
    static inline StateRef curruntState;
    static inline engine::Event<IState*> OnStateChanged;

    static void ChangeState(IState* state);
    // "GameState (SplashState)": the state's object and type; empty for no state.
    static std::string DisplayName(const IState* state);
};

}  // namespace game
