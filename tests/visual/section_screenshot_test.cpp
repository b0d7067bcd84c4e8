// The section-head area drawn by the SDL backend under Xvfb with the software renderer:
// one slot filled, one open and one still locked, then the picker listing the staff.
// Kept as sections_*.png in the test's working folder (build/tests) for a person to look
// at; the test checks that each view draws what it must.
#include <gtest/gtest.h>

#include "Commands.h"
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
#include "game/sections/TeacherSelection.h"
#include "game/shell/AreaFlags.h"

namespace {

bool DrawsText(const engine::DrawList& list, const std::string& part) { return test::TextsContaining(list, part) > 0; }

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

    // A head whose slot has locked again behind a fallen enrolment stays removable.
    game::TeacherSelectPopup& picker = *manager.TeacherSelectPopup();
    picker.pool.at(0)->selectBtn->onClick.Invoke();
    game::DBRepo::SetEnroll(39000);
    manager.Init();
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot("sections_locked_head.png"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "40K"));
    EXPECT_TRUE(DrawsText(app.LastDrawList(), "Remove"));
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
