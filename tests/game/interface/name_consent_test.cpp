// The school-name popup's rules and the consent popup, on the real scene.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "game/interface/Consent.h"
#include "game/interface/NameChangePopup.h"
#include "game/interface/SettingsFixture.h"
#include "game/interface/TestPopup.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/BottomBarEvents.h"
#include "game/sound/SoundManager.h"

using namespace game;

namespace {

class NameChangeTest : public test::SettingsFixture {
protected:
    int nameRefreshes = 0;
    // The handler records the stored name at the moment of the event. Reading the store afterwards
    // could not tell whether the name was saved before or after the bar was told.
    std::string storedWhenRefreshed;
    engine::Connection refresh = bottom_bar_events::updateScoolName.Connect([this] {
        ++nameRefreshes;
        storedWhenRefreshed = DBRepo::GetSchoolName();
    });

    NameChangePopup* OpenName() {
        auto* popup = Open<NameChangePopup>(PopupType::nameChangePopup);
        // Init is what puts the stored name into the field, so the name has to be in the store
        // before this is called.
        if (popup) popup->Init();
        return popup;
    }
};

TEST_F(NameChangeTest, TheFieldStartsWithTheStoredNameAndConfirmStoresItAsTyped) {
    // The names cover a plain one, one whose outer spaces must survive untrimmed, and an empty
    // one.
    const char* const names[] = {"Maple Grove", "  Spaced  ", ""};
    for (const char* typed : names) {
        DBRepo::SetSchoolName("Old Oak");
        // The counters are cleared after the old name is stored, so what they show belongs to this
        // round's popup.
        nameRefreshes = 0;
        counts = {};
        NameChangePopup* popup = OpenName();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->inputField->GetText(), "Old Oak");
        popup->inputField->SetText(typed);
        ASSERT_TRUE(Click(popup->confirmBtn));
        // The bar is told after the name is stored; it gives an empty name the new
        // school's word.
        const std::string stored = *typed ? typed : "My";
        EXPECT_EQ(DBRepo::GetSchoolName(), stored);
        EXPECT_EQ(nameRefreshes, 1);
        EXPECT_EQ(storedWhenRefreshed, stored);
        EXPECT_EQ(counts.startDate, 1) << "the last popup restarts the calendar";
        EXPECT_EQ(PopupManager::PupupCount, 0);
        // The step lets the closed popup go before the next round opens another.
        scene.app.Step();
    }
}

// Closing drops the typed text and tells the bar nothing, yet it restarts the calendar just as
// confirming does.
TEST_F(NameChangeTest, CloseStoresNothing) {
    DBRepo::SetSchoolName("Old Oak");
    NameChangePopup* popup = OpenName();
    ASSERT_NE(popup, nullptr);
    popup->inputField->SetText("Never Saved");
    ASSERT_TRUE(Click(popup->closeBtn));
    EXPECT_EQ(DBRepo::GetSchoolName(), "Old Oak");
    EXPECT_EQ(nameRefreshes, 0);
    EXPECT_EQ(counts.startDate, 1);
    EXPECT_EQ(PopupManager::PupupCount, 0);
}

TEST_F(NameChangeTest, WithAnotherPopupStillOpenNeitherWayRestartsTheCalendar) {
    // This popup stays open throughout, so each round goes from 2 open popups back to 1 and does
    // not reach 0.
    Open<test::TestPopup>(PopupType::teacherProfilePopup,
                          test::TestPopupTemplate(PopupType::teacherProfilePopup, "Profile"));
    for (bool confirm : {true, false}) {
        NameChangePopup* popup = OpenName();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Click(confirm ? popup->confirmBtn : popup->closeBtn));
        scene.app.Step();
        EXPECT_EQ(PopupManager::PupupCount, 1);
        // The counter is not reset between the rounds, so zero after the second one covers both
        // buttons.
        EXPECT_EQ(counts.startDate, 0);
    }
}

TEST_F(NameChangeTest, ConsentIsStoredWithAClickAndThePagesOpen) {
    auto* consent = Open<Consent>(PopupType::consent);
    ASSERT_NE(consent, nullptr);
    ASSERT_TRUE(Click(consent->_privacybtn));
    ASSERT_TRUE(Click(consent->_termsbtn));
    // Each of the two buttons opens one page, and reading them does not count as consent: the flag
    // stays false until the okay button is pressed.
    EXPECT_EQ(scene.services.Browser().Opened().size(), 2u);
    EXPECT_FALSE(PrefsData::PLAYER_CONSENT.Get());
    // This discards the sounds of the page buttons, leaving the okay button's click as the single
    // effect checked below.
    TakeEffects();
    ASSERT_TRUE(Click(consent->_okaybtn));
    EXPECT_TRUE(PrefsData::PLAYER_CONSENT.Get());
    auto played = TakeEffects();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, Finder::soundManager->btnClick->Path());
    EXPECT_EQ(PopupManager::PupupCount, 0);
}

}  // namespace
