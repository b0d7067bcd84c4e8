// The bot at the fast plays' quarter-second frame, on the real scene: it makes each
// press once, as at the game's own frame, though what a press does shows frames later.
#include <gtest/gtest.h>

#include "apps/school/autoplay/Autoplay.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "game/FirstStartChoice.h"
#include "game/scene/GameScene.h"
#include "game/shell/StateManager.h"

namespace {

TEST(AutoplayFramesTest, AtLongFramesTheFirstStartChoiceTakesOnePressOfACardAndOneOfContinue) {
    engine::ScopedServices services;
    engine::LogCapture log;
    game::StateManager::curruntState = nullptr;
    {
        engine::HeadlessApp app(0.25);
        game::BuildGameScene(app.GetRuntime());
        app::autoplay::Autoplay bot("best", 3);
        bot.Attach(app.GetRuntime());
        ASSERT_TRUE(app.AdvanceUntil([] { return test::OpenFirstStartChoice() != nullptr; }, 30));
        int cards = 0, continues = 0;
        for (const char* card : {"MaleTeacher", "FemaleTeacher"})
            app.GetRuntime().Find(test::ChoicePath(card))->GetComponent<engine::Button>()->onClick.AddListener(
                [&] { ++cards; });
        app.GetRuntime()
            .Find(test::ChoicePath("ContinueButton"))
            ->GetComponent<engine::Button>()
            ->onClick.AddListener([&] { ++continues; });
        ASSERT_TRUE(app.AdvanceUntil([] { return test::OpenFirstStartChoice() == nullptr; }, 30));
        EXPECT_EQ(cards, 1);
        EXPECT_EQ(continues, 1);
    }
    game::StateManager::curruntState = nullptr;
}

}  // namespace
