#pragma once
// The shared pieces of the interface's art (the palette is the game's style,
// game/interface/Style.h).
#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game::art {

// A white pill (round ends at any length), sliced for stretching.
engine::SpriteRef Pill();
// A white rounded panel, sliced for stretching.
engine::SpriteRef Panel();

// The pill's look on an image: round ends `height` across, in `color`.
void Pill(engine::Image& image, engine::Color color, float height);
// The soft shadow the controls cast below them.
void DropShadow(engine::SceneObject& object, float distance = 6);

}  // namespace game::art
