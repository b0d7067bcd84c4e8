#pragma once
// The flags the subsystems share below their components belong to one scene: when the
// scene that set them goes away they return to their defaults, so the next scene (the
// game again after the developer's scene, say) starts as a new run would.
namespace game {

void ResetSharedState();

}  // namespace game
