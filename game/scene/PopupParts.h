#pragma once
// Small pieces the popup templates are made of: placed labels, rounded boxes, round
// portraits and icon buttons on the title bar, in the game's style.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"
#include "game/interface/Style.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game::parts {

// Places `object` with its top-left corner `left`, `top` units in from its parent's.
void PlaceTopLeft(engine::SceneObject& object, float left, float top, float width, float height);
// A label placed as above, not taking touches.
engine::Text& Label(engine::SceneObject& parent, const std::string& name, const style::TextStyle& look,
                    float left, float top, float width, float height,
                    engine::HAlign align = engine::HAlign::Left);
// A rounded box (the panel sprite) placed as above.
engine::Image& Box(engine::SceneObject& parent, const std::string& name, engine::Color color, float left,
                   float top, float width, float height);
// A round portrait of `size` in a white ring with a soft shadow, centred `top` units
// below the parent's top at `centreX` from its left; returns the portrait's image.
engine::Image& Portrait(engine::SceneObject& parent, float centreX, float top, float size);
// A square icon button on the left or right of a card's title bar.
engine::SceneObject& TitleBarIcon(engine::SceneObject& card, const std::string& name, const char* sprite,
                                  bool left);

// How far a title keeps from the card's sides when the bar holds an icon button.
inline constexpr float kTitleBarIconRoom = 130;

// The soft grey behind questions and descriptions, and the light face of strips.
inline constexpr engine::Color kSoftGrey = engine::Color::FromRgb(0xF1F4F8);
inline constexpr engine::Color kStripFace = engine::Color::FromRgb(0xEEF4FE);

}  // namespace game::parts
