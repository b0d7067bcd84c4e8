/*
 * The pair of calls by which StateManager leaves one state and starts the next.
 */
#pragma once

namespace game {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace game
