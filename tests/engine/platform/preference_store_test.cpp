// The behaviour every preference store shares, run against each implementation.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "TempDir.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

using engine::PreferenceStore;

// One implementation under test: name becomes part of the test's name, and make builds an empty
// store, in the given folder if it needs a file.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const test::TempDir&)> make;
};

// GoogleTest builds a new fixture for each test and each StoreKind, so no test sees keys written
// by another.
class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // The store is made here and not in the constructor, so an exception from make is reported as
    // a failure of this test.
    void SetUp() override { store_ = GetParam().make(dir_); }
    PreferenceStore& Store() { return *store_; }

private:
    // Declared before store_, so it is destroyed after it: the store closes its file before the
    // folder is removed.
    test::TempDir dir_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreTest, AbsentKeysGiveTheDefaults) {
    EXPECT_FALSE(Store().HasKey("FIRST_STARTUP"));
    EXPECT_EQ(Store().GetInt("FIRST_STARTUP"), 0);
    EXPECT_EQ(Store().GetInt("MUSIC_ENABLED", 1), 1);
    EXPECT_EQ(Store().GetString("_CASH"), "");
    EXPECT_EQ(Store().GetString("_CASH", "fallback"), "fallback");
}

TEST_P(PreferenceStoreTest, IntegersKeepEveryThirtyTwoBitValue) {
    // The two limits and -1 would show a store that narrows the number or loses its sign.
    for (std::int32_t value : {0, 1, -1, 2, std::numeric_limits<std::int32_t>::max(),
                               std::numeric_limits<std::int32_t>::min()}) {
        Store().SetInt("SEQUENCE_NUMBER", value);
        // The default 12345 is not among the values, so a lost write cannot pass for a correct
        // read, not even for 0.
        EXPECT_EQ(Store().GetInt("SEQUENCE_NUMBER", 12345), value);
    }
    EXPECT_TRUE(Store().HasKey("SEQUENCE_NUMBER"));
}

TEST_P(PreferenceStoreTest, TextsComeBackByteForByte) {
    // The samples include quotes and SQL that would break a statement built by pasting text
    // together, UTF-8 of two to four bytes a character, and a text with a zero byte inside. That
    // last one passes its length, 10, because the constructor would otherwise stop at the zero
    // after three characters.
    const std::string texts[] = {
        "",
        "2000",
        "12.5",
        "My",
        "x'); DROP TABLE prefs; --",
        "\"quoted\" and \\ backslash",
        "caf\xC3\xA9 \xE2\x80\x99 \xF0\x9F\x8E\x93",
        std::string("nul\0inside", 10),
        std::string(300000, 'j'),
    };
    for (const auto& text : texts) {
        Store().SetString("CHARACTER_DATA_LIST", text);
        // The default differs from the samples, so the empty text must come back as a stored value
        // and not as an absent one.
        EXPECT_EQ(Store().GetString("CHARACTER_DATA_LIST", "default"), text);
        EXPECT_TRUE(Store().HasKey("CHARACTER_DATA_LIST"));
    }
}

TEST_P(PreferenceStoreTest, KeysAreExactTexts) {
    // The empty text is a key like the others.
    Store().SetInt("", 1);
    Store().SetInt("key with space", 2);
    Store().SetInt("K\xC3\xA9y", 3);
    // The next two keys differ only in letter case and must not share a value.
    Store().SetInt("Phase_Key", 4);
    Store().SetInt("phase_key", 5);
    // Were this key run as SQL, the rows read back below would be gone.
    Store().SetInt("'; DELETE FROM prefs; --", 6);
    EXPECT_EQ(Store().GetInt(""), 1);
    EXPECT_EQ(Store().GetInt("key with space"), 2);
    EXPECT_EQ(Store().GetInt("K\xC3\xA9y"), 3);
    EXPECT_EQ(Store().GetInt("Phase_Key"), 4);
    EXPECT_EQ(Store().GetInt("phase_key"), 5);
    EXPECT_EQ(Store().GetInt("'; DELETE FROM prefs; --"), 6);
}

TEST_P(PreferenceStoreTest, WritingOneKindReplacesTheOther) {
    // A key holds one value of one kind, so the text written next must displace this integer, not
    // stand beside it.
    Store().SetInt("PRESTIGE", 50);
    Store().SetString("PRESTIGE", "50");
    EXPECT_EQ(Store().GetString("PRESTIGE"), "50");
    // A text that looks like a number stays a text.
    EXPECT_EQ(Store().GetInt("PRESTIGE", -7), -7);

    Store().SetInt("PRESTIGE", 60);
    EXPECT_EQ(Store().GetInt("PRESTIGE", -7), 60);
    // After the integer is written, the earlier text "50" must not come back, so the caller's
    // default does.
    EXPECT_EQ(Store().GetString("PRESTIGE", "none"), "none");
}

TEST_P(PreferenceStoreTest, DeleteRemovesOnlyThatKey) {
    Store().SetInt("IsSectionHead", 1);
    Store().SetString("_SCHOOLNAME", "Oak");
    Store().DeleteKey("IsSectionHead");
    // Deleting an absent key does nothing and raises no error.
    Store().DeleteKey("never written");
    EXPECT_FALSE(Store().HasKey("IsSectionHead"));
    EXPECT_EQ(Store().GetInt("IsSectionHead", 9), 9);
    EXPECT_EQ(Store().GetString("_SCHOOLNAME"), "Oak");
}

TEST_P(PreferenceStoreTest, FlushKeepsTheValues) {
    Store().SetInt("Phase_Key", 3);
    Store().Flush();
    // A second flush with nothing new to store must be harmless.
    Store().Flush();
    EXPECT_EQ(Store().GetInt("Phase_Key"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Implementations, PreferenceStoreTest,
    ::testing::Values(StoreKind{"Memory",
                                [](const test::TempDir&) -> std::unique_ptr<PreferenceStore> {
                                    // This store lives in memory and has no use for the folder.
                                    return std::make_unique<engine::MemoryPreferenceStore>();
                                }},
                      StoreKind{"Sqlite",
                                [](const test::TempDir& dir) -> std::unique_ptr<PreferenceStore> {
                                    auto opened =
                                        engine::SqlitePreferenceStore::Open(dir / "prefs.db");
                                    // Throwing passes the reason on to the test report; returning
                                    // the null store would crash the first test that used it.
                                    if (!opened) throw std::runtime_error(opened.error);
                                    // The move is needed because store is a member of opened,
                                    // which a return statement does not move from by itself.
                                    return std::move(opened.store);
                                }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(MemoryPreferenceStore, RecordsWritesDeletesAndFlushes) {
    engine::MemoryPreferenceStore store;
    store.SetInt("SaveState", 1);
    store.SetString("DATE", "{}");
    store.SetInt("SaveState", 0);
    store.DeleteKey("DATE");
    store.Flush();
    // A repeated write is recorded again and in order, so SaveState appears twice; a delete goes
    // to its own list.
    EXPECT_EQ(store.WrittenKeys(), (std::vector<std::string>{"SaveState", "DATE", "SaveState"}));
    EXPECT_EQ(store.DeletedKeys(), std::vector<std::string>{"DATE"});
    EXPECT_EQ(store.FlushCount(), 1);

    // Clears the history but keeps the values: SaveState still reads 0 below, not the default 5.
    store.ClearRecords();
    EXPECT_TRUE(store.WrittenKeys().empty());
    EXPECT_EQ(store.FlushCount(), 0);
    EXPECT_EQ(store.GetInt("SaveState", 5), 0);

    // Reset drops the values too, unlike ClearRecords.
    store.Reset();
    EXPECT_FALSE(store.HasKey("SaveState"));
}

}  // namespace
