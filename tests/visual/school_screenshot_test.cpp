// A grown school (twelve grades, about thirty teachers) drawn by the SDL backend under
// Xvfb with the software renderer, from a few camera positions: the principal with the
// categories, each category's teachers, and the whole chart. Kept as school_*.png in the
// test's working folder (build/tests) for a person to look at; the test checks that each
// view draws the figures it holds with their names and earnings.
#include <gtest/gtest.h>

#include "Commands.h"
#include "GameWindow.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/world/Camera.h"
#include "game/calendar/model/CalendarState.h"
#include "game/scene/SchoolFixture.h"

namespace {

using test::TextsContaining;

TEST(SchoolScreenshotTest, AGrownSchoolDrawsItsFiguresNamesAndEarnings) {
    engine::ScopedServices services;
    std::string error;
    auto opened = test::OpenGameAtGameplay(error);
    ASSERT_TRUE(opened) << error;
    engine::SdlApp& app = *opened;
    game::TeacherManager* roster = game::Finder::gameplayScreenHandler->teacherManager;
    ASSERT_NE(roster, nullptr);
    school_test::GrowSchool(*roster);
    // Ages across the working life, so every age look shows.
    const int ages[] = {26, 34, 41, 47, 52, 58};
    for (std::size_t i = 1; i < roster->teacherObjects.size(); ++i) {
        roster->teacherObjects[i]->teacher->Info->age = ages[i % 6];
        roster->teacherObjects[i]->ProfileUpdate();
        roster->teacherObjects[i]->UpdateUI();
    }
    // The longest name and job title of the content, to see that they fit.
    auto& longest = *roster->GetSchool("Elementary")->Children[0]->Children[4]->Representation->GetComponent<game::TeacherProfile>();
    longest.teacher->Info->name = "Jamal Washington";
    longest.teacher->subjectStatdnQnAData->jobTitle = "Media and Journalism Teacher";
    longest.ProfileUpdate();
    game::calendar_state::isPaused = true;
    for (int i = 0; i < 180; ++i) app.Step(1.0 / 60);  // the confetti has settled

    engine::Camera& camera = *engine::Camera::Main();
    auto node = [&](const char* category) { return roster->GetSchool(category)->Children[0]->Representation->Position(); };
    const engine::Vec2 principal = roster->schoolHierarchy->Representation->Position();
    struct View {
        const char* file;
        engine::Vec2 at;
        float size;
        int figuresAtLeast;
    };
    const View views[] = {
        {"school_building.png", principal + engine::Vec2{0, 2.5f}, 5, 1},
        {"school_principal.png", principal + engine::Vec2{0, -7}, 10, 1},
        {"school_elementary.png", node("Elementary") + engine::Vec2{0, -3}, 8, 3},
        {"school_senior.png", node("Senior") + engine::Vec2{0, -3}, 8, 3},
        {"school_whole.png", principal + engine::Vec2{0, -14}, 90, 31},
    };
    for (const auto& v : views) {
        camera.Owner().SetPosition(v.at);
        camera.orthographicSize = v.size;
        app.Step(1.0 / 60);
        app.Draw();
        EXPECT_TRUE(app.SaveScreenshot(v.file)) << v.file;
        EXPECT_GE(TextsContaining(app.LastDrawList(), "/s"), v.figuresAtLeast) << v.file;
        app.Present();
    }
    EXPECT_GE(roster->teacherObjects.size(), 30u);
    game::StateManager::curruntState = nullptr;
    game::calendar_state::isPaused = true;
}

}  // namespace
