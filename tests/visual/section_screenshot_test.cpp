// The section-head area drawn by the SDL backend under Xvfb with the software renderer:
// one slot filled, one open and one still locked, then the picker listing the staff.
// Kept as sections_*.png in the test's working folder (build/tests) for a person to look
// at; the test checks that each view draws what it must.
#include <gtest/gtest.h>

#include "GameWindow.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "game/calendar/model/CalendarState.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/persistence/DBRepo.h"
#include "game/scene/SchoolFixture.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/shell/AreaFlags.h"

namespace {

using engine::DrawCommand;

bool DrawsText(const engine::DrawList& list, const std::string& part) {
    for (const auto& c : list.Commands())
        if (c.kind == DrawCommand::Kind::Text)
            for (const auto& run : c.runs)
                if (run.text.find(part) != std::string::npos) return true;
    return false;
}

TEST(SectionScreenshotTest, TheAreaShowsAFilledAnOpenAndALockedSlotAndThePickerListsTheStaff) {
    engine::ScopedServices services;
    std::string error;
    auto opened = test::OpenGameAtGameplay(error);
    ASSERT_TRUE(opened) << error;
    engine::SdlApp& app = *opened;
    game::GameplayScreenHandler& screen = *game::Finder::gameplayScreenHandler;
    school_test::GrowSchool(*screen.teacherManager, 11, 4);
    game::calendar_state::isPaused = true;
    game::DBRepo::SetEnroll(45000);  // the first two slots open, the third not yet

    game::SectionHeadManager& manager = *screen.sectionHeadManager;
    auto head = screen.teacherManager->inGameTeachers.at(3);
    head->sectionHead = game::SectionHeadType::elementrySectionHead;
    app.Step(1.0 / 60);  // the bar unlocks its section tab
    ASSERT_TRUE(game::Finder::bottomHUD->sectionMenu->IsInteractable());
    game::Finder::bottomHUD->sectionMenu->onClick.Invoke();
    ASSERT_TRUE(game::area_flags::isOnSectionArea);
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);

    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("sections_area.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), *head->Info->name));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "Appoint a head"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "100K"));
    app.Present();

    manager.sectionHeads.at(1)->OnClickAddTeacher();
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("sections_picker.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "Perstige: "));
    app.Present();

    manager.sectionHeads.at(0)->OnClickFireTeacher();
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("sections_confirm.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "Are you sure"));
    app.Present();

    game::StateManager::curruntState = nullptr;
}

}  // namespace
