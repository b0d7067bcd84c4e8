#pragma once
// A small scene with one of each kind of element, for trying the backends: a popup
// that grows in with a title, a button that counts its clicks, a slider and a text
// field; and in the world a tappable ball, a line and a confetti burst.
//
// Objects (paths for tests and the helpers):
//   Canvas/Popup                  the card; grows from scale 0 to 1 in 0.5 s
//   Canvas/Popup/Title            rich-text title
//   Canvas/Popup/ClickButton      each click counts into Canvas/Popup/Clicks ("Clicks: 3")
//   Canvas/Popup/Slider           0..100, whole numbers, shown in Canvas/Popup/SliderValue
//   Canvas/Popup/NameField        ending the edit greets in Canvas/Popup/Greeting
//   Canvas/WorldTaps              "World taps: N", counted by taps on the ball
//   Main Camera, Ball (collider tagged "PlayerTapArea"), Ball/Confetti, Line
#include "engine/core/Math.h"

namespace engine {

class Runtime;

// Where the ball sits in the world.
inline constexpr Vec2 kDemoBallPosition{0, -3.2f};

void BuildDemoScene(Runtime& runtime);

}  // namespace engine
