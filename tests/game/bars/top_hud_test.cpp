// The top bar on the real scene: what each resource event shows and credits, the rates'
// texts and colours, the prestige's bounds, the lessons the enrolment starts, settings.
#include <gtest/gtest.h>

#include "BarsScene.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Services.h"
#include "game/interface/Style.h"
#include "game/interface/TestPopup.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/shell/TutorialCalls.h"

using namespace game;

namespace {

using TopHudTest = test::BarsScene;

// The three cash rates add up to 3.5, so 1000 becomes 1003.5 after one event and 1007 after two.
// At this size the label reads 1K either way; the case from -50 below is the one that shows the
// order, with 0 on the label while 3.5 is already stored.
TEST_F(TopHudTest, ACashEventShowsTheAmountBeforeItsCreditThenCreditsTheWholeRateOnce) {
    SetRates({1, 2, 0.5f}, {});
    DBRepo::SetCash(1000);
    GameplayScreenHandler::OnCashUpdate.Raise();
    EXPECT_EQ(Top().coinText->GetText(), "1K");
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 1003.5);
    GameplayScreenHandler::OnCashUpdate.Raise();
    EXPECT_EQ(Top().coinText->GetText(), "1K");  // 1003.5
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 1007);

    // Below zero: shown and credited from 0.
    DBRepo::SetCash(-50);
    // The negative amount is raised to 0 before the credit, so the store ends at 0 + 3.5 = 3.5 and
    // not at -46.5.
    GameplayScreenHandler::OnCashUpdate.Raise();
    EXPECT_EQ(Top().coinText->GetText(), "0");
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 3.5);

    // The counter pops and comes back to its size.
    app->Advance(0.1);
    // A tenth of a second into the pop the label must be more than 5% larger. By 0.6 seconds it
    // must be at exactly 1, even though three events were raised with no frame between them, so
    // repeated pops may not add up to a lasting change of size.
    EXPECT_GT(Top().coinText->Owner().LocalScale().x, 1.05f);
    app->Advance(0.5);
    EXPECT_FLOAT_EQ(Top().coinText->Owner().LocalScale().x, 1);
}

// Text that is no number is kept under the key with ".damaged.1" added, and the amount then counts
// as 0. Cash ends at 0 + 2 = 2.
TEST_F(TopHudTest, ADamagedAmountIsMovedAsideOnceShownAsZeroAndCreditedFromZero) {
    SetRates({2}, {3});
    auto& prefs = engine::Services::Prefs();
    // Cleared after the rates are set, so the count at the end covers only what the two events and
    // the reads after them log: one message for each damaged key.
    log.Clear();
    // Written straight to the preferences because DBRepo's setters take numbers and could not
    // leave such text behind.
    prefs.SetString(PrefsData::_CASH.Key(), "lots");
    prefs.SetString(PrefsData::ENROLL.Key(), "many");
    GameplayScreenHandler::OnCashUpdate.Raise();
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    EXPECT_EQ(Top().coinText->GetText(), "0");
    EXPECT_EQ(Top().enrollText->GetText(), "0");
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 2);
    for (const auto& key : {PrefsData::_CASH.Key(), PrefsData::ENROLL.Key()}) {
        EXPECT_TRUE(prefs.HasKey(std::string(key) + ".damaged.1")) << key;
        // A second copy would mean that a later read found the damaged text still in place.
        // GetCash above has already read the key again by now.
        EXPECT_FALSE(prefs.HasKey(std::string(key) + ".damaged.2")) << key;
    }
    EXPECT_EQ(log.Count("could not be read"), 2);
}

// An event raised while the bar is disabled is lost, not kept for later: after enabling, one event
// brings 1000 to 1005, where a replay of the missed one would give 1010.
TEST_F(TopHudTest, ADisabledBarNeitherShowsNorCredits) {
    SetRates({5}, {});
    DBRepo::SetCash(1000);
    Top().SetEnabled(false);
    GameplayScreenHandler::OnCashUpdate.Raise();
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 1000);
    Top().SetEnabled(true);
    GameplayScreenHandler::OnCashUpdate.Raise();
    EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 1005);
}

// Zero counts as positive, with a plus sign and the positive colour. For a negative cash rate the
// minus stands before the dollar sign, as in -$3.5/s.
TEST_F(TopHudTest, RatesReadWithTheirSignInTheirColours) {
    struct Case {
        float rate;
        const char* cash;
        const char* enroll;
        bool negative;
    };
    const Case cases[] = {
        {0, "+$0/s", "+0/s", false},
        {-3.5f, "-$3.5/s", "-3.5/s", true},
        {12.5f, "+$12.5/s", "+12.5/s", false},
    };
    for (const auto& c : cases) {
        SetRates({c.rate}, {c.rate});
        // Set again for each case so that credits do not pile up from one to the next. A negative
        // rate is credited too: 100 at -3.5 leaves 96.5.
        DBRepo::SetCash(100);
        GameplayScreenHandler::OnCashUpdate.Raise();
        GameplayScreenHandler::OnEnrollUpdate.Raise();
        EXPECT_EQ(Top().perSecCoinText->GetText(), c.cash);
        EXPECT_EQ(Top().perSecEnrollText->GetText(), c.enroll);
        const engine::Color expected = c.negative ? style::negativeColor : style::positiveColor;
        EXPECT_EQ(Top().perSecCoinText->GetColor(), expected) << c.cash;
        EXPECT_EQ(Top().perSecEnrollText->GetColor(), expected) << c.enroll;
        EXPECT_DOUBLE_EQ(DBRepo::GetCash(), 100 + c.rate) << c.cash;
    }
    EXPECT_EQ(Top().PositiveColor(), style::positiveColor);
    EXPECT_EQ(Top().NegativeColor(), style::negativeColor);
    EXPECT_EQ(Top().BrownColor(), style::brownColor);
}

// Unlike cash, enrolment gains nothing from its own event: with a rate of 4 the stored 12340 stays
// 12340, shown as 12.34K. The only write seen here is the reset of a negative amount, -20 to 0.
TEST_F(TopHudTest, EnrolmentBelowZeroIsResetAndNothingIsCredited) {
    SetRates({}, {4});
    DBRepo::SetEnroll(-20);
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    EXPECT_EQ(Top().enrollText->GetText(), "0");
    EXPECT_DOUBLE_EQ(DBRepo::GetEnroll(), 0);
    DBRepo::SetEnroll(12340);
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    EXPECT_EQ(Top().enrollText->GetText(), "12.34K");
    EXPECT_DOUBLE_EQ(DBRepo::GetEnroll(), 12340);
}

// The label is the stored prestige plus the section head's share, and the limits apply to the sum:
// 98 + 5 = 103 shows 100, -100 + 30 = -70 shows 0, and 40 + 7 shows 47.
TEST_F(TopHudTest, PrestigeIsShownWithTheSectionHeadsShareWithinZeroToHundred) {
    struct Case {
        double stored;
        int heads;  // the first teacher heads a section worth this much
        const char* shown;
    };
    const Case cases[] = {
        {98, 5, "100"}, {-3, 0, "0"}, {50, 0, "50"}, {40, 7, "47"}, {-100, 30, "0"}, {10, -20, "0"},
    };
    for (const auto& c : cases) {
        SetRates({}, {});
        auto& head = *roster->teacherObjects[1]->teacher;
        // A share of 0 goes with no section head at all, so those cases show the stored value
        // alone, held within the limits.
        head.sectionHead = c.heads ? SectionHeadType::elementrySectionHead : SectionHeadType::none;
        head.perstige = c.heads;
        DBRepo::SetPrestige(c.stored);
        GameplayScreenHandler::OnPrestigeUpdate.Raise();
        EXPECT_EQ(Top().prestigeText->GetText(), c.shown) << c.stored << " + " << c.heads;
        EXPECT_DOUBLE_EQ(DBRepo::GetPrestige(), c.stored);  // only the shown value is held
    }
}

// Phase 1 moves to 2 at 10000 and phase 2 to 3 at 25000, both limits included; phases 0 and 3 stay
// put at any enrolment tried. On the 9-second timer a lesson may still start at 7.9 seconds but
// not at 8, when just one second is left.
TEST_F(TopHudTest, TheLessonsStartAtTheirEnrolmentOutsideTheTimersLastSecondOneStepPerEvent) {
    int sectionLessons = 0, mapLessons = 0;
    auto s = tutorial_calls::ShowSectionTutorial.Connect([&] { ++sectionLessons; });
    auto m = tutorial_calls::ShowMapTutorial.Connect([&] { ++mapLessons; });
    struct Case {
        int phase;
        double enroll;
        float elapsed;  // of a 9-second event timer
        int phaseAfter;
        int sections, maps;  // lessons started by the event
    };
    const Case cases[] = {
        {1, 9999, 0, 1, 0, 0},     {1, 10000, 0, 2, 1, 0},    {1, 30000, 0, 2, 1, 0},
        {2, 24999, 0, 2, 0, 0},    {2, 25000, 0, 3, 0, 1},    {0, 30000, 0, 0, 0, 0},
        {3, 30000, 0, 3, 0, 0},    {1, 30000, 7.9f, 2, 1, 0}, {1, 30000, 8, 1, 0, 0},
        {2, 30000, 8.5f, 2, 0, 0},
    };
    SetRates({}, {});
    for (const auto& c : cases) {
        PrefsData::TutorialPhase.Set(c.phase);
        DBRepo::SetEnroll(c.enroll);
        Calendar().timer = 9;
        Calendar().elapsedTime = c.elapsed;
        // Reset just before the event, so each case counts only the lessons its own event starts.
        sectionLessons = mapLessons = 0;
        GameplayScreenHandler::OnEnrollUpdate.Raise();
        EXPECT_EQ(PrefsData::TutorialPhase.Get(), c.phaseAfter)
            << c.phase << " " << c.enroll << " " << c.elapsed;
        EXPECT_EQ(sectionLessons, c.sections) << c.phase << " " << c.enroll;
        EXPECT_EQ(mapLessons, c.maps) << c.phase << " " << c.enroll;
    }
    // From phase 1 at 30000 the map's lesson waits for the next event.
    PrefsData::TutorialPhase.Set(1);
    DBRepo::SetEnroll(30000);
    // The last case left the timer at 8.5 of 9 seconds, where no lesson may start, so it is taken
    // back to the beginning.
    Calendar().elapsedTime = 0;
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 2);
    GameplayScreenHandler::OnEnrollUpdate.Raise();
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 3);
}

// Both clicks must reach the button, hence the asserts on ClickButton; what the flag changes is
// whether a popup follows.
TEST_F(TopHudTest, TheSettingsButtonOpensSettingsOnlyWhileTheButtonsMayBeUsed) {
    test::AddTestPopupTemplate(PopupType::settings);
    const std::string button = Path(&Top().settingButton->Owner());
    DBRepo::SetCanInterectButton(false);
    ASSERT_TRUE(engine::ClickButton(*app, button));
    EXPECT_EQ(PopupManager::PupupCount, 0);
    DBRepo::SetCanInterectButton(true);
    ASSERT_TRUE(engine::ClickButton(*app, button));
    // An assert and not an expectation, since the next line reads the first open popup and needs
    // one to be there.
    ASSERT_EQ(PopupManager::PupupCount, 1);
    EXPECT_EQ(Finder::popupManager->popupsOpened[0]->PopupType(), PopupType::settings);
}

// A store that can be told its writes fail, as a full disk would make them.
struct FlakyStore : engine::MemoryPreferenceStore {
    using engine::PreferenceStore::PublishWriteStatus;
};

// Runs the bar scene on a store whose write status the test can publish itself. The store belongs
// to this class and is destroyed before the base's members, so it must not stay installed past
// TearDown.
class SaveNoticeTest : public test::BarsScene {
protected:
    FlakyStore store;
    void SetUp() override {
        // Installed before the scene is built, so that the bar starts on this store and hears its
        // status.
        engine::Services::InstallPrefs(&store);
        test::BarsScene::SetUp();
    }
    void TearDown() override {
        // The reverse order of SetUp: the scene goes down while its store is still installed, and
        // only then does the fixture's own store come back.
        test::BarsScene::TearDown();
        engine::Services::InstallPrefs(&services.Prefs());
    }
};

TEST_F(SaveNoticeTest, TheNoticeShowsWhileWritesFailAndGoesWhenTheySucceedAgain) {
    engine::SceneObject& notice = *Top().saveNotice;
    EXPECT_FALSE(notice.ActiveSelf());
    store.PublishWriteStatus({true, 3, "disk full"});
    EXPECT_TRUE(notice.ActiveSelf());
    // A lower number with the failing flag still set does not hide the notice; only the empty
    // status further down does.
    store.PublishWriteStatus({true, 1, "disk full"});
    EXPECT_TRUE(notice.ActiveSelf());
    // It stays up in the other areas too, where the school's name is hidden.
    PrefsData::IsMapOnBoarding.Set(true);
    app->Step();
    ASSERT_TRUE(engine::ClickButton(*app, Path(&Bottom().map->Owner())));
    app->Step();
    // ActiveInHierarchy also needs every parent to be active, so this fails if the notice is
    // placed under something the map area hides. ActiveSelf would not notice that.
    EXPECT_TRUE(notice.ActiveInHierarchy());
    store.PublishWriteStatus({});
    EXPECT_FALSE(notice.ActiveSelf());

    // A bar that starts while writes already fail shows it at once.
    Top().SetEnabled(false);
    store.PublishWriteStatus({true, 2, "disk full"});
    EXPECT_FALSE(notice.ActiveSelf());  // a disabled bar is not told
    // No status is published after this, so the notice can only come from the bar looking up the
    // current status as it is enabled.
    Top().SetEnabled(true);
    EXPECT_TRUE(notice.ActiveSelf());
}

}  // namespace
