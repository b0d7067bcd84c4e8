// The opening lessons over a new school, drawn by the SDL backend under Xvfb with the
// software renderer from the real scene: the welcome over the chart, the teacher's
// profile, the resource panel, the new-grade box and the big box at the end of the first
// life event. Kept as tutorial_*.png in the test's working folder (build/tests) for a
// person to look at; the test checks that each box is white, the mask's hole shows the
// game undimmed inside its bright edge while the rest is dark, and that with no mask up
// the overlay darkens the game itself.
#include <gtest/gtest.h>

#include "GameWindow.h"
#include "PngImage.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/PopupManager.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/interface/panels/TeacherSelectionPopup.h"
#include "game/staff/TeacherManager.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using test::Rgba;

engine::Vec2 At(engine::Rect r, float u, float v) { return {r.x + r.width * u, r.y + r.height * v}; }
int Sum(Rgba c) { return c.r + c.g + c.b; }
int Brightest(Rgba c) { return std::max({c.r, c.g, c.b}); }
engine::Rect RectOf(const engine::SceneObject* o) { return engine::RectTransform::Of(*const_cast<engine::SceneObject*>(o)).ScreenRect(); }

class TutorialScreenshotTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    std::unique_ptr<engine::SdlApp> app;

    void SetUp() override {
        std::string error;
        app = test::OpenGameAtGameplay(error, true, true);
        ASSERT_TRUE(app) << error;
        Frames(40);
        game::TeacherSelectionPopup* choice = test::OpenFirstStartChoice();
        ASSERT_NE(choice, nullptr);
        choice->OnClickFemale();
        choice->OnClickContinue();
    }
    void TearDown() override {
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::PopupManager::PupupCount = 0;
    }
    game::TutorialManager& Tutorial() const { return *game::TutorialManager::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step(1.0 / 60);
    }
    // Lets the lesson's pieces grow in, then saves the screen.
    test::PngImage Shoot(const char* file) {
        Frames(200);
        app->Draw();
        EXPECT_TRUE(app->SaveScreenshot(file));
        return test::PngImage(file);
    }
    void Continue(engine::Button* button) {
        button->onClick.Invoke();
        Frames(3);
    }
    // The box reads white; the mask's hole is lit and ringed, the screen round it dark.
    void CheckBoxOverMask(const test::PngImage& png, const char* file, const engine::SceneObject* box,
                          const engine::SceneObject* mask, engine::Vec2 litPoint) {
        ASSERT_TRUE(png.Loaded()) << file;
        EXPECT_TRUE(png.At(At(RectOf(box), 0.04f, 0.5f)).Near(Rgba::Rgb(0xFFFFFF), 6)) << file;
        const engine::Rect hole = RectOf(mask);
        EXPECT_GT(Sum(png.At(At(hole, litPoint.x, litPoint.y))), 350) << file << " lit inside the hole";
        EXPECT_TRUE(png.At(engine::Vec2{hole.x + hole.width / 2, hole.y + 1}).Near(Rgba::Rgb(0xF5B301), 16))
            << file << " ringed" << png.At(engine::Vec2{hole.x + hole.width / 2, hole.y + 1});
        const Rgba outside = png.At(engine::Vec2{hole.x + hole.width / 2, hole.y - 16});
        EXPECT_LT(Brightest(outside), 110) << file << " dark outside" << outside;
    }
};

TEST_F(TutorialScreenshotTest, EachOpeningBoxStandsOverWhatItTalksAbout) {
    game::TutorialManager& t = Tutorial();
    CheckBoxOverMask(Shoot("tutorial_welcome.png"), "tutorial_welcome.png", t.tutorialBox, t.flowMask,
                     {0.03f, 0.5f});
    Continue(t.TutorialBoxButton);
    CheckBoxOverMask(Shoot("tutorial_profile.png"), "tutorial_profile.png", t.tutorialBox, t.profilerMask,
                     {0.03f, 0.5f});
    Continue(t.TutorialBoxButton);

    // The resource panel under the lit top bar.
    test::PngImage resources = Shoot("tutorial_resources.png");
    CheckBoxOverMask(resources, "tutorial_resources.png", t.resourcePopup, t.resourceMaskImage, {0.5f, 0.5f});
    Continue(t.resContinueButton);
    // Up to the end of the icons' flight, before the calendar brings the first event.
    for (int i = 0; i < 300 && t.TutorialCanvas->ActiveInHierarchy(); ++i) Frames(1);
    EXPECT_FALSE(t.TutorialCanvas->ActiveInHierarchy());

    game::TeacherManager& roster = *game::Finder::gameplayScreenHandler->teacherManager;
    roster.AddNewGradeEachYear();
    CheckBoxOverMask(Shoot("tutorial_new_grade.png"), "tutorial_new_grade.png", t.tutorialBox, t.gradeUolockMask,
                     {0.5f, 0.5f});
    Continue(t.TutorialBoxButton);

    // With no mask up the overlay itself darkens the game.
    t.ShowEndQnATutorial();
    test::PngImage end = Shoot("tutorial_well_done.png");
    ASSERT_TRUE(end.Loaded());
    const engine::Rect big = RectOf(t.bigtutorialBox);
    EXPECT_TRUE(end.At(At(big, 0.04f, 0.5f)).Near(Rgba::Rgb(0xFFFFFF), 6));
    const Rgba below = end.At(engine::Vec2{big.x + big.width / 2, big.y - 60});
    EXPECT_LT(Brightest(below), 110) << below;
}

}  // namespace
