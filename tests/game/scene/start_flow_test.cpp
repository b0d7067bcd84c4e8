/*
 * Plays the start of the game in a headless app, from the SDK's ready callback through the splash
 * to gameplay. Some tests run whole starts on one shared store, to see what a first run writes and
 * a later one keeps. Others hold back the SDK's callbacks and release them by hand, to show which
 * step waits for which. The current state and its change event are static, so they are cleared
 * between runs.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/scene/GameScene.h"
#include "game/shell/Finder.h"
#include "game/shell/flow/GameState.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/flow/SplashScreenHandler.h"
#include "game/shell/StateManager.h"
#include "game/FirstStartChoice.h"

using namespace game;

namespace {

// Fixture whose services outlive the apps built in a test, so stored preferences carry over from
// one start to the next.
class StartFlowTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;

    void SetUp() override {
        StateManager::curruntState = nullptr;
        // Subscribers here capture locals of their test by reference, so they must be gone before
        // the next test changes the state.
        StateManager::OnStateChanged.Clear();
    }
    void TearDown() override { StateManager::curruntState = nullptr; }

    // Runs one start of the game on the shared store, for `seconds` of game time.
    void RunGame(double seconds) {
        engine::HeadlessApp app;
        BuildGameScene(app.GetRuntime());
        app.Advance(seconds);
        // Cleared before the app is destroyed at the end of this function, as the state it points
        // to goes with the scene.
        StateManager::curruntState = nullptr;
    }
};

TEST_F(StartFlowTest, FirstRunStoresTheStartingResourcesBeforeTheSplashAndLaterRunsKeepThem) {
    // -1 is no possible result of a first run, so it would show that the splash was never reached.
    double cashAtSplash = -1;
    StateManager::OnStateChanged.Subscribe([&](IState* s) {
        if (s == Finder::gameState->splashState) cashAtSplash = DBRepo::GetCash();
    });
    RunGame(1);
    EXPECT_EQ(cashAtSplash, 2000);
    EXPECT_EQ(DBRepo::GetEnroll(), 200);
    EXPECT_EQ(DBRepo::GetPrestige(), 50);
    EXPECT_TRUE(PrefsData::FIRST_STARTUP.Get());
    EXPECT_EQ(services.App().TargetFrameRate(), 100);
    EXPECT_EQ(services.App().SleepTimeout(), -1);

    // Values unlike the starting ones, one of them negative, so that a second run storing 2000,
    // 200 and 50 again would be noticed.
    DBRepo::SetCash(1234.5);
    DBRepo::SetEnroll(10);
    DBRepo::SetPrestige(-3);
    StateManager::OnStateChanged.Clear();
    RunGame(1);
    EXPECT_EQ(DBRepo::GetCash(), 1234.5);
    EXPECT_EQ(DBRepo::GetEnroll(), 10);
    EXPECT_EQ(DBRepo::GetPrestige(), -3);
}

TEST_F(StartFlowTest, ASavedRosterWithoutItsPrincipalIsKeptAsideAndANewSchoolBegins) {
    // Three ways to have no principal: an empty list, a null entry, and a teacher who is not the
    // principal.
    for (const char* roster : {"[]", "[null]",
                               "[{\"Info\":{\"name\":\"Ada\"},\"subjectStatdnQnAData\":{\"isPrinciple\":false}}]"}) {
        SCOPED_TRACE(roster);
        // Removes the copy set aside in the pass before, so the key checked below was written in
        // this one.
        services.Prefs().DeleteKey("CHARACTER_DATA_LIST.damaged.1");
        services.Prefs().SetString("CHARACTER_DATA_LIST", roster);
        log.Clear();
        engine::HeadlessApp app;
        BuildGameScene(app.GetRuntime());
        // Nine seconds reach past the eight of the splash, to where a new game opens its first
        // choice.
        app.Advance(9);
        EXPECT_NE(test::OpenFirstStartChoice(), nullptr);
        EXPECT_EQ(services.Prefs().GetString("CHARACTER_DATA_LIST.damaged.1"), roster);
        EXPECT_TRUE(log.Contains("Saved CHARACTER_DATA_LIST could not be read (no principal in it)"));
        StateManager::curruntState = nullptr;
    }
}

TEST_F(StartFlowTest, EachStateChangeIsLoggedTheFirstWithAnEmptyOldName) {
    RunGame(9);
    std::vector<std::string> changes;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    for (auto& line : log.Lines())
        if (line.text.rfind("State change from ", 0) == 0) changes.push_back(line.text);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], "State change from  to GameState (SplashState)");
    EXPECT_EQ(changes[1], "State change from GameState (SplashState) to GameState (GamePlayState)");
}

TEST_F(StartFlowTest, NothingStartsUntilTheSdkIsReady) {
    // The hold is set before the scene is built, so that the ready callback is caught.
    services.Sdk().SetHold(true);
    engine::HeadlessApp app;
    BuildGameScene(app.GetRuntime());
    app.Advance(20);
    EXPECT_EQ(StateManager::curruntState, nullptr);
    EXPECT_FALSE(PrefsData::FIRST_STARTUP.Get());
    // One callback was waiting. The splash state is expected without another frame, so the start
    // runs inside the release itself.
    EXPECT_EQ(services.Sdk().ReleaseReady(), 1);
    EXPECT_EQ(StateManager::curruntState, Finder::gameState->splashState);
    EXPECT_TRUE(PrefsData::FIRST_STARTUP.Get());
}

TEST_F(StartFlowTest, SplashNotifiesTheSdkAfterEightSecondsAndGameplayWaitsForItsCallback) {
    engine::HeadlessApp app;
    BuildGameScene(app.GetRuntime());
    // Set after the scene was built, so ready has already passed and only the game-started
    // callback is held.
    services.Sdk().SetHold(true);
    services.Sdk().ReleaseReady();  // nothing held yet: the scene's ready came at once
    auto* splash = Finder::splashScreenHandler;
    ASSERT_TRUE(splash->Owner().ActiveInHierarchy());

    ASSERT_TRUE(app.AdvanceUntil([&] { return services.Sdk().GameStartedCalls() > 0; }, 20));
    // The tolerance leaves room for the wait ending about one frame after the eight seconds.
    EXPECT_NEAR(engine::Time::time, 8.0, 0.011);
    EXPECT_NEAR(splash->loadingSlider->Value(), 1.0f, 1e-4);
    EXPECT_EQ(StateManager::curruntState, Finder::gameState->splashState);

    app.Advance(30);  // the SDK has not called back: the splash stays, faded out
    EXPECT_EQ(StateManager::curruntState, Finder::gameState->splashState);
    EXPECT_NEAR(splash->gameSplashCanvasGroup->Alpha(), 0.f, 1e-4);
    EXPECT_EQ(services.Sdk().ReleaseGameStarted(), 1);
    EXPECT_EQ(StateManager::curruntState, Finder::gameState->gamePlayState);
    EXPECT_FALSE(splash->Owner().ActiveInHierarchy());
    auto* gameplay = Finder::gameplayScreenHandler;
    EXPECT_TRUE(gameplay->Owner().ActiveInHierarchy());
    EXPECT_TRUE(gameplay->gameAreaObj->ActiveInHierarchy());
    // A new game: the choice of the principal is open over the school.
    EXPECT_EQ(PopupManager::PupupCount, 1);
    EXPECT_FALSE(gameplay->canPlayerInteract);
    // The open popup blocks interaction with the school but leaves the buttons usable, as the
    // choice itself needs them.
    EXPECT_TRUE(DBRepo::CanInterectButton());
}

TEST_F(StartFlowTest, SplashTimelineShowsTheLogoThenTheGameSplash) {
    engine::HeadlessApp app;
    BuildGameScene(app.GetRuntime());
    auto* s = Finder::splashScreenHandler;
    struct Moment {
        double at;
        bool makerShown, gameShown;
        // A negative value means the alpha is not checked, because the logo is in the middle of a
        // fade or no longer on show.
        float logoAlpha;
    };
    const Moment moments[] = {
        {1.0, true, false, -1},  // fading in
        {2.5, true, false, 1},   // faded in, waiting
        {4.5, true, false, 0},   // faded out, waiting
        {5.5, false, true, -1},  // the game's splash with the bar moving
    };
    for (const auto& m : moments) {
        // The moments are absolute times, so each pass advances only by the difference: from 1.0
        // to 2.5 it is 1.5 seconds.
        app.Advance(m.at - engine::Time::time);
        EXPECT_EQ(s->organizationSplashCanvasGroup->Owner().ActiveSelf(), m.makerShown) << m.at;
        EXPECT_EQ(s->gameSplashCanvasGroup->Owner().ActiveSelf(), m.gameShown) << m.at;
        if (m.logoAlpha >= 0) {
            EXPECT_NEAR(s->organizationLogoCanvasGroup->Alpha(), m.logoAlpha, 1e-3) << m.at;
        }
    }
    // Wide bounds, since the point is only that the bar is on its way at 5.5 seconds, neither
    // empty nor full.
    float v = s->loadingSlider->Value();
    EXPECT_GT(v, 0.1f);
    EXPECT_LT(v, 0.9f);
}

}  // namespace

namespace {

// The inner scope destroys the app while the services are still there, so the null pointers
// afterwards are the work of the scene's own teardown.
TEST(RegistryTest, TheRegistryEmptiesWhenItsSceneGoesAway) {
    engine::ScopedServices services;
    {
        engine::HeadlessApp app;
        BuildGameScene(app.GetRuntime());
        EXPECT_NE(Finder::gameState, nullptr);
        EXPECT_NE(Finder::subjectStatdnQnADataAsset, nullptr);
    }
    StateManager::curruntState = nullptr;
    EXPECT_EQ(Finder::gameState, nullptr);
    EXPECT_EQ(Finder::splashScreenHandler, nullptr);
    EXPECT_EQ(Finder::characterAvatarAsset, nullptr);
}

}  // namespace
