#pragma once
// The pulse the life events give when they come up, are answered and pay out, and when
// a retirement is announced.
namespace game {

// One medium-impact pulse, when the player has vibration on.
void MediumImpactPulse();

}  // namespace game
