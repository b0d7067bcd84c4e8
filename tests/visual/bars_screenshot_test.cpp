// The two bars drawn by the SDL backend under Xvfb with the software renderer: a new
// school with the section and campus tabs locked, the same school grown past both
// thresholds with blips on the tabs, then the section-head and campus tabs selected, and
// the school again while the store cannot keep the progress.
// Kept as bars_*.png in the test's working folder (build/tests) for a person to look at;
// the test checks each view draws the texts its bars should hold.
#include <gtest/gtest.h>

#include "GameWindow.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/platform/ScopedServices.h"
#include "engine/platform/Services.h"
#include "game/calendar/model/CalendarState.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/scene/SchoolFixture.h"
#include "game/shell/AreaFlags.h"

namespace {

struct FlakyStore : engine::MemoryPreferenceStore {
    using engine::PreferenceStore::PublishWriteStatus;
};

bool Draws(const engine::DrawList& list, const std::string& text) {
    for (const auto& c : list.Commands())
        if (c.kind == engine::DrawCommand::Kind::Text)
            for (const auto& run : c.runs)
                if (run.text == text) return true;
    return false;
}

TEST(BarsScreenshotTest, TheBarsInEachAreaWithTheTabsLockedAndUnlocked) {
    engine::ScopedServices services;
    FlakyStore store;  // its writes fail when told, for the last view
    engine::Services::InstallPrefs(&store);
    std::string error;
    auto opened = test::OpenGameAtGameplay(error);
    ASSERT_TRUE(opened) << error;
    engine::SdlApp& app = *opened;
    game::TeacherManager* roster = game::Finder::gameplayScreenHandler->teacherManager;
    ASSERT_NE(roster, nullptr);
    school_test::NewSchool(*roster);
    game::BottomHUD& bar = *game::Finder::bottomHUD;

    struct View {
        const char* file;
        double enroll;
        void (*before)(game::BottomHUD&);
        std::vector<std::string> shown, hidden;
    };
    const View views[] = {
        {"bars_main_locked.png",
         2400,
         nullptr,
         {"My School", "10K", "25K", "School", "Campus"},
         {}},
        {"bars_main_unlocked.png",
         31250,
         [](game::BottomHUD& b) {
             b.ShowSectionHeadBlip(true);
             b.ShowMapBlip(true);
         },
         {"My School", "31.25K", "Section heads"},
         {"10K", "25K"}},
        {"bars_section.png",
         31250,
         [](game::BottomHUD& b) { b.OnClickSectionBtn(); },
         {"31.25K"},
         {"My School"}},
        {"bars_campus.png",
         31250,
         [](game::BottomHUD& b) { b.OnClickMapBtn(); },
         {"31.25K"},
         {"My School"}},
    };
    for (const auto& v : views) {
        game::DBRepo::SetEnroll(v.enroll);
        game::DBRepo::SetCash(12400);
        game::GameplayScreenHandler::OnEnrollUpdate.Raise();
        game::GameplayScreenHandler::OnCashUpdate.Raise();
        if (v.before) v.before(bar);
        game::calendar_state::isPaused = true;
        for (int i = 0; i < 60; ++i) app.Step(1.0 / 60);  // pops and tab moves have settled
        app.Draw();
        EXPECT_TRUE(app.SaveScreenshot(v.file)) << v.file;
        for (const auto& text : v.shown)
            EXPECT_TRUE(Draws(app.LastDrawList(), text)) << v.file << ": " << text;
        for (const auto& text : v.hidden)
            EXPECT_FALSE(Draws(app.LastDrawList(), text)) << v.file << ": " << text;
        app.Present();
    }

    // Back on the school while the store cannot keep the progress.
    store.PublishWriteStatus({true, 4, "disk full"});
    bar.OnClickMainBtn();
    for (int i = 0; i < 60; ++i) app.Step(1.0 / 60);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("bars_save_notice.png"));
    EXPECT_TRUE(Draws(app.LastDrawList(), "Progress can't be saved right now"));
    app.Present();
    store.PublishWriteStatus({});
    app.Step(1.0 / 60);
    app.Draw();
    EXPECT_FALSE(Draws(app.LastDrawList(), "Progress can't be saved right now"));

    opened.reset();
    engine::Services::InstallPrefs(&services.Prefs());
    game::StateManager::curruntState = nullptr;
    game::calendar_state::isPaused = true;
    game::area_flags::isMainGameArea = game::area_flags::isonMapArea =
        game::area_flags::isOnSectionArea = false;
}

}  // namespace
