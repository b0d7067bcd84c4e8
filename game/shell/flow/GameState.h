/*
 * Both states are scene components as well as IStates, which lets StateRef notice their
 * destruction and DisplayName name their object. GameState only points at them: start-up takes the
 * splash state from it, the end of the splash the gameplay state.
 */
#pragma once
// The holder of the two states and the states themselves.
#include "engine/core/Component.h"
#include "game/shell/IState.h"
#include "game/shell/SceneReferences.h"

namespace game {

class SplashState : public engine::Behaviour, public IState {
public:
    void Enter() override;
    void Exit() override;
};

class GamePlayState : public engine::Behaviour, public IState {
public:
    void Enter() override;
    void Exit() override;
};

class GameState : public engine::Behaviour, public HasSceneReferences {
public:
    SplashState* splashState = nullptr;
    GamePlayState* gamePlayState = nullptr;

    void DeclareReferences(ReferenceList& list) const override {
        list.Add("splashState", splashState);
        list.Add("gamePlayState", gamePlayState);
    }
};

}  // namespace game
