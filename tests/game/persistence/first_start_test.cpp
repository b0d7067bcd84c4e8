// The first start's resources and a first-start flag that holds something else than 1.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/platform/TempDir.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"

using namespace game;

namespace {

// Runs the first-start rule against a memory store and against real files. The log is captured
// because the rule also differs in what it reports: nothing for a normal start, an error for a
// damaged one.
class FirstStartTest : public ::testing::Test {
protected:
    engine::ScopedServices services;
    engine::LogCapture log;
    test::TempDir dir;

    // A store on disk holding what `sql` put in it, installed for the game.
    std::unique_ptr<engine::SqlitePreferenceStore> StoreWith(const std::string& sql) {
        const auto path = dir / "prefs.db";
        // Opened and dropped at once, just to have the file and its table created. The rows then
        // go in through plain SQL, which can give a value a type of its own choosing, such as text
        // where a number is expected.
        engine::SqlitePreferenceStore::Open(path).store.reset();
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
        auto opened = engine::SqlitePreferenceStore::Open(path);
        EXPECT_TRUE(opened) << opened.error;
        // Only the pointer is installed; the caller owns the store. The returned object has to
        // stay alive as long as the game reads its preferences.
        engine::Services::InstallPrefs(opened.store.get());
        return std::move(opened.store);
    }
    // A store from StoreWith ends with the test body, so the fixture's own store is installed
    // again before anything else reads preferences.
    void TearDown() override { engine::Services::InstallPrefs(&services.Prefs()); }
};

TEST_F(FirstStartTest, ANewStoreGetsTheFirstResourcesAndTheFlagQuietly) {
    StoreFirstStartResources(2000, 200, 50);
    EXPECT_EQ(PrefsData::_CASH.Get(), "2000");
    EXPECT_EQ(PrefsData::ENROLL.Get(), "200");
    EXPECT_EQ(PrefsData::PRESTIGE.Get(), "50");
    EXPECT_EQ(services.Prefs().GetInt("FIRST_STARTUP", -1), 1);
    EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Warning), 0);
    // A set flag leaves everything alone.
    DBRepo::SetCash(7);
    // The flag is 1 by now, so the second call leaves the cash at 7 and does not put 2000 back.
    StoreFirstStartResources(2000, 200, 50);
    EXPECT_EQ(DBRepo::GetCash(), 7);
}

TEST_F(FirstStartTest, ADamagedFlagNeverWritesOverTheSchool) {
    struct Case {
        const char* flag;  // an SQL value, or nothing for an absent flag
        const char* told;  // what the log says the flag holds
    };
    // Only the integer 1 counts as set. The text '1', the real 1.0 and the number 2 come close but
    // read as not set, just like a missing flag.
    for (auto c : {Case{"'1'", "holds the text '1'"}, Case{"1.0", "holds a value of another kind"},
                   Case{"2", "holds 2"}, Case{"'yes'", "holds the text 'yes'"},
                   Case{nullptr, "is absent"}}) {
        SCOPED_TRACE(c.told);
        log.Clear();
        // Each case opens the same file, so the rows of the case before are deleted first.
        auto store = StoreWith(
            std::string("DELETE FROM prefs; INSERT INTO prefs VALUES ('_CASH', '81234.5'), "
                        "('ENROLL', '4410'), ('PRESTIGE', '-12')") +
            (c.flag ? std::string(", ('FIRST_STARTUP', ") + c.flag + ")" : ""));
        ASSERT_FALSE(PrefsData::FIRST_STARTUP.Get());  // the flag rule itself stays
        StoreFirstStartResources(2000, 200, 50);
        // With the flag unset this could pass for a new game, but the stored amounts show a school
        // in progress. They stay, the flag becomes 1, and one message names what was found.
        EXPECT_EQ(DBRepo::GetCash(), 81234.5);
        EXPECT_EQ(DBRepo::GetEnroll(), 4410);
        EXPECT_EQ(DBRepo::GetPrestige(), -12);
        EXPECT_EQ(store->GetInt("FIRST_STARTUP", -1), 1);
        EXPECT_EQ(log.Count("The first-start flag FIRST_STARTUP " + std::string(c.told) +
                            ", but the store holds the school's _CASH, ENROLL, PRESTIGE"),
                  1);
    }
}

TEST_F(FirstStartTest, AFirstStartStoppedBetweenItsWritesIsFinishedQuietly) {
    struct Case {
        const char* rows;
        bool damaged;
    };
    // The first start writes _CASH, ENROLL, PRESTIGE and then the flag. Stopped halfway it leaves
    // the first few of these with their first values. ENROLL alone breaks that order, and so does
    // PRESTIGE without ENROLL; a cash of 2001 is not the first value of 2000.
    for (auto c : {Case{"('_CASH', '2000')", false}, Case{"('_CASH', '2000'), ('ENROLL', '200')", false},
                   Case{"('_CASH', '2000'), ('ENROLL', '200'), ('PRESTIGE', '50')", false},
                   // Not what a stopped first start leaves: out of order, or other values.
                   Case{"('ENROLL', '200')", true}, Case{"('_CASH', '2000'), ('PRESTIGE', '50')", true},
                   Case{"('_CASH', '2001')", true}}) {
        SCOPED_TRACE(c.rows);
        log.Clear();
        auto store = StoreWith(std::string("DELETE FROM prefs; INSERT INTO prefs VALUES ") + c.rows);
        StoreFirstStartResources(2000, 200, 50);
        EXPECT_EQ(store->GetInt("FIRST_STARTUP", -1), 1);
        // Whatever was absent is filled in, damaged or not. Cash is not compared because one case
        // holds 2001.
        EXPECT_EQ(DBRepo::GetEnroll(), 200);
        EXPECT_EQ(DBRepo::GetPrestige(), 50);
        // Both kinds end with the flag set; they differ only in whether an error is logged.
        EXPECT_EQ(log.CountAtLeast(engine::LogLevel::Error), c.damaged ? 1 : 0);
    }
}

TEST_F(FirstStartTest, OnlyTheResourcesThatAreAbsentGetTheirFirstValue) {
    // A cash of 55 is not the first value, so this is a school in progress and not a first start
    // that was stopped.
    auto store = StoreWith("INSERT INTO prefs VALUES ('_CASH', '55'), ('FIRST_STARTUP', 0)");
    StoreFirstStartResources(2000, 200, 50);
    EXPECT_EQ(DBRepo::GetCash(), 55);
    EXPECT_EQ(DBRepo::GetEnroll(), 200);
    EXPECT_EQ(DBRepo::GetPrestige(), 50);
    // The message names the resources found before the gaps were filled, here _CASH alone.
    EXPECT_TRUE(log.Contains("holds 0, but the store holds the school's _CASH:"));
}

}  // namespace
