// The message template serves both the alert and the plain message; the alert pauses
// the calendar of the area shown and restarts it only when it closes last.
#include <gtest/gtest.h>

#include "engine/backend/headless/UiTestHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameplayScene.h"
#include "game/calendar/model/CalendarEvents.h"
#include "game/interface/CalendarCounts.h"
#include "game/interface/Message.h"
#include "game/interface/MessagePopup.h"
#include "game/interface/PopupManager.h"
#include "game/interface/TestPopup.h"

using namespace game;

namespace {

class MessagePopupTest : public ::testing::Test {
protected:
    test::GameplayScene scene;
    using Counts = test::CalendarCounts;
    // Declared after the scene, the counter connects once the gameplay screen is reached, so
    // raises during the start are not counted. It is also destroyed first.
    test::CalendarCounter counter;
    Counts& counts = counter.counts;

    void SetUp() override { ASSERT_TRUE(scene.reached); }
    // The three flags are shared by the whole program, so each call sets all of them and nothing
    // is left over from an earlier area.
    void InArea(bool main, bool map, bool section) {
        area_flags::isMainGameArea = main;
        area_flags::isonMapArea = map;
        area_flags::isOnSectionArea = section;
    }
    PopupBase* OpenMessage() { return Finder::popupManager->ShowPopup(PopupType::message, true); }
    MessagePopup* OpenAlert(const std::string& text) {
        PopupBase* popup = OpenMessage();
        if (!popup) return nullptr;
        // The manager returns a PopupBase, while the object carries two popup components, so the
        // alert is fetched by type from their common owner.
        auto* alert = popup->Owner().GetComponent<MessagePopup>();
        alert->InitMessage(text);
        return alert;
    }
    engine::UiActionResult PressClose() {
        scene.app.Advance(0.6);  // grown in
        return engine::ClickButton(scene.app, "Game/PopupManager/PopupCanvas/WithTransparentBg/MessagePopup/Card/CloseButton");
    }
};

TEST_F(MessagePopupTest, TheMessageTemplateCarriesBothPopupsOnOneButton) {
    PopupBase* popup = OpenMessage();
    ASSERT_NE(popup, nullptr);
    auto* alert = popup->Owner().GetComponent<MessagePopup>();
    auto* message = popup->Owner().GetComponent<Message>();
    ASSERT_TRUE(alert && message);
    // Both components point at one button, so a listener added by either would act on the other's
    // close as well.
    EXPECT_EQ(alert->closeButton, message->_closebtn);
    EXPECT_EQ(alert->titleText, message->_titleText);
}

TEST_F(MessagePopupTest, AnAlertInTheSchoolPausesItsCalendarAndItsCloseRestartsIt) {
    InArea(true, false, false);
    MessagePopup* alert = OpenAlert("Not enough cash.");
    ASSERT_NE(alert, nullptr);
    // The first count is the date calendar's pause; the close then adds one to the second, its
    // start.
    EXPECT_EQ(counts, (Counts{1, 0, 0, 0}));
    EXPECT_EQ(alert->messageText->GetText(), "Not enough cash.");
    EXPECT_EQ(alert->titleText->GetText(), "Alert");  // no title given: the template's
    ASSERT_TRUE(PressClose());
    EXPECT_EQ(counts, (Counts{1, 1, 0, 0}));
    EXPECT_TRUE(tutorial_flags::userClicked);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_TRUE(Finder::gameplayScreenHandler->canPlayerInteract);
}

// The map case moves only the map's pair of counts, from {0, 0, 1, 0} to {0, 0, 1, 1}. The section
// heads' area has no calendar to hold, so its counts stay at zero.
TEST_F(MessagePopupTest, EachAreaPausesAndRestartsOnlyItsOwnCalendar) {
    struct Case {
        const char* area;
        bool main, map, section;
        Counts afterOpen, afterClose;
    } cases[] = {
        {"map", false, true, false, {0, 0, 1, 0}, {0, 0, 1, 1}},
        {"section heads", false, false, true, {}, {}},
    };
    for (const Case& c : cases) {
        // This assigns through the reference into the counter itself, which goes on counting from
        // zero for the next case.
        counts = {};
        InArea(c.main, c.map, c.section);
        ASSERT_NE(OpenAlert("Build the cafeteria first."), nullptr) << c.area;
        EXPECT_EQ(counts, c.afterOpen) << c.area;
        ASSERT_TRUE(PressClose()) << c.area;
        EXPECT_EQ(counts, c.afterClose) << c.area;
        // A closed popup's object is gone after a step. Without it, the next round's click, which
        // goes by path, could meet the old popup.
        scene.app.Step();
    }
}

// Two popups are open when the alert closes, so the count falls from 2 to 1 and not to 0. The
// calendar must stay paused for the one that remains.
TEST_F(MessagePopupTest, AnAlertClosedWhileAnotherPopupIsOpenRestartsNoCalendar) {
    InArea(true, false, false);
    MessagePopup* alert = OpenAlert("First");
    ASSERT_NE(alert, nullptr);
    // A second call on an open alert replaces its text, and the title given here takes the place
    // of the template's "Alert".
    alert->InitMessage("Second", std::string("Heads up"));
    EXPECT_EQ(alert->titleText->GetText(), "Heads up");
    test::AddTestPopupTemplate(PopupType::settings);
    ASSERT_NE(Finder::popupManager->ShowPopup(PopupType::settings, true), nullptr);
    alert->ClosePopup();
    EXPECT_EQ(counts.startDate, 0);
    EXPECT_EQ(PopupManager::PupupCount, 1);
}

// The area is the one where an alert would end at {1, 1, 0, 0}. Zero counts here show that the
// pause comes from the alert's InitMessage and not from opening the template.
TEST_F(MessagePopupTest, APlainMessageClosesOnItsOwnAndLeavesTheCalendarsAlone) {
    InArea(true, false, false);
    PopupBase* popup = OpenMessage();
    ASSERT_NE(popup, nullptr);
    auto* message = popup->Owner().GetComponent<Message>();
    message->Init("CONTACT US", "Write to us.");
    EXPECT_EQ(message->_titleText->GetText(), "CONTACT US");
    ASSERT_TRUE(PressClose());
    EXPECT_EQ(counts, Counts{});
    // Setting this flag is part of the alert's close, so a plain message must leave it false.
    EXPECT_FALSE(tutorial_flags::userClicked);
    EXPECT_EQ(PopupManager::PupupCount, 0);
    scene.app.Step();
    EXPECT_EQ(scene.app.GetRuntime().Find("Game/PopupManager/PopupCanvas/WithTransparentBg/MessagePopup"), nullptr);
}

// Calling InitMessage again must not stack listeners: with two, a single tap would run the close
// twice and upset the popup count.
TEST_F(MessagePopupTest, InitMessageLeavesTheAlertsCloseAsTheButtonsOnlyListener) {
    MessagePopup* alert = OpenAlert("Once");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->closeButton->onClick.ListenerCount(), 1u);
    alert->InitMessage("Twice");
    EXPECT_EQ(alert->closeButton->onClick.ListenerCount(), 1u);
}

}  // namespace
