#pragma once
// The small steps the section-head and campus lessons are made of: masks and hints grown
// in and put away, the overlay's touch switch, the alert that announces a lesson, and the
// arrow that bobs over a tab.
#include <string>

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game::lesson_steps {

// Scales `object` from where it is to 1 over `seconds` (the tweens' default ease).
void Grow(engine::SceneObject* object, const char* name, double seconds);
// Puts it away at once: scale 0.
void Shrink(engine::SceneObject* object, const char* name);
void SwitchOff(engine::SceneObject* object, const char* name);
// Blocking: the overlay takes every touch. Open: what a mask uncovers can be pressed.
void OverlayBlocks(engine::Image* overlay, bool blocks);
// No popup is open. A life event the calendar had already set going opens even while the
// calendar is paused, so it can come up under a lesson's alert; the lesson goes on only
// once it is answered, for the overlay would leave it out of the player's reach.
bool NothingOpen();
// The alert "Alert" with `message`, over whatever area is shown.
void ShowAlert(const std::string& message);
// Up by kBobHeight from where the arrow stands and back, forever, until its tweens are killed.
void Bob(engine::SceneObject* arrow, const char* name);

inline constexpr float kBobHeight = 100;
inline constexpr double kBobSeconds = 0.5;
inline constexpr const char* kAlertTitle = "Alert";

}  // namespace game::lesson_steps
