#pragma once
namespace game {
class BottomHUD;
class CameraController;
class GameplayScreenHandler;
struct TopBarParts;
// The tab bar at the bottom of the gameplay screen (school, section heads, campus) with
// its lock tags and blips, given the areas it switches: the grounds, the calendar's
// display, the camera's controls and the top bar's shade and name.
BottomHUD& BuildBottomBar(GameplayScreenHandler& gameplayScreen, CameraController& camera,
                          const TopBarParts& topBar);
}  // namespace game
