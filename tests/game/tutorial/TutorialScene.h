#pragma once
// A new game played as a new player: the real scene with its tutorial, headless, on an
// in-memory store. The lessons are followed through their own buttons, tapped where the
// player would tap them once they have grown in.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/FirstStartChoice.h"
#include "game/calendar/DateTimeManager.h"
#include "game/calendar/model/CalendarState.h"
#include "game/camera/CameraController.h"
#include "game/interface/PopupManager.h"
#include "game/scene/GameScene.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/StateManager.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/flow/GameState.h"
#include "game/staff/TeacherManager.h"
#include "game/tutorial/TutorialManager.h"

namespace tutorial_test {

class TutorialScene : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;
    std::optional<engine::HeadlessApp> app;

    void SetUp() override {
        game::StateManager::curruntState = nullptr;
        game::PopupManager::PupupCount = 0;
        app.emplace();
        game::BuildGameScene(app->GetRuntime());
        ASSERT_TRUE(app->AdvanceUntil(
            [] { return game::StateManager::curruntState == game::Finder::gameState->gamePlayState; }, 20));
    }
    void TearDown() override {
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::PopupManager::PupupCount = 0;
    }

    game::TutorialManager& Tutorial() const { return *game::TutorialManager::Instance(); }
    game::TeacherManager& Roster() const { return *game::Finder::gameplayScreenHandler->teacherManager; }
    bool CanvasOn() const { return Tutorial().TutorialCanvas->ActiveInHierarchy(); }
    bool CanDrag() const { return game::Finder::cameraController->canDrag; }
    bool CalendarPaused() const { return game::calendar_state::isPaused; }
    std::string BoxText() const { return Tutorial().tutorialBoxText->PlainText(); }
    bool BoxShown() const { return Tutorial().tutorialBoxPopup->ActiveInHierarchy(); }
    bool BigBoxShown() const { return Tutorial().bigTutorialBoxPopup->ActiveInHierarchy(); }

    // Taps the button as the player does once it has grown in: through the pointer
    // system, so an overlay in the way fails the tap.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(app->AdvanceUntil([button] { return button->Owner().ActiveInHierarchy() &&
                                                        button->Owner().LocalScale().x >= 1; }, 10))
            << button->Owner().Path() << " never grew in";
        ASSERT_TRUE(engine::ClickButton(*app, button->Owner().Path()));
        app->Step();
    }
    // A popup's button: popups share their names, so the tap goes to its place.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        app->Advance(0.6);  // grown in
        engine::TapScreen(*app, engine::RectTransform::Of(button->Owner()).ScreenRect().Center());
        app->Step();
    }
    void Continue() { Press(Tutorial().TutorialBoxButton); }

    template <class T>
    T* Open() const {
        for (const auto& p : game::Finder::popupManager->popupsOpened)
            if (p)
                if (auto* t = p->Owner().template GetComponent<T>()) return t;
        return nullptr;
    }
};

}  // namespace tutorial_test
