/*
 * Checks how preferences and the repository on top of them keep flags, numbers and amounts. Values
 * are written through one side and read through the other: the game's accessors and the raw memory
 * store behind them. That pins both the stored form and the reading rule. Every test has its own
 * services, so each begins with an empty store. Amounts are kept as text, and one that cannot be
 * read is moved to a backup key instead of being lost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"

using namespace game;

namespace {

class PrefsDataTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    // The same store the game's accessors use, so a test can look at the raw value or plant one
    // the accessors would not write.
    engine::MemoryPreferenceStore& store = services.Prefs();
};

TEST_F(PrefsDataTest, FreshStoreReadsTheDefaults) {
    EXPECT_TRUE(PrefsData::MUSIC_ENABLED.Get());
    EXPECT_TRUE(PrefsData::SOUND_ENABLED.Get());
    EXPECT_TRUE(PrefsData::VIBRATION_ENABLED.Get());
    for (const FlagPref* f : {&PrefsData::FIRST_STARTUP, &PrefsData::IsSectionHead,
                              &PrefsData::IsMapOnBoarding, &PrefsData::PLAYER_CONSENT,
                              &PrefsData::SaveState, &PrefsData::CanInterect})
        EXPECT_FALSE(f->Get()) << f->Key();
    EXPECT_EQ(PrefsData::SEQUENCE_NUMBER.Get(), 0);
    EXPECT_EQ(PrefsData::TutorialPhase.Get(), 0);
    EXPECT_EQ(DBRepo::GetSchoolName(), "");
}

TEST_F(PrefsDataTest, FlagsAreOneAndZeroAndOnlyOneReadsTrue) {
    PrefsData::MUSIC_ENABLED.Set(false);
    EXPECT_EQ(store.GetInt("MUSIC_ENABLED", -1), 0);
    EXPECT_FALSE(PrefsData::MUSIC_ENABLED.Get());
    PrefsData::SaveState.Set(true);
    EXPECT_EQ(store.GetInt("SaveState", -1), 1);
    // Neither 0 nor 1, as only something outside the accessors would leave it. Reading must not
    // take it for true merely because it is not zero.
    store.SetInt("SaveState", 2);
    EXPECT_FALSE(PrefsData::SaveState.Get());
    store.SetInt("MUSIC_ENABLED", 2);
    EXPECT_FALSE(PrefsData::MUSIC_ENABLED.Get());  // a default of true does not rescue a 2
}

TEST_F(PrefsDataTest, OnlyTheTutorialPhaseFlushes) {
    PrefsData::SEQUENCE_NUMBER.Set(5);
    DBRepo::SetCash(10);
    PrefsData::IsSectionHead.Set(true);
    // A number, an amount and a flag have been written, and none of them asked the store to flush.
    EXPECT_EQ(store.FlushCount(), 0);
    PrefsData::TutorialPhase.Set(3);
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_EQ(store.GetInt("Phase_Key"), 3);
}

TEST_F(PrefsDataTest, PrestigeIsTruncatedThenHeldWithinBounds) {
    struct Case {
        double in;
        const char* stored;
    };
    // Cutting goes toward zero: -99.9 gives -99, where rounding down would give -100. 130.7 is cut
    // to 130 and then held at 100. -0.5 is stored as "0" without a sign, and 1e12 shows that
    // values beyond a 32-bit integer still end at the bound.
    for (auto c : {Case{100.99, "100"}, Case{-100.5, "-100"}, Case{-99.9, "-99"},
                   Case{130.7, "100"}, Case{-250, "-100"}, Case{42.9, "42"}, Case{-0.5, "0"},
                   Case{1e12, "100"}, Case{-1e12, "-100"}}) {
        DBRepo::SetPrestige(c.in);
        EXPECT_EQ(store.GetString("PRESTIGE"), c.stored) << c.in;
        EXPECT_EQ(DBRepo::GetPrestige(), std::stod(c.stored));
    }
}

TEST_F(PrefsDataTest, AmountsRoundTripAndPlainDecimalsRead) {
    // Compared exactly, so the text form must keep every digit of a double, even for 0.1 and
    // 1e300.
    for (double v : {2000.0, 12.5, -3.25, 0.1, 123456789.123, 1e300}) {
        DBRepo::SetCash(v);
        EXPECT_EQ(DBRepo::GetCash(), v);
        DBRepo::SetEnroll(v);
        EXPECT_EQ(DBRepo::GetEnroll(), v);
    }
    store.SetString("_CASH", "2000");
    EXPECT_EQ(DBRepo::GetCash(), 2000);
    // Spaces around the number are accepted.
    store.SetString("ENROLL", " 12.5 ");
    EXPECT_EQ(DBRepo::GetEnroll(), 12.5);
}

TEST_F(PrefsDataTest, AnAmountReadsWhatTheStoreHoldsNowWhateverWasReadOrWrittenBefore) {
    engine::LogCapture log;
    DBRepo::SetCash(5);
    EXPECT_EQ(DBRepo::GetCash(), 5);
    store.SetString("_CASH", "7");  // written behind the repository's back
    EXPECT_EQ(DBRepo::GetCash(), 7);
    // Writing takes an infinity and stores it as "inf". It is the next read that refuses it,
    // returns 0 and moves the text to _CASH.damaged.1.
    DBRepo::SetCash(std::numeric_limits<double>::infinity());
    EXPECT_EQ(DBRepo::GetCash(), 0);
    EXPECT_EQ(store.GetString("_CASH.damaged.1"), "inf");
    store.SetString("_CASH", "7");
    EXPECT_EQ(DBRepo::GetCash(), 7);
    store.DeleteKey("_CASH");
    EXPECT_EQ(DBRepo::GetCash(), 0);
    DBRepo::SetCash(-0.0);
    // -0.0 compares equal to 0, so only the sign bit shows that it came back unchanged.
    EXPECT_TRUE(std::signbit(DBRepo::GetCash()));
    DBRepo::SetEnroll(3);  // each amount keeps its own
    EXPECT_EQ(DBRepo::GetCash(), 0);
    EXPECT_EQ(DBRepo::GetEnroll(), 3);
}

TEST_F(PrefsDataTest, AnAmountThatIsNotANumberIsKeptAsideAndReadsZero) {
    engine::LogCapture log;
    store.SetString("_CASH", "lots");
    EXPECT_EQ(DBRepo::GetCash(), 0);
    EXPECT_EQ(store.GetString("_CASH.damaged.1"), "lots");
    // The bad value is taken away from its key, so the next read finds nothing there and does not
    // set it aside again.
    EXPECT_FALSE(store.HasKey("_CASH"));
    EXPECT_TRUE(log.Contains("_CASH.damaged.1"));
    store.SetString("_CASH", "nan");
    EXPECT_EQ(DBRepo::GetCash(), 0);
    // A second bad value gets the next free number, so it cannot overwrite the first.
    EXPECT_EQ(store.GetString("_CASH.damaged.2"), "nan");  // the first backup survives
    EXPECT_EQ(store.GetString("_CASH.damaged.1"), "lots");
}

TEST_F(PrefsDataTest, FlagOperationsReturnWhatTheyStore) {
    // The setter returns the value it stored, not whether it succeeded: false below means that
    // false was stored.
    EXPECT_TRUE(DBRepo::SetCanSaveData(true));
    EXPECT_TRUE(DBRepo::GetCanSaveData());
    EXPECT_FALSE(DBRepo::SetCanInterectButton(false));
    EXPECT_FALSE(DBRepo::CanInterectButton());
    DBRepo::SetPlayerConsent(true);
    EXPECT_TRUE(PrefsData::PLAYER_CONSENT.Get());
    DBRepo::SetQnASequenceNumber(41);
    EXPECT_EQ(DBRepo::GetQnASequenceNumber(), 41);
}

}  // namespace
