/*
 * Runs the splash from first logo to the hand-over to gameplay. Init starts a single routine that
 * shows the two panels in turn, spaced by fixed waits of 3, 2 and 3 seconds, and then tells the
 * SDK the game has started. The callback given to the SDK changes the state, and leaving the
 * splash state switches this object off.
 */
#include "game/shell/flow/SplashScreenHandler.h"

#include <functional>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/platform/Services.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/shell/Finder.h"
#include "game/shell/flow/GameState.h"
#include "game/shell/Require.h"
#include "game/shell/StateManager.h"

namespace game {

namespace {

// One callback for the whole run, made on first use.
const std::function<void()>& GameStartedCallback() {
    static const std::function<void()> callback = [] {
        // Reads the registry at the time of the call, so the callback can be kept for the whole
        // run without holding on to a scene's state.
        StateManager::ChangeState(Require(Finder::gameState, "Finder.gameState").gamePlayState);
    };
    return callback;
}

}  // namespace

void SplashScreenHandler::DeclareReferences(ReferenceList& list) const {
    list.Add("organizationSplashCanvasGroup", organizationSplashCanvasGroup);
    list.Add("organizationLogoCanvasGroup", organizationLogoCanvasGroup);
    list.Add("gameSplashCanvasGroup", gameSplashCanvasGroup);
    list.Add("loadingSlider", loadingSlider);
}

void SplashScreenHandler::Init() { StartRoutine(SplashSequence()); }

engine::Routine SplashScreenHandler::SplashSequence() {
    // The four references are checked before anything is shown, so a missing one stops the splash
    // at its start and not halfway.
    auto& makerPanel = Require(organizationSplashCanvasGroup, "organizationSplashCanvasGroup");
    auto& logo = Require(organizationLogoCanvasGroup, "organizationLogoCanvasGroup");
    auto& gamePanel = Require(gameSplashCanvasGroup, "gameSplashCanvasGroup");
    auto& slider = Require(loadingSlider, "loadingSlider");

    logo.SetAlpha(0);
    gamePanel.SetAlpha(0);
    makerPanel.Owner().SetActive(true);
    engine::TweenFade(&logo, 1, 2);
    co_await engine::Wait(3);

    engine::TweenFade(&logo, 0, 1);
    // One second of fading out, then one second with the logo gone before the panels change.
    co_await engine::Wait(2);

    makerPanel.Owner().SetActive(false);
    slider.SetValue(0);
    gamePanel.Owner().SetActive(true);
    engine::TweenFade(&gamePanel, 1, 0.1);
    engine::TweenSliderValue(&slider, 1, 2);
    // The bar fills in 2 seconds and stays full for the third.
    co_await engine::Wait(3);

    engine::TweenFade(&gamePanel, 0, 1);
    // Called as the last fade begins; its one second is not waited for.
    engine::Services::Sdk().GameStarted(GameStartedCallback());
    co_await engine::NextFrame();
}

}  // namespace game
