#pragma once
// Controls the settings, consent and name popups share, in the look of the popup card.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Sprite.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// The round close mark at the right end of the card's title bar.
engine::Button& AddCloseMark(engine::SceneObject& card, const std::string& name);

// A round switch of the settings: the "on" art as the button, with its name under it.
// `center` is measured from the card's top centre (y downwards is negative).
engine::Button& AddSwitch(engine::SceneObject& card, const std::string& name,
                          const std::string& label, const engine::SpriteRef& onArt,
                          engine::Vec2 center);

// The "off" art laid over a switch, hidden until the switch is off; draws no touches.
engine::Image& AddOffIcon(engine::Button& onSwitch, const engine::SpriteRef& offArt);

// A quieter pill button: white with an accent outline and accent text, for links and
// secondary actions. `center` as for AddSwitch.
engine::Button& AddLinkButton(engine::SceneObject& card, const std::string& name,
                              const std::string& label, engine::Vec2 center,
                              engine::Vec2 size = {380, 100});

// The settings switches' art.
engine::SpriteRef SwitchArt(const std::string& setting, bool on);

}  // namespace game
