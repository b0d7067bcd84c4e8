// The developer's cheat scene: absent from a player's build, where its button only
// clicks; in a developer's build it adds to the stored school and goes back to a game
// that starts as after a restart.
#include <gtest/gtest.h>

#include "game/FirstStartChoice.h"
#include "game/interface/CheatPanel.h"
#include "game/interface/Settings.h"
#include "game/interface/SettingsFixture.h"
#include "game/persistence/DBRepo.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneList.h"
#include "game/shell/SceneReferences.h"

using namespace game;

namespace {

class CheatSceneTest : public test::SettingsFixture {
protected:
    // The fixture's base, and with it the scene, is built before this member, so the reference can
    // be bound here.
    engine::Runtime& runtime = scene.app.GetRuntime();
};

// With the scene unregistered, the click must leave the state, the game object and the open
// settings popup as they were.
TEST_F(CheatSceneTest, APlayersBuildHasNoCheatSceneAndItsButtonOnlyClicks) {
    RegisterScenes(runtime, false);
    EXPECT_TRUE(runtime.HasScene(kGameSceneName));
    EXPECT_FALSE(runtime.HasScene(kCheatSceneName));
    Settings* form = Open<Settings>(PopupType::settings);
    ASSERT_NE(form, nullptr);
    IState* state = StateManager::curruntState;
    // Sounds from opening the popup are dropped here, so the one counted below comes from the
    // click.
    TakeEffects();
    ASSERT_TRUE(Click(form->_cheatbtn));
    scene.app.Step();
    EXPECT_EQ(TakeEffects().size(), 1u);
    EXPECT_EQ(StateManager::curruntState, state);
    EXPECT_NE(runtime.Find("Game"), nullptr);
    EXPECT_EQ(PopupManager::PupupCount, 1);
    // The log shows that the button did not even ask for the missing scene.
    EXPECT_FALSE(scene.log.Contains("No scene named"));
}

TEST_F(CheatSceneTest, ADevelopersBuildAddsToTheStoredSchoolAndGoesBackToAFreshGame) {
    RegisterScenes(runtime, true);
    // The sums below are relative to what the store held before the cheats, so the test does not
    // depend on the starting values.
    const double cash = DBRepo::GetCash(), enroll = DBRepo::GetEnroll();
    // Starting 5 short of 100 makes one press reach the limit.
    DBRepo::SetPrestige(95);
    Settings* form = Open<Settings>(PopupType::settings);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Click(form->_cheatbtn));
    // The state is already cleared when the click returns, before the step after which the new
    // scene is checked.
    EXPECT_EQ(StateManager::curruntState, nullptr);
    scene.app.Step();
    EXPECT_EQ(runtime.SceneName(), kCheatSceneName);
    EXPECT_EQ(runtime.Find("Game"), nullptr);
    // The shared pointer must not outlive the game scene. While it is null the fixture's Open
    // cannot be used, as it goes through this manager.
    EXPECT_EQ(Finder::popupManager, nullptr);

    engine::SceneObject* panelObject = runtime.Find("CheatScene/CheatPanel");
    ASSERT_NE(panelObject, nullptr);
    const auto missing = MissingReferences(*runtime.Find("CheatScene"));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    auto* panel = panelObject->GetComponent<CheatPanel>();
    ASSERT_NE(panel, nullptr);
    scene.app.Advance(0.1);
    ASSERT_TRUE(Click(panel->addCashButton));
    ASSERT_TRUE(Click(panel->addCashButton));
    ASSERT_TRUE(Click(panel->addEnrollButton));
    ASSERT_TRUE(Click(panel->addPrestigeButton));
    // Each press is written to the store at once: two presses of cash give twice kCash, one of
    // enrollment gives kEnroll.
    EXPECT_EQ(DBRepo::GetCash(), cash + 2 * CheatPanel::kCash);
    EXPECT_EQ(DBRepo::GetEnroll(), enroll + CheatPanel::kEnroll);
    EXPECT_EQ(DBRepo::GetPrestige(), 100);  // the store's limit holds
    EXPECT_NE(engine::LabelText(runtime, "CheatScene/CheatPanel/Card/Resources").find("Enrollment"),
              std::string::npos);

    ASSERT_TRUE(Click(panel->backButton));
    scene.app.Step();
    EXPECT_EQ(runtime.SceneName(), kGameSceneName);
    // The new game has to run through its start before it reaches the gameplay state, hence the
    // wait with a limit.
    EXPECT_TRUE(scene.app.AdvanceUntil(
        [] { return StateManager::curruntState == Finder::gameState->gamePlayState; }, 20));
    // A school never chosen opens on the first-start choice again, and on nothing else.
    EXPECT_EQ(PopupManager::PupupCount, 1);
    EXPECT_NE(test::OpenFirstStartChoice(), nullptr);
    // The cash outlasts the scene change, so the fresh game continues from the store instead of
    // resetting it.
    EXPECT_EQ(DBRepo::GetCash(), cash + 2 * CheatPanel::kCash);
}

}  // namespace
