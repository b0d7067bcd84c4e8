#pragma once
namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace game {
class GameplayScreenHandler;
class TopHUD;

struct TopBarParts {
    TopHUD* hud = nullptr;
    engine::Image* shade = nullptr;           // behind the bar in the school area
    engine::SceneObject* namePill = nullptr;  // the school's name under the bar
    engine::Text* schoolName = nullptr;
    engine::Button* rename = nullptr;
};

// The top bar on the gameplay screen: the white bar with the three counters, their rates
// and the settings button; under it at the left the school-name pill with its rename
// button, over a soft shade that the school area shows behind them.
TopBarParts BuildTopBar(GameplayScreenHandler& gameplayScreen);
}  // namespace game
