#pragma once
namespace engine {
class SceneObject;
}
namespace game {
class SplashScreenHandler;
// The splash canvas: the maker's panel with its logo, the game's splash with the
// loading bar. Built inactive; the splash state shows it.
SplashScreenHandler& BuildSplashScreen(engine::SceneObject& parent);
}  // namespace game
