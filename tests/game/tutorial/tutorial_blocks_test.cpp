/*
 * Tests the pieces the lessons are built from, without running a lesson: the click and time waits,
 * the box with its button, the lifting of a control above the overlay, and the stacking of buttons
 * over masks. The waits are routines started on the manager and observed through a done flag,
 * while clicks reach them through the shared userClicked flag. Layout and sorting changes need a
 * step before a click is tried.
 */
#include "TutorialScene.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/interface/bars/BottomHUD.h"
#include "game/tutorial/TutorialOverlay.h"

namespace tutorial_test {
namespace {

// Wraps a routine so that its end can be seen from outside. The flag is held by reference and must
// outlive the routine, which is why it is a member of the fixture.
engine::Routine Track(engine::Routine inner, bool& done) {
    co_await std::move(inner);
    done = true;
}

class TutorialBlocksTest : public TutorialScene {
protected:
    void SetUp() override {
        TutorialScene::SetUp();
        // The choice of principal is put away instead of answered, so the tests have the overlay
        // to themselves.
        test::PutAwayFirstStartChoice();
        app->Step();
    }
    bool done = false;
};

TEST_F(TutorialBlocksTest, WaitingForAClickIgnoresOneFromBeforeTheWait) {
    game::TutorialManager::userClicked = true;
    Tutorial().StartRoutine(Track(Tutorial().WaitForUserClick(), done));
    // A whole second with the stale flag shows that the wait discards it; the same assignment made
    // during the wait ends it within one step.
    app->Advance(1);
    EXPECT_FALSE(done);
    game::TutorialManager::userClicked = true;
    app->Step();
    EXPECT_TRUE(done);
}

TEST_F(TutorialBlocksTest, WaitingForTimeOrClickEndsAfterFiveSecondsAsIfClicked) {
    const double start = engine::Time::time;
    Tutorial().StartRoutine(Track(Tutorial().WaitForTimeOrClick(), done));
    // Stops 0.2 seconds short of the limit; the next wait then has up to a second to cross it, and
    // the total is checked to within 0.1.
    app->Advance(4.8);
    EXPECT_FALSE(done);
    EXPECT_FALSE(game::TutorialManager::userClicked);
    ASSERT_TRUE(app->AdvanceUntil([this] { return done; }, 1));
    EXPECT_NEAR(engine::Time::time - start, 5, 0.1);
    // A timeout sets the flag as well, so code after the wait sees the same state as after a real
    // click.
    EXPECT_TRUE(game::TutorialManager::userClicked);
}

TEST_F(TutorialBlocksTest, WaitingForTimeOrClickEndsOnTheClick) {
    Tutorial().StartRoutine(Track(Tutorial().WaitForTimeOrClick(), done));
    app->Advance(1);
    game::TutorialManager::userClicked = true;
    app->Step();
    EXPECT_TRUE(done);
}

TEST_F(TutorialBlocksTest, TheBoxsButtonCountsBeforeItHasGrownIn) {
    game::TutorialManager& t = Tutorial();
    t.ShowTutorialBoxWithButton(t.flowMask, "Hello", -300);
    app->Step();
    EXPECT_TRUE(CanvasOn());
    EXPECT_EQ(BoxText(), "Hello");
    EXPECT_LT(t.TutorialBoxButton->Owner().LocalScale().x, 1);
    // Cleared so that the true value below can only come from the button. Invoke calls the
    // handlers directly, with no hit test on a button still growing.
    game::TutorialManager::userClicked = false;
    t.TutorialBoxButton->onClick.Invoke();
    EXPECT_TRUE(game::TutorialManager::userClicked);
    // Mask, box and button grow in one after another.
    app->Advance(0.85);
    // After 0.85 seconds the mask is full while the box is still growing; 1.6 more bring the
    // button to full size.
    EXPECT_EQ(t.flowMask->LocalScale().x, 1);
    EXPECT_LT(t.tutorialBox->LocalScale().x, 1);
    app->Advance(1.6);
    EXPECT_EQ(t.TutorialBoxButton->Owner().LocalScale().x, 1);
}

TEST_F(TutorialBlocksTest, ALiftedControlIsPressableAFrameLaterAndCoveredOnceItIsPutBack) {
    game::TutorialManager& t = Tutorial();
    engine::SceneObject& tab = game::Finder::bottomHUD->mainMenu->Owner();
    t.TutorialCanvas->SetActive(true);
    app->Step();
    EXPECT_FALSE(engine::ClickButton(*app, tab.Path())) << "the overlay covers the game";

    t.ToggleTutorialMode(true, &tab);
    EXPECT_FALSE(engine::ClickButton(*app, tab.Path())) << "not yet sorted above the overlay";
    app->Step();
    EXPECT_TRUE(engine::ClickButton(*app, tab.Path()));

    t.ToggleTutorialMode(false, &tab);
    app->Step();
    EXPECT_FALSE(engine::ClickButton(*app, tab.Path()));
    // Putting the control back also removes the canvas that lifted it, so it sorts with the rest
    // of the bar again.
    EXPECT_EQ(tab.GetComponent<engine::Canvas>(), nullptr);
}

// Whatever masks are grown, the lessons' own buttons stay above them and take the tap.
TEST_F(TutorialBlocksTest, EveryLessonsButtonStandsAboveEveryMask) {
    game::TutorialManager& t = Tutorial();
    t.TutorialCanvas->SetActive(true);
    const auto& masks = t.blackOverlay->Owner().GetComponent<game::TutorialOverlay>()->masks;
    // Without a minimum the loop below could pass on a short or empty list.
    ASSERT_GE(masks.size(), 13u);
    // All masks at full size at once is harsher than any single lesson and covers the most screen.
    for (engine::SceneObject* mask : masks) {
        mask->SetActive(true);
        mask->SetLocalScale(1);
    }
    for (engine::SceneObject* layer : {t.tutorialBoxPopup, t.bigTutorialBoxPopup, t.sectionPopup})
        layer->SetActive(true);
    for (engine::SceneObject* grown : {t.tutorialBox, t.bigtutorialBox, t.resourcePopup})
        grown->SetLocalScale(1);
    for (engine::Button* button : {t.TutorialBoxButton, t.bigTutorialBoxButton, t.resContinueButton,
                                   t.sectionContinueButton}) {
        // One box at a time, as the lessons show them.
        t.tutorialBoxPopup->SetActive(button == t.TutorialBoxButton);
        t.bigTutorialBoxPopup->SetActive(button == t.bigTutorialBoxButton);
        button->Owner().SetLocalScale(1);
        app->Step();
        EXPECT_TRUE(engine::ClickButton(*app, button->Owner().Path()));
    }
}

}  // namespace
}  // namespace tutorial_test
