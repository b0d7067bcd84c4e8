#pragma once
// The real scene at a new game whose principal has been chosen through the first-start
// choice, with the school calendar running. A life event is answered here by closing its
// popup and doing what an accepted outcome does to the calendar.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ScopedServices.h"
#include "game/FirstStartChoice.h"
#include "game/WithoutTutorial.h"
#include "game/calendar/DateTimeManager.h"
#include "game/calendar/model/CalendarState.h"
#include "game/interface/PopupManager.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/persistence/DBRepo.h"
#include "game/scene/GameScene.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/StateManager.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/flow/GameState.h"
#include "game/staff/TeacherManager.h"

namespace test {

class CalendarScene : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;
    std::optional<engine::HeadlessApp> app;
    std::vector<double> starts, pauses;
    engine::Connection startWatch, pauseWatch;
    double frameSeconds = 0.01;  // the frame length Open steps at

    void TearDown() override {
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::area_flags::isMainGameArea = false;
        game::calendar_state::isPaused = true;
        game::PopupManager::PupupCount = 0;
        game::tutorial_flags::userClicked = false;
    }

    // Builds the scene and runs it to gameplay (a restore when the store holds a roster).
    void Open() {
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::PopupManager::PupupCount = 0;
        game::calendar_state::isPaused = true;
        app.emplace(frameSeconds);
        game::BuildGameScene(app->GetRuntime());
        test::SwitchOffTheTutorial();
        ASSERT_TRUE(app->AdvanceUntil(
            [] { return game::StateManager::curruntState == game::Finder::gameState->gamePlayState; }, 20));
        startWatch = game::calendar_events::startDateTimer.Connect([this] { starts.push_back(engine::Time::time); });
        pauseWatch = game::calendar_events::pauseDateTimer.Connect([this] { pauses.push_back(engine::Time::time); });
    }
    void Choose(const char* card = "FemaleTeacher") {
        if (!app) Open();
        ASSERT_TRUE(test::ChoosePrincipal(*app, card));
    }

    game::DateTimeManager& Calendar() const { return *game::Finder::gameplayScreenHandler->dateTimeManager; }
    game::TeacherManager& Roster() const { return *game::Finder::gameplayScreenHandler->teacherManager; }
    std::string DateLabel() const { return Calendar().dateUpdateText->PlainText(); }

    game::TeacherLifeEventPopup* OpenEvent() const {
        for (auto& open : game::Finder::popupManager->popupsOpened)
            if (auto* popup = dynamic_cast<game::TeacherLifeEventPopup*>(open.Get())) return popup;
        return nullptr;
    }
    // Runs until a life event is open; its number, or -1.
    int NextEvent(double maxSeconds = 30) {
        if (!app->AdvanceUntil([this] { return OpenEvent() != nullptr; }, maxSeconds)) return -1;
        return Calendar().curruntSequence;
    }
    // What an accepted outcome does: the number saved, the popup closed, the calendar on.
    void Answer() {
        game::DBRepo::SetQnASequenceNumber(Calendar().curruntSequence);
        OpenEvent()->Hide();
        game::calendar_events::startDateTimer.Raise();
    }
};

}  // namespace test
