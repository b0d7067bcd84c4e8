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

void Fade(engine::CanvasGroup* group, float to, double seconds) {
    engine::TweenFloat(
        group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
        seconds);
}

// One callback for the whole run, made on first use.
const std::function<void()>& GameStartedCallback() {
    static const std::function<void()> callback = [] {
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
    auto& makerPanel = Require(organizationSplashCanvasGroup, "organizationSplashCanvasGroup");
    auto& logo = Require(organizationLogoCanvasGroup, "organizationLogoCanvasGroup");
    auto& gamePanel = Require(gameSplashCanvasGroup, "gameSplashCanvasGroup");
    auto& slider = Require(loadingSlider, "loadingSlider");

    logo.SetAlpha(0);
    gamePanel.SetAlpha(0);
    makerPanel.Owner().SetActive(true);
    Fade(&logo, 1, 2);
    co_await engine::Wait(3);

    Fade(&logo, 0, 1);
    co_await engine::Wait(2);

    makerPanel.Owner().SetActive(false);
    slider.SetValue(0);
    gamePanel.Owner().SetActive(true);
    Fade(&gamePanel, 1, 0.1);
    engine::Slider* bar = &slider;
    engine::TweenFloat(
        bar, [bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); }, 1, 2);
    co_await engine::Wait(3);

    Fade(&gamePanel, 0, 1);
    engine::Services::Sdk().GameStarted(GameStartedCallback());
    co_await engine::NextFrame();
}

}  // namespace game
