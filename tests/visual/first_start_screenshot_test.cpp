// The first-start choice and the calendar pill, drawn by the SDL backend with the
// software renderer under Xvfb from the real scene. Kept as first_start_choice.png,
// first_start_chosen.png and calendar_pill.png in the test's working folder (build/tests)
// for a person to look at; the test checks the continue button greys out until a
// candidate is chosen, the chosen card's accent border, and the pill's button and date.
#include <gtest/gtest.h>

#include "GameWindow.h"
#include "PngImage.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/calendar/DateTimeManager.h"
#include "game/shell/GameplayScreenHandler.h"

namespace {

using test::Rgba;

engine::Vec2 At(engine::Rect r, float u, float v) { return {r.x + r.width * u, r.y + r.height * v}; }

engine::Rect RectOf(engine::SceneObject& root, const char* path) {
    return engine::RectTransform::Of(*root.Find(path)).ScreenRect();
}

void RunFor(engine::SdlApp& app, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) app.Step(1.0 / 60);
}

test::PngImage Shoot(engine::SdlApp& app, const char* file) {
    app.Draw();
    EXPECT_TRUE(app.SaveScreenshot(file));
    return test::PngImage(file);
}

TEST(FirstStartScreenshotTest, TheChoiceWaitsForACandidateAndThePillShowsTheRunningDate) {
    engine::ScopedServices services;
    std::string error;
    auto opened = test::OpenGameAtGameplay(error, true);
    ASSERT_TRUE(opened) << error;
    engine::SdlApp& app = *opened;
    RunFor(app, 0.7);  // grown in
    game::TeacherSelectionPopup* choice = test::OpenFirstStartChoice();
    ASSERT_NE(choice, nullptr);
    engine::SceneObject& root = choice->Owner();

    test::PngImage before = Shoot(app, "first_start_choice.png");
    ASSERT_TRUE(before.Loaded());
    const engine::Rect next = RectOf(root, "Card/ContinueButton");
    EXPECT_TRUE(before.At(At(next, 0.08f, 0.5f)).Near(Rgba::Rgb(0xC9D3E3), 8)) << before.At(At(next, 0.08f, 0.5f));
    const engine::Rect female = RectOf(root, "Card/FemaleTeacher");
    // A card not chosen: a soft grey face inside a thin grey border.
    EXPECT_TRUE(before.At(At(female, 0.5f, 0.12f)).Near(Rgba::Rgb(0xF3F6FA), 6)) << before.At(At(female, 0.5f, 0.12f));

    choice->OnClickFemale();
    RunFor(app, 0.1);
    test::PngImage chosen = Shoot(app, "first_start_chosen.png");
    ASSERT_TRUE(chosen.Loaded());
    EXPECT_TRUE(chosen.At(At(next, 0.08f, 0.5f)).Near(Rgba::Rgb(0x4C8BF5), 8)) << chosen.At(At(next, 0.08f, 0.5f));
    // The chosen card's accent border, and a white face inside it.
    int accent = 0;
    for (float u = 0.f; u < 0.03f; u += 0.002f)
        if (chosen.At(At(female, u, 0.5f)).Near(Rgba::Rgb(0x4C8BF5), 30)) ++accent;
    EXPECT_GT(accent, 0);
    EXPECT_TRUE(chosen.At(At(female, 0.5f, 0.12f)).Near(Rgba::Rgb(0xFFFFFF), 6)) << chosen.At(At(female, 0.5f, 0.12f));

    choice->OnClickContinue();
    RunFor(app, 1.5);
    game::DateTimeManager& calendar = *game::Finder::gameplayScreenHandler->dateTimeManager;
    EXPECT_FALSE(calendar.isPaused);
    test::PngImage pill = Shoot(app, "calendar_pill.png");
    ASSERT_TRUE(pill.Loaded());
    engine::SceneObject& pillObject = *calendar.dateUpdateText->Owner().Parent();
    const engine::Rect whole = engine::RectTransform::Of(pillObject).ScreenRect();
    const engine::Rect button = engine::RectTransform::Of(calendar.timerStartAndPause->Owner()).ScreenRect();
    const engine::Rect date = engine::RectTransform::Of(calendar.dateUpdateText->Owner()).ScreenRect();
    // Under the top bar's place, at the right edge.
    EXPECT_GT(whole.x + whole.width, pill.Width() * 0.9f);
    EXPECT_GT(whole.y, pill.Height() * 0.8f);
    EXPECT_TRUE(pill.At(At(button, 0.15f, 0.5f)).Near(Rgba::Rgb(0x4C8BF5), 10)) << pill.At(At(button, 0.15f, 0.5f));
    EXPECT_TRUE(pill.At(At(whole, 0.97f, 0.5f)).Near(Rgba::Rgb(0xFFFFFF), 16)) << pill.At(At(whole, 0.97f, 0.5f));
    int ink = 0;
    for (float u = 0.1f; u < 0.9f; u += 0.005f)
        if (pill.At(At(date, u, 0.5f)).Near(Rgba::Rgb(0x2E3440), 60)) ++ink;
    EXPECT_GT(ink, 5);
    game::StateManager::curruntState = nullptr;
}

}  // namespace
