#pragma once
// A new school on the real scene and content, with the popups of the life events opened
// and answered as the player would: strips and buttons clicked, frames stepped.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/calendar/EventMsgHolder.h"
#include "game/calendar/LifeEventTexts.h"
#include "game/calendar/ResultHolder.h"
#include "game/calendar/StoryCursor.h"
#include "game/calendar/TeacherHire.h"
#include "game/calendar/TeacherLifeEventPopup.h"
#include "game/calendar/TeacherQnARewardPopup.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/calendar/model/CalendarState.h"
#include "game/interface/PopupManager.h"
#include "game/shell/AreaFlags.h"
#include "../scene/SchoolFixture.h"

namespace events_test {

class EventsTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;
    std::optional<engine::HeadlessApp> app;
    game::TeacherManager* roster = nullptr;
    int starts = 0;
    engine::Connection startCount;

    void SetUp() override {
        game::calendar_state::isPaused = true;
        game::area_flags::isMainGameArea = true;
        game::PopupManager::PupupCount = 0;
        game::story::SetCurrentSequence(0);
        app.emplace();
        roster = school_test::StartGameplay(*app);
        ASSERT_NE(roster, nullptr);
        school_test::NewSchool(*roster);
        startCount = game::calendar_events::startDateTimer.Connect([this] { ++starts; });
        starts = 0;
    }
    void TearDown() override {
        startCount.Reset();
        app.reset();
        game::StateManager::curruntState = nullptr;
        game::calendar_state::isPaused = true;
        game::area_flags::isMainGameArea = false;
        game::PopupManager::PupupCount = 0;
        game::story::SetCurrentSequence(0);
    }

    game::TeacherProfile& Figure(std::size_t i) const { return *roster->teacherObjects.at(i); }
    game::SubjectStatsNQnAData& Stats(std::size_t i) const { return *Figure(i).teacher->subjectStatdnQnAData; }

    // The open popup of that class, or null.
    template <class T>
    T* Open() const {
        for (const auto& p : game::Finder::popupManager->popupsOpened)
            if (p)
                if (auto* t = p->Owner().template GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> Strips(game::TeacherLifeEventPopup& popup) const {
        return popup.messageStripHolder->Owner().template GetComponentsInChildren<T>();
    }
    // A tap on the button as the player makes it, once the popups have grown in.
    void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        app->Advance(0.6);
        ASSERT_TRUE(button->IsInteractable());
        // Strips share their names, so the tap goes to the button's place on the screen.
        engine::TapScreen(*app, engine::RectTransform::Of(button->Owner()).ScreenRect().Center());
        app->Step();
    }
    void Answer(std::size_t i) {
        auto* popup = Open<game::TeacherLifeEventPopup>();
        ASSERT_NE(popup, nullptr);
        auto strips = Strips<game::EventMsgHolder>(*popup);
        ASSERT_LT(i, strips.size());
        Click(strips[i]->onClockBtn);
    }
    void Hire(std::size_t i) {
        auto* popup = Open<game::TeacherLifeEventPopup>();
        ASSERT_NE(popup, nullptr);
        auto strips = Strips<game::TeacherHire>(*popup);
        ASSERT_LT(i, strips.size());
        Click(strips[i]->button);
    }
    void Ok() {
        auto* reward = Open<game::TeacherQnARewardPopup>();
        ASSERT_NE(reward, nullptr);
        Click(reward->okButton);
    }
    // The first event of the figure's story that matches.
    template <class Pred>
    std::shared_ptr<game::QnA> EventOf(std::size_t figure, Pred pred) const {
        for (const auto& q : Stats(figure).QnAList)
            if (q && pred(*q)) return q;
        return nullptr;
    }
};

// The plain texts of the rows an outcome popup shows, change then value.
inline std::vector<std::string> RowTexts(const game::TeacherQnARewardPopup& popup) {
    std::vector<std::string> out;
    for (auto* row : popup.container->template GetComponentsInChildren<game::ResultHolder>()) {
        out.push_back(row->impactedValueText ? row->impactedValueText->PlainText() : "");
        out.push_back(row->valueText->PlainText());
    }
    return out;
}

}  // namespace events_test
