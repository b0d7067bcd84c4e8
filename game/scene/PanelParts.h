#pragma once
// Small pieces the scene's panels share: placing from the top left, labels, icons, soft
// shadows, pill buttons, round portraits with an age badge and captioned value chips.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/interface/Style.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace game {

// The soft grey of chips and rows on a white card.
inline constexpr engine::Color kChipColor = engine::Color::FromRgb(0xF1F5FB);

// Places `o` by its top-left corner, `topLeft` measured from its parent's top left (y down).
void Place(engine::SceneObject& o, engine::Vec2 topLeft, engine::Vec2 size);
engine::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text,
                    const style::TextStyle& look, engine::Vec2 topLeft, engine::Vec2 size,
                    engine::HAlign align = engine::HAlign::Left);
engine::Image& Icon(engine::SceneObject& parent, const char* name, const char* file, engine::Color tint,
                    engine::Vec2 topLeft, engine::Vec2 size);
void SoftShadow(engine::SceneObject& o, float drop);
// A pill button with a label.
engine::Button& PillButton(engine::SceneObject& parent, const char* name, const std::string& label,
                           engine::Color color, engine::Vec2 size);

// A round portrait in a coloured ring, with the age in a badge at its lower left.
struct PortraitParts {
    engine::Image* portrait;
    engine::Text* age;
};
PortraitParts Portrait(engine::SceneObject& parent, engine::Vec2 topLeft, float diameter, engine::Color ring);

// A caption over a value in a soft chip; the value label is returned.
engine::Text& Chip(engine::SceneObject& parent, const char* name, const char* caption, engine::Vec2 topLeft,
                   engine::Vec2 size, float valueSize = 40);

}  // namespace game
