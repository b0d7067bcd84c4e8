// The popups of the life events over a new school, drawn by the SDL backend under Xvfb
// with the software renderer from the real scene and content: a life event with its
// answer strips, a hire question with three candidate strips, an outcome with several
// rows, the retirement notice and a teacher's profile. Kept as life_event_*.png in the
// test's working folder (build/tests) for a person to look at; the test checks that each
// card is white with its accent title bar, its strips or rows fit inside it and the
// screen above the card is dimmed.
#include <gtest/gtest.h>

#include <functional>

#include "GameWindow.h"
#include "PngImage.h"
#include "engine/backend/sdl/SdlApp.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/calendar/EventMsgHolder.h"
#include "game/calendar/StoryCursor.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/TeacherQnARewardPopup.h"
#include "game/calendar/TeacherRetirePopup.h"
#include "game/calendar/model/CalendarState.h"
#include "game/calendar/model/LifeEventRequests.h"
#include "game/interface/PopupManager.h"
#include "game/interface/panels/TeacherProfilePopup.h"
#include "game/persistence/DBRepo.h"
#include "game/scene/SchoolFixture.h"

namespace {

using test::Rgba;

engine::Vec2 At(engine::Rect r, float u, float v) { return {r.x + r.width * u, r.y + r.height * v}; }

class LifeEventScreenshotTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    std::unique_ptr<engine::SdlApp> app;
    game::TeacherManager* roster = nullptr;

    void SetUp() override {
        std::string error;
        app = test::OpenGameAtGameplay(error);
        ASSERT_TRUE(app) << error;
        roster = game::Finder::gameplayScreenHandler->teacherManager;
        ASSERT_NE(roster, nullptr);
        school_test::NewSchool(*roster);
        school_test::Hire(*roster, game::SchoolCatagory::ELEMENTARY_SCHOOL, 2);
        game::calendar_state::isPaused = true;
        Frames(60);
    }
    void TearDown() override {
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::PopupManager::PupupCount = 0;
        game::story::SetCurrentSequence(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step(1.0 / 60);
    }
    game::PopupBase* Top() const {
        const auto& open = game::Finder::popupManager->popupsOpened;
        return open.empty() ? nullptr : open.back().Get();
    }
    // Grows the top popup in, saves the screen, and checks the card's look.
    void Shoot(const char* file) {
        Frames(60);
        app->Draw();
        ASSERT_TRUE(app->SaveScreenshot(file));
        test::PngImage png(file);
        ASSERT_TRUE(png.Loaded());
        game::PopupBase* popup = Top();
        ASSERT_NE(popup, nullptr);
        const engine::Rect card = engine::RectTransform::Of(*popup->Owner().Find("Card")).ScreenRect();
        const engine::Rect bar = engine::RectTransform::Of(*popup->Owner().Find("Card/TitleBar")).ScreenRect();
        EXPECT_TRUE(png.At(At(bar, 0.3f, 0.15f)).Near(Rgba::Rgb(0x4C8BF5), 8)) << file << png.At(At(bar, 0.3f, 0.15f));
        EXPECT_TRUE(png.At(At(card, 0.02f, 0.5f)).Near(Rgba::Rgb(0xFFFFFF), 6)) << file << png.At(At(card, 0.02f, 0.5f));
        EXPECT_GT(card.y, 0) << file;
        EXPECT_LT(card.y + card.height, float(png.Height())) << file;
        // Every strip and row lies inside the card.
        for (auto& child : popup->Owner().Find("Card")->Children())
            if (child->GetComponent<engine::VerticalLayoutGroup>())
                for (auto& item : child->Children()) {
                    const engine::Rect r = engine::RectTransform::Of(*item).ScreenRect();
                    EXPECT_GE(r.y, card.y) << file << " " << item->Name();
                    EXPECT_LE(r.y + r.height, card.y + card.height) << file << " " << item->Name();
                }
        if (card.y + card.height + 40 < float(png.Height())) {
            const Rgba below = png.At(engine::Vec2{card.x + card.width / 2, card.y + card.height + 30});
            EXPECT_LT(below.r + below.g + below.b, (0xCD + 0xEB + 0xB0) * 6 / 10) << file << below;
        }
    }
    void CloseAll() {
        while (game::PopupBase* p = Top()) {
            game::Finder::popupManager->HidePopup(p);
            engine::Destroy(&p->Owner());
        }
        Frames(2);
    }
};

TEST_F(LifeEventScreenshotTest, EachPopupOfTheLifeEventsLooksFinished) {
    game::TeacherProfile& arts = *roster->teacherObjects[1];
    std::shared_ptr<game::QnA> regular;
    for (const auto& q : arts.teacher->subjectStatdnQnAData->QnAList)
        if (!q->isSpecialQna && !q->isFollowUpQna && q->answers.size() >= 3) {
            regular = q;
            break;
        }
    ASSERT_NE(regular, nullptr);
    game::story::SetCurrentSequence(regular->qnaSequenceNo);
    ASSERT_NE(game::TeacherLifeEventPopup::Open(arts, regular, false), nullptr);
    Shoot("life_event_answers.png");

    // The outcome of its first answer, with several rows.
    game::ResultnReward& outcome = *regular->resultsNrewards[0];
    outcome.iQReward = 4;
    outcome.personaReward = -2;
    outcome.prestigeTotalImpact = 3;
    outcome.cashTotalImpact = -250;
    outcome.incomePerSec = 0.5f;
    game::DBRepo::SetCash(2450);
    game::DBRepo::SetPrestige(50);
    auto* popup = static_cast<game::TeacherLifeEventPopup*>(Top());
    popup->messageStripHolder->Owner().GetComponentInChildren<game::EventMsgHolder>()->onClockBtn->onClick.Invoke();
    Frames(2);
    ASSERT_NE(Top()->Owner().GetComponent<game::TeacherQnARewardPopup>(), nullptr);
    Shoot("life_event_outcome.png");
    CloseAll();

    game::TeacherProfile& principal = *roster->teacherObjects[0];
    game::story::SetCurrentSequence(6);
    ASSERT_NE(game::TeacherLifeEventPopup::Open(principal, roster->GetTeacherMatchedQnASequnce(6), false), nullptr);
    Shoot("life_event_candidates.png");
    CloseAll();

    arts.teacher->Info->age = 60;
    game::figure_requests::showRetirePopup.Raise(arts);
    ASSERT_NE(Top()->Owner().GetComponent<game::TeacherRetirePopup>(), nullptr);
    Shoot("life_event_retire.png");
    CloseAll();

    arts.teacher->Info->age = 41;
    arts.OnTapInterection();
    ASSERT_NE(Top()->Owner().GetComponent<game::TeacherProfilePopup>(), nullptr);
    Shoot("life_event_profile.png");
    CloseAll();
    principal.OnTapInterection();
    Shoot("life_event_principal_profile.png");
    CloseAll();
}

}  // namespace
