/*
 * Plays the opening as one routine: the logo panel, then the game panel with its loading bar, then
 * a call to the SDK whose callback enters gameplay. The waits, not the tweens, set the pace, so a
 * changed fade length needs its wait checked too.
 */
#include "game/shell/SplashScreenHandler.h"

#include <functional>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/platform/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/shell/Finder.h"
#include "game/shell/GameState.h"
#include "game/shell/Require.h"
#include "game/shell/StateManager.h"

namespace game {

namespace {

void Fade(engine::CanvasGroup* group, float to, double seconds) {
    engine::TweenFloat(
        group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
        seconds);
}

// One callback for the whole run, made on first use.
const std::function<void()>& GameStartedCallback() {
    static const std::function<void()> callback = [] {
        // The state is looked up when the callback runs, so the one kept callback follows whatever
        // the registry holds by then.
        StateManager::ChangeState(Require(Finder::gameState, "Finder.gameState").gamePlayState);
    };
    return callback;
}

}  // namespace

void SplashScreenHandler::Init() { StartRoutine(SplashSequence()); }

engine::Routine SplashScreenHandler::SplashSequence() {
    organizationLogoCanvasGroup->SetAlpha(0);
    gameSplashCanvasGroup->SetAlpha(0);
    organizationSplashCanvasGroup->Owner().SetActive(true);
    Fade(organizationLogoCanvasGroup, 1, 2);
    // The fade takes 2 of these 3 seconds; the logo stands fully shown for the last one.
    co_await engine::Wait(3);

    Fade(organizationLogoCanvasGroup, 0, 1);
    co_await engine::Wait(2);

    organizationSplashCanvasGroup->Owner().SetActive(false);
    // Emptied before its panel is shown, so the bar starts from 0 on a repeated run.
    loadingSlider->SetValue(0);
    gameSplashCanvasGroup->Owner().SetActive(true);
    Fade(gameSplashCanvasGroup, 1, 0.1);
    engine::Slider* slider = loadingSlider;
    engine::TweenFloat(
        slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
        1, 2);
    co_await engine::Wait(3);

    Fade(gameSplashCanvasGroup, 0, 1);
    engine::Services::Sdk().GameStarted(GameStartedCallback());
    co_await engine::NextFrame();
}

}  // namespace game
