#pragma once
// The game's two-state flow: none -> splash -> gameplay.
#include <string>

#include "engine/core/Event.h"
#include "game/shell/IState.h"

namespace game {

class StateManager {
public:
    static inline IState* curruntState = nullptr;
    static inline engine::Event<IState*> OnStateChanged;

    static void ChangeState(IState* state);
    // "GameState (SplashState)": the state's object and type; empty for no state.
    static std::string DisplayName(const IState* state);
};

}  // namespace game
