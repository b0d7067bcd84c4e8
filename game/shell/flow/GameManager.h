#pragma once
// Start-up: waits for the publisher SDK, applies the first-start defaults and enters
// the splash state.
#include "engine/core/Component.h"

namespace game {

class GameManager : public engine::Behaviour {
public:
    static constexpr double kFirstCash = 2000;
    static constexpr double kFirstEnroll = 200;
    static constexpr double kFirstPrestige = 50;

protected:
    void Awake() override;

private:
    void StartGame();
};

}  // namespace game
