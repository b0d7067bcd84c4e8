#pragma once
// The look every popup shares: a white card 920 wide, centred, with a soft shadow and an
// accent title bar with the title in white; content goes on the card below the bar.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

struct PopupCard {
    engine::SceneObject* root = nullptr;  // the popup's object, stretched over the canvas
    engine::SceneObject* card = nullptr;
    engine::Text* title = nullptr;
};

inline constexpr float kPopupCardWidth = 920;
inline constexpr float kPopupTitleBarHeight = 140;

// A panel of the card's look: rounded corners of radius 40, stretched by slicing.
engine::Image& Rounded(engine::SceneObject& parent, const std::string& name, engine::Color color);

PopupCard BuildPopupCard(engine::SceneObject& parent, const std::string& name, float height,
                         const std::string& title);
// A body text on the card, `top` units below the card's top edge.
engine::Text& AddCardText(engine::SceneObject& card, const std::string& name, float top,
                          float height);
// An accent button centred at the card's bottom, `bottom` units above its lower edge.
engine::Button& AddCardButton(engine::SceneObject& card, const std::string& name,
                              const std::string& label, float bottom);

// The "Remove" and "Cancel" pair side by side at the card's foot, as a removal asks.
struct RemoveButtons {
    engine::Button* remove = nullptr;
    engine::Button* cancel = nullptr;
};
RemoveButtons AddRemoveCancelButtons(engine::SceneObject& card);

}  // namespace game
