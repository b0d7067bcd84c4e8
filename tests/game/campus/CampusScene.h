#pragma once
// The real scene at a new game whose principal has been chosen, with the campus map
// opened through the bottom bar once its lesson is marked as done. The life events of
// the school are bare test popups, so they never stand in the campus's way unseen.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "game/FirstStartChoice.h"
#include "game/WithoutTutorial.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/model/CalendarState.h"
#include "game/campus/BuildingHandler.h"
#include "game/campus/MapManager.h"
#include "game/campus/MapTimeManager.h"
#include "game/interface/PopupManager.h"
#include "game/interface/TestPopup.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/scene/GameScene.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/StateManager.h"
#include "game/shell/TutorialFlags.h"
#include "game/shell/flow/GameState.h"
#include "game/staff/TeacherManager.h"

namespace test {

class CampusScene : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;
    std::optional<engine::HeadlessApp> app;
    double frameSeconds = 0.01;  // the frame length Open steps at

    void SetUp() override { Open(); }

    void TearDown() override {
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::area_flags::isMainGameArea = false;
        game::area_flags::isonMapArea = false;
        game::area_flags::isOnSectionArea = false;
        game::calendar_state::isPaused = true;
        game::PopupManager::PupupCount = 0;
        game::tutorial_flags::userClicked = false;
    }

    // Builds the scene and runs it to gameplay; a new game chooses its principal, a saved
    // one is restored.
    void Open() {
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::PopupManager::PupupCount = 0;
        game::area_flags::isonMapArea = false;
        app.emplace(frameSeconds);
        game::BuildGameScene(app->GetRuntime());
        SwitchOffTheTutorial();
        ASSERT_TRUE(app->AdvanceUntil(
            [] { return game::StateManager::curruntState == game::Finder::gameState->gamePlayState; }, 20));
        AddTestPopupTemplate(game::PopupType::teacherLifeEventPopup);
        if (OpenFirstStartChoice()) {
            ASSERT_TRUE(ChoosePrincipal(*app));
        }
        app->Step();
    }

    // The map tab, as the player presses it.
    void ShowMap() {
        game::PrefsData::IsMapOnBoarding.Set(true);
        game::Finder::bottomHUD->map->onClick.Invoke();
        app->Step();
    }
    void ShowSchool() {
        game::Finder::bottomHUD->mainMenu->onClick.Invoke();
        app->Step();
    }
    // Closes every open popup (test popups and the campus's own alike).
    void CloseAll() {
        auto& open = game::Finder::popupManager->popupsOpened;
        while (!open.empty()) {
            game::PopupBase* top = open.back().Get();
            game::Finder::popupManager->HidePopup(top);
            engine::Destroy(&top->Owner());
        }
        app->Step();
    }

    game::MapManager& Map() const { return *game::Finder::gameplayScreenHandler->mapManager; }
    game::MapTimeManager& Clock() const { return *game::Finder::gameplayScreenHandler->mapTimeManager; }
    game::BuildingHandler& Building(game::BuildingType type) const {
        for (game::BuildingHandler* b : Map().buildingLists)
            if (b->buildingData && b->buildingData->buildingType == type) return *b;
        throw std::runtime_error("no building of that type on the map");
    }
    template <class T>
    T* OpenPopup() const {
        for (auto& p : game::Finder::popupManager->popupsOpened)
            if (auto* t = dynamic_cast<T*>(p.Get())) return t;
        return nullptr;
    }
    bool IsOpen(game::PopupType type) const {
        for (auto& p : game::Finder::popupManager->popupsOpened)
            if (p && p->PopupType() == type) return true;
        return false;
    }
};

}  // namespace test
