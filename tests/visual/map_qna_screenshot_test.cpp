// A building event and its outcome over the gameplay screen, drawn by the SDL backend
// with the software renderer under Xvfb from the real scene. Kept as
// map_qna_screenshot.png and map_qna_rewards_screenshot.png in the test's working folder
// (build/tests) for a person to look at; the test checks the cards, the strips and the
// rows are where the templates put them.
#include <gtest/gtest.h>

#include "GameWindow.h"
#include "PngImage.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/campus/MapQnAPopup.h"
#include "game/campus/MapQnARewards.h"
#include "game/campus/model/BuildingData.h"
#include "game/content/MapQnAData.h"
#include "game/interface/PopupManager.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/StateManager.h"
#include "game/staff/TeacherManager.h"
#include "game/scene/SchoolFixture.h"

namespace {

using test::Rgba;

engine::Vec2 At(engine::Rect r, float u, float v) { return {r.x + r.width * u, r.y + r.height * v}; }

void Settle(engine::SdlApp& app) {
    for (int i = 0; i < 60; ++i) app.Step(1.0 / 60);  // grown in after 0.5 s
    app.Draw();
}

TEST(MapQnAScreenshotTest, TheEventAndItsOutcomeAreCardsWithTheirStripsAndRows) {
    engine::ScopedServices services;
    std::string error;
    auto opened = test::OpenGameAtGameplay(error);
    ASSERT_TRUE(opened) << error;
    engine::SdlApp& app = *opened;
    game::PrefsData::VIBRATION_ENABLED.Set(false);
    school_test::NewSchool(*game::Finder::gameplayScreenHandler->teacherManager);
    game::DBRepo::SetCash(42000);
    game::DBRepo::SetEnroll(26000);
    app.Step(1.0 / 60);

    auto building = std::make_shared<game::BuildingData>();
    building->buildingType = game::BuildingType::library;
    building->buildingName = "Library";
    building->buildingQnAData = game::Finder::mapQnAData->GetThisBuildingQnAData(game::BuildingType::library);
    ASSERT_NE(building->buildingQnAData, nullptr);
    auto* event =
        dynamic_cast<game::MapQnAPopup*>(game::Finder::popupManager->ShowPopup(game::PopupType::MapQnAPopup, true));
    ASSERT_NE(event, nullptr);
    event->Init(building, building->buildingQnAData->QnAList[2]);
    Settle(app);
    ASSERT_TRUE(app.SaveScreenshot("map_qna_screenshot.png"));
    test::PngImage shot("map_qna_screenshot.png");
    ASSERT_TRUE(shot.Loaded());
    auto rect = [](const engine::SceneObject& root, const char* path) {
        return engine::RectTransform::Of(*root.Find(path)).ScreenRect();
    };
    const engine::Rect card = rect(event->Owner(), "Card");
    EXPECT_NEAR(card.Center().x, float(shot.Width()) / 2, 2);
    // Three strips, each inside the card, one below the other, in the strips' light face.
    float lastY = card.y + card.height;
    for (const char* strip : {"Card/MessageStripHolder/Answer0", "Card/MessageStripHolder/Answer1",
                              "Card/MessageStripHolder/Answer2"}) {
        const engine::Rect r = rect(event->Owner(), strip);
        EXPECT_GT(r.y, card.y) << strip;
        EXPECT_LT(r.y + r.height, lastY + 1) << strip;
        lastY = r.y;
        EXPECT_TRUE(shot.At(At(r, 0.03f, 0.5f)).Near(Rgba::Rgb(0xEEF4FE), 8)) << strip << shot.At(At(r, 0.03f, 0.5f));
    }

    // The author visit: -$6000, +200 enrolment, +2 prestige, +0.25 enrolment a second.
    event->Owner().Find("Card/MessageStripHolder/Answer0")->GetComponent<engine::Button>()->onClick.Invoke();
    game::MapQnARewards* outcome = nullptr;
    for (auto& p : game::Finder::popupManager->popupsOpened)
        if (auto* o = dynamic_cast<game::MapQnARewards*>(p.Get())) outcome = o;
    ASSERT_NE(outcome, nullptr);
    Settle(app);
    ASSERT_TRUE(app.SaveScreenshot("map_qna_rewards_screenshot.png"));
    test::PngImage rewards("map_qna_rewards_screenshot.png");
    ASSERT_TRUE(rewards.Loaded());
    const auto& rows = outcome->container->Children();
    ASSERT_EQ(rows.size(), 4u);
    const engine::Rect okRect = rect(outcome->Owner(), "Card/OkButton");
    const engine::Rect lastRow = engine::RectTransform::Of(*rows.back()).ScreenRect();
    EXPECT_GT(lastRow.y, okRect.y + okRect.height) << "the rows stand above OK";
    // The cash row's change is in the negative colour: some of its ink is red.
    const engine::Rect cashRow = engine::RectTransform::Of(*rows[2]->Find("Change")).ScreenRect();
    int red = 0;
    for (float u = 0.0f; u < 1.0f; u += 0.01f)
        for (float v = 0.2f; v < 0.8f; v += 0.1f)
            if (rewards.At(At(cashRow, u, v)).Near(Rgba::Rgb(0xE04848), 40)) ++red;
    EXPECT_GT(red, 5);
    game::StateManager::curruntState = nullptr;
}

}  // namespace
