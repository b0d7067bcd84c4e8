#pragma once
namespace engine {
class Runtime;
}
namespace game {
// The developer's scene: a panel that adds cash, enrolment and prestige and goes back to
// the game scene. Registered only when the game is started for development.
void BuildCheatScene(engine::Runtime& runtime);
}  // namespace game
