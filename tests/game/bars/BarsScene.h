#pragma once
// The real scene at gameplay with a new school of three figures, the calendar held so
// that nothing raises the resource events but the test; the two bars as the scene built
// them.
#include <gtest/gtest.h>

#include <optional>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/calendar/DateTimeManager.h"
#include "game/calendar/model/CalendarState.h"
#include "game/interface/PopupManager.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/interface/bars/TopHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/scene/SchoolFixture.h"
#include "game/shell/AreaFlags.h"
#include "game/shell/Finder.h"
#include "game/shell/StateManager.h"
#include "game/shell/TutorialFlags.h"
#include "game/staff/TeacherManager.h"
#include "game/staff/TeacherProfile.h"

namespace test {

class BarsScene : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;
    std::optional<engine::HeadlessApp> app;
    game::TeacherManager* roster = nullptr;

    void SetUp() override {
        game::calendar_state::isPaused = true;
        game::PopupManager::PupupCount = 0;
        app.emplace();
        roster = school_test::StartGameplay(*app);
        ASSERT_NE(roster, nullptr);
        school_test::NewSchool(*roster);
        Hold();
        app->Advance(1.1);  // the bottom bar has run and the figures' first second is over
    }
    void TearDown() override {
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::calendar_state::isPaused = true;
        game::area_flags::isMainGameArea = false;
        game::area_flags::isonMapArea = false;
        game::area_flags::isOnSectionArea = false;
        game::tutorial_flags::userClicked = false;
        game::PopupManager::PupupCount = 0;
    }

    // The calendar stays paused, so only the test raises the resource events.
    void Hold() {
        game::calendar_events::pauseDateTimer.Raise();
        game::calendar_state::isPaused = true;
    }

    game::TopHUD& Top() const { return *game::Finder::topHUD; }
    game::BottomHUD& Bottom() const { return *game::Finder::bottomHUD; }
    game::DateTimeManager& Calendar() const {
        return *game::Finder::gameplayScreenHandler->dateTimeManager;
    }

    // The figures earn these per second (principal first); section heads count nowhere.
    void SetRates(std::initializer_list<float> incomes, std::initializer_list<float> enrolls) {
        auto income = incomes.begin();
        auto enroll = enrolls.begin();
        for (game::TeacherProfile* f : roster->teacherObjects) {
            f->teacher->subjectStatdnQnAData->incomePerSec =
                income != incomes.end() ? *income++ : 0;
            f->teacher->subjectStatdnQnAData->enrollPerSec =
                enroll != enrolls.end() ? *enroll++ : 0;
            f->teacher->sectionHead = game::SectionHeadType::none;
        }
    }

    std::string Path(const engine::SceneObject* object) const {
        return object ? object->Path() : "(none)";
    }
};

}  // namespace test
