#pragma once
// The shared pieces of the interface's art (the palette is the game's style,
// game/interface/Style.h).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace game::art {

// The picture at `path`, sliced `border` of its pixels in from every edge.
engine::SpriteRef Sliced(const std::string& path, float border);
// A white pill (round ends at any length), sliced for stretching.
engine::SpriteRef Pill();
// A white rounded panel, sliced for stretching.
engine::SpriteRef Panel();

// The image as a pill of `color` whose round ends are `across` units across.
void PillImage(engine::Image& image, engine::Color color, float across = 60);
// The soft shadow under buttons and bars, `distance` below them (above when negative).
void DropShadow(engine::SceneObject& object, float distance = 6);

}  // namespace game::art
