// Both settings forms on the real scene: each switch is stored at once and mutes the
// source it governs; the forms' pages, contact and calendars.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/Constants.h"
#include "game/interface/Message.h"
#include "game/interface/Settings.h"
#include "game/interface/SettingsPopup.h"
#include "game/interface/SettingsFixture.h"
#include "game/interface/TestPopup.h"
#include "game/persistence/PrefsData.h"
#include "game/scene/SettingsTemplates.h"
#include "game/sound/HapticFeedbackGenerator.h"
#include "game/sound/SoundManager.h"

using namespace game;

namespace {

// Both forms open under PopupType::settings, so the helper decides which one a test gets:
// OpenPopup hands over BuildSettingsPopup, OpenForm goes without a builder. The fixture below it
// supplies the scene, the clicks, the calendar counts and the effects played.
class SettingsTest : public test::SettingsFixture {
protected:
    // Binding here works because the base class, which owns the scene, is constructed before these
    // members.
    engine::AudioSource& music = scene.services.Audio().Music();
    engine::AudioSource& effects = scene.services.Audio().Effects();

    Settings* OpenForm() { return Open<Settings>(PopupType::settings); }
    SettingsPopup* OpenPopup() { return Open<SettingsPopup>(PopupType::settings, BuildSettingsPopup); }
    // Looks at the whole chain of parents, so an icon that is active under a hidden parent counts
    // as not shown.
    static bool Shown(const engine::Image* icon) { return icon->Owner().ActiveInHierarchy(); }
    static engine::SpriteRef SpriteOf(const engine::Button* button) {
        return button->Owner().GetComponent<engine::Image>()->GetSprite();
    }
};

TEST_F(SettingsTest, ThePlayersFormIsTheOneWithMusicAndSoundApart) {
    Settings* form = OpenForm();
    ASSERT_NE(form, nullptr);
    // On a fresh store all three switches are on, so none of the icons for "off" may be visible.
    EXPECT_FALSE(Shown(form->_musicOffIcon) || Shown(form->_soundOffIcon) || Shown(form->_vibrationOffIcon));
    EXPECT_EQ(form->_versionText->GetText(), scene.services.App().Version());
    // This form leaves the calendars alone.
    EXPECT_EQ(counts, Counts{});
}

TEST_F(SettingsTest, MusicAndSoundSwitchesAreStoredAtOnceAndEachMutesOnlyItsSource) {
    Settings* form = OpenForm();
    ASSERT_NE(form, nullptr);
    SoundManager& sound = *Finder::soundManager;
    // TakeEffects hands over what has been played and empties the record. Emptying it here leaves
    // only the switch's own click to be counted below.
    TakeEffects();

    ASSERT_TRUE(Click(form->_musicbtn));
    EXPECT_FALSE(PrefsData::MUSIC_ENABLED.Get());
    EXPECT_TRUE(music.Mute());
    EXPECT_FALSE(effects.Mute());
    EXPECT_TRUE(Shown(form->_musicOffIcon));
    auto played = TakeEffects();
    ASSERT_EQ(played.size(), 1u);
    // Turning the music off leaves the effects audible, so the click of this very switch is still
    // heard.
    EXPECT_EQ(played[0].clip, sound.btnClick->Path());
    EXPECT_GT(played[0].volume, 0);

    ASSERT_TRUE(Click(form->_soundbtn));
    EXPECT_FALSE(PrefsData::SOUND_ENABLED.Get());
    EXPECT_TRUE(effects.Mute());
    EXPECT_TRUE(Shown(form->_soundOffIcon));
    // The sound switch's own click is already silent.
    played = TakeEffects();
    ASSERT_EQ(played.size(), 1u);
    // A muted click is still recorded. Silence shows as a volume of 0, not as a missing entry.
    EXPECT_EQ(played[0].volume, 0);

    // The music comes back while the effects are still muted, so neither switch touches the
    // other's source on the way back either.
    ASSERT_TRUE(Click(form->_musicbtn));
    EXPECT_TRUE(PrefsData::MUSIC_ENABLED.Get());
    EXPECT_FALSE(music.Mute());
    EXPECT_TRUE(effects.Mute());
    EXPECT_FALSE(Shown(form->_musicOffIcon));
    ASSERT_TRUE(Click(form->_soundbtn));
    EXPECT_TRUE(PrefsData::SOUND_ENABLED.Get());
    EXPECT_FALSE(effects.Mute());
}

TEST_F(SettingsTest, VibrationOffKeepsEveryFeedbackFromTheVibrator) {
    Settings* form = OpenForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Click(form->_vibrationbtn));
    EXPECT_FALSE(PrefsData::VIBRATION_ENABLED.Get());
    EXPECT_TRUE(Shown(form->_vibrationOffIcon));
    EXPECT_EQ(TakeEffects().size(), 1u);
    // Asks the generator directly, without a button, because the stored flag has to hold for any
    // caller.
    HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
    EXPECT_TRUE(scene.services.Vibrator().Calls().empty());
    ASSERT_TRUE(Click(form->_vibrationbtn));
    HapticFeedbackGenerator::Haptic(FeedbackType::MediumImpact);
    // One call in all: the feedback asked for while vibration was off is dropped, not made up for
    // later.
    EXPECT_EQ(scene.services.Vibrator().Calls().size(), 1u);
}

TEST_F(SettingsTest, TheFormsPagesContactAndClose) {
    Settings* form = OpenForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(Click(form->_privacybtn));
    ASSERT_TRUE(Click(form->_termsbtn));
    EXPECT_EQ(scene.services.Browser().Opened(),
              (std::vector<std::string>{"https://headofschool.example/privacy-policy",
                                        "https://headofschool.example/terms-of-service"}));
    EXPECT_TRUE(TakeEffects().empty());  // the pages open without a click

    ASSERT_TRUE(Click(form->_contactusbtn));
    EXPECT_EQ(TakeEffects().size(), 1u);
    // The contact text is a popup of its own above the form, hence a count of 2. The list runs
    // from oldest to newest, so its last entry is the message.
    EXPECT_EQ(PopupManager::PupupCount, 2);
    auto* message = Finder::popupManager->popupsOpened.back()->Owner().GetComponent<Message>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->_titleText->GetText(), "CONTACT US");
    EXPECT_EQ(message->_messageText->GetText(),
              "Reach us at <color=#1873CA>support@headofschool.example</color>");
    // Popups open at scale 0, so the message gets time to grow before its button is clicked.
    scene.app.Advance(0.6);
    ASSERT_TRUE(Click(message->_closebtn));
    EXPECT_EQ(TakeEffects().size(), 1u);  // a plain message clicks as it closes
    EXPECT_EQ(PopupManager::PupupCount, 1);

    ASSERT_TRUE(Click(form->_closebtn));
    EXPECT_EQ(PopupManager::PupupCount, 0);
    EXPECT_EQ(TakeEffects().size(), 1u);
    scene.app.Step();
    EXPECT_TRUE(Finder::popupManager->popupsOpened.empty());
    EXPECT_EQ(counts, Counts{});
}

TEST_F(SettingsTest, TheOneSoundSwitchGovernsTheMusicAndTheSpritesFollowTheSettings) {
    // Set before the form opens, so that its first sprites must come from the stored values: sound
    // shows on by default, vibration shows off.
    PrefsData::VIBRATION_ENABLED.Set(false);
    SettingsPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(SpriteOf(popup->soundButton), popup->soundOnSprite);
    EXPECT_EQ(SpriteOf(popup->vibrateButton), popup->vibrateOffSprite);

    ASSERT_TRUE(Click(popup->soundButton));
    // This form's sound button writes SOUND_ENABLED but mutes the music and leaves the effects
    // audible. In the other form the same flag mutes the effects, and the music has a flag of its
    // own.
    EXPECT_FALSE(PrefsData::SOUND_ENABLED.Get());
    EXPECT_TRUE(music.Mute());
    EXPECT_FALSE(effects.Mute());
    EXPECT_EQ(SpriteOf(popup->soundButton), popup->soundOffSprite);
    ASSERT_TRUE(Click(popup->soundButton));
    EXPECT_TRUE(PrefsData::SOUND_ENABLED.Get());
    EXPECT_FALSE(music.Mute());
    EXPECT_EQ(SpriteOf(popup->soundButton), popup->soundOnSprite);

    ASSERT_TRUE(Click(popup->vibrateButton));
    EXPECT_TRUE(PrefsData::VIBRATION_ENABLED.Get());
    EXPECT_EQ(SpriteOf(popup->vibrateButton), popup->vibrateOnSprite);

    // As after a start with sound off, which mutes the effects too: sound on gives both back.
    ASSERT_TRUE(Click(popup->soundButton));
    // Muted by hand, because switching off in this form mutes the music alone. Switching on has to
    // unmute both sources whichever of them was muted.
    effects.SetMute(true);
    ASSERT_TRUE(Click(popup->soundButton));
    EXPECT_FALSE(music.Mute());
    EXPECT_FALSE(effects.Mute());
}

TEST_F(SettingsTest, TheOneSwitchFormShowsItsContactInPlaceAndOpensThePages) {
    SettingsPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The contact is a panel inside this form, hidden at first and toggled in place, where the
    // other form opens a Message popup.
    EXPECT_FALSE(popup->ContactUsPanel->ActiveSelf());
    ASSERT_TRUE(Click(popup->contactUsButton));
    EXPECT_TRUE(popup->ContactUsPanel->ActiveSelf());
    ASSERT_TRUE(Click(popup->contactCloseButton));
    EXPECT_FALSE(popup->ContactUsPanel->ActiveSelf());
    ASSERT_TRUE(Click(popup->policyButton));
    ASSERT_TRUE(Click(popup->termsButton));
    EXPECT_EQ(scene.services.Browser().Opened(),
              (std::vector<std::string>{SettingsPopup::PRIVACY_URL, SettingsPopup::TERMS_URL}));
    // Spelled out once, because the comparison above uses the form's own constants and would hold
    // whatever they contained.
    EXPECT_EQ(SettingsPopup::PRIVACY_URL, "https://headofschool.example/privacy-policy");
}

// Opening raises the first and third counts whatever the area. Closing then raises the second in
// the main area, the fourth on the map, and neither in the section-head area.
TEST_F(SettingsTest, TheOneSwitchFormHoldsBothCalendarsAndRestartsTheShownOneWhenLast) {
    struct Case {
        bool main, map;
        Counts afterClose;
    };
    const Case cases[] = {
        {true, false, {1, 1, 1, 0}},
        {false, true, {1, 0, 1, 1}},
        {false, false, {1, 0, 1, 0}},  // the section-head area
    };
    for (const auto& c : cases) {
        // The cases share one scene, so the counts start from zero each time. The area flags are
        // set before the form opens and stay unchanged until it has closed.
        counts = {};
        area_flags::isMainGameArea = c.main;
        area_flags::isonMapArea = c.map;
        SettingsPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(counts, (Counts{1, 0, 1, 0}));
        ASSERT_TRUE(Click(popup->closeButton));
        scene.app.Step();  // destroyed at the end of the frame, after its close
        EXPECT_EQ(counts, c.afterClose) << c.main << c.map;
        EXPECT_EQ(PopupManager::PupupCount, 0);
    }
}

TEST_F(SettingsTest, ClosingTheOneSwitchFormOverAnotherPopupRestartsNoCalendar) {
    // In the main area closing this form alone would restart the calendar, as the first case of
    // the test before shows. Only the other open popup can hold it back here.
    area_flags::isMainGameArea = true;
    SettingsPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Open<test::TestPopup>(PopupType::teacherProfilePopup,
                          test::TestPopupTemplate(PopupType::teacherProfilePopup, "Profile"));
    // The later popup is drawn over the form; close the form as its own button would.
    popup->closeButton->onClick.Invoke();
    scene.app.Step();
    EXPECT_EQ(PopupManager::PupupCount, 1);
    // One popup is still open, so the closing form must leave the calendar stopped.
    EXPECT_EQ(counts.startDate, 0);
}

TEST(ConstantsTest, TheSiteComesFromTheSceneValuesAndABadOneIsRefused) {
    engine::LogCapture log;
    Constants::Init({"https://school.example", "help@school.example"});
    EXPECT_EQ(Constants::PRIVACY_URL, "https://school.example/privacy-policy");
    EXPECT_EQ(Constants::TERMS_URL, "https://school.example/terms-of-service");
    EXPECT_EQ(Constants::SUPPORT_TEXT, "Reach us at <color=#1873CA>help@school.example</color>");
    // Among the refused values are a plain http scheme, an address without a host and one with a
    // path behind the host.
    for (const char* bad : {"http://school.example", "https://", "https://school.example/x", ""}) {
        Constants::Init({bad, "help@school.example"});
        // A refused site falls back to the built-in default, not to the last good one:
        // school.example, accepted above, is gone.
        EXPECT_EQ(Constants::PRIVACY_URL, ConstantsValues{}.webSite + "/privacy-policy") << bad;
    }
    // One message for each refused value and none for the good one.
    EXPECT_EQ(log.Count("is not a secure web address"), 4);
    // The constants are static and outlive the test, so the defaults are put back for whatever
    // runs next.
    Constants::Init(ConstantsValues{});
}

}  // namespace
