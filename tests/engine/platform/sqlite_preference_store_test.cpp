// The on-disk store: what survives closing, crashing and damage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FaultyFiles.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

using engine::SqlitePreferenceStore;

// A function that returns a value cannot use ASSERT, so a failure is recorded and a null pointer
// returned; callers check it with ASSERT_TRUE before use.
std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const std::filesystem::path& path) {
    auto opened = SqlitePreferenceStore::Open(path);
    EXPECT_TRUE(opened) << opened.error;
    return std::move(opened.store);
}

// Reads in binary so that comparisons are exact; a file that cannot be opened gives an empty
// string.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file; the temporary stream closes at the end of the statement, so the bytes
// are written when the function returns.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // SQLite allocates the message, so it is released with sqlite3_free, which accepts null when
    // there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(SqlitePreferenceStore, ValuesSurviveAReopen) {
    test::TempDir dir;
    // Neither folder exists yet, so Open has to create them on the way to the file.
    const auto path = dir / "nested" / "folder" / "prefs.db";
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        store->SetInt("SEQUENCE_NUMBER", 17);
        store->SetString("_CASH", "2000.5");
        store->SetInt("gone", 1);
        // A deletion must survive the reopen just like a write.
        store->DeleteKey("gone");
        EXPECT_EQ(store->Path(), path);
    }
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("SEQUENCE_NUMBER"), 17);
    EXPECT_EQ(store->GetString("_CASH"), "2000.5");
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("absent", 4), 4);
}

TEST(SqlitePreferenceStore, FlushPutsEveryWriteIntoTheMainFile) {
    test::TempDir dir;
    auto store = OpenOrFail(dir / "prefs.db");
    ASSERT_TRUE(store);
    store->SetInt("Phase_Key", 6);
    store->Flush();
    // Without its journal the main file alone must hold the write.
    std::filesystem::copy_file(dir / "prefs.db", dir / "copy.db");
    // The copy has no journal beside it, so whatever is read here came from the main file.
    auto copy = OpenOrFail(dir / "copy.db");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetInt("Phase_Key"), 6);
}

// What another connection reads of a key: its value as text, or "absent".
std::string StoredValue(const std::filesystem::path& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value = "absent";
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        // The key is bound and not pasted into the SQL, so quotes in it need no escaping.
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    // sqlite3_open usually hands out a connection even when it fails, so closing is done outside
    // the condition.
    sqlite3_close(db);
    return value;
}

TEST(SqlitePreferenceStore, BatchedWritesReachTheFileAtCommitFlushAndClose) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    {
        // With batchWrites, changes wait in the store until something commits them; StoredValue
        // looks through a second connection and so sees only what was committed.
        auto opened = SqlitePreferenceStore::Open(path, {.batchWrites = true});
        ASSERT_TRUE(opened) << opened.error;
        auto& store = *opened.store;
        store.SetString("_CASH", "10");
        store.SetInt("gone", 1);
        EXPECT_EQ(store.GetString("_CASH"), "10");  // read back before it is stored
        EXPECT_EQ(StoredValue(path, "_CASH"), "absent");
        store.Commit();
        EXPECT_EQ(StoredValue(path, "_CASH"), "10");
        // StoredValue reads as text, so the integer 1 comes back as "1".
        EXPECT_EQ(StoredValue(path, "gone"), "1");

        store.SetString("_CASH", "20");
        // Removes a row that the first commit stored, so the deletion itself has to wait and be
        // written by Flush.
        store.DeleteKey("gone");
        store.Flush();
        EXPECT_EQ(StoredValue(path, "_CASH"), "20");
        EXPECT_EQ(StoredValue(path, "gone"), "absent");

        // Batching off commits what waits, then writes one by one until it is on again.
        store.SetString("_CASH", "30");
        store.SetBatching(false);
        EXPECT_EQ(StoredValue(path, "_CASH"), "30");
        store.SetString("_CASH", "40");
        EXPECT_EQ(StoredValue(path, "_CASH"), "40");
        store.SetBatching(true);
        store.SetString("_CASH", "50");
        // The new value 50 waits again, and the other connection still sees the 40 written one by
        // one.
        EXPECT_EQ(StoredValue(path, "_CASH"), "40");

        // Left without a commit, together with the 50 above, so closing the store at the end of
        // this block has to write both.
        store.SetInt("Phase_Key", 3);
    }
    EXPECT_EQ(StoredValue(path, "_CASH"), "50");
    EXPECT_EQ(StoredValue(path, "Phase_Key"), "3");
}

TEST(SqlitePreferenceStore, ARecordOfTheSameLengthIsWrittenOverInPlace) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    // SQLite's write-ahead log stands beside the database under the same name with "-wal" added;
    // its growth shows how much a commit wrote.
    const auto journal = dir / "prefs.db-wal";
    auto opened = SqlitePreferenceStore::Open(path, {.batchWrites = true});
    ASSERT_TRUE(opened) << opened.error;
    auto& store = *opened.store;
    std::string record(200'000, 'r');
    store.SetString("CHARACTER_DATA_LIST", record);
    // The first commit stores the whole record, so the size measured next excludes that cost.
    store.Commit();

    // One number of a large record changes: only its page goes to the journal.
    const auto before = std::filesystem::file_size(journal);
    // One byte changes and the length stays 200,000, which is what makes writing in place
    // possible.
    record[120'000] = '7';
    store.SetString("CHARACTER_DATA_LIST", record);
    store.Commit();
    // The bound is 200,000 / 10 = 20,000 bytes. Rewriting the record would add at least 200,000,
    // while a changed page and its bookkeeping stay far below.
    EXPECT_LT(std::filesystem::file_size(journal) - before, record.size() / 10);
    EXPECT_EQ(StoredValue(path, "CHARACTER_DATA_LIST"), record);

    // Longer, shorter, then as long again after another program changed or removed it.
    struct Case {
        const char* what;
        std::string sql;
        std::string text;
    };
    // The order matters, as each row starts from what the one before it stored. The lengths are
    // 200,001, then 199,000, then twice 198,999 + 1 = 199,000. The last two therefore equal the
    // length the store last wrote, which invites an overwrite in place although the row is now a
    // single "x" or gone.
    const Case cases[] = {
        {"longer", "", record + "]"},
        {"shorter", "", record.substr(1000)},
        {"changed behind the store", "UPDATE prefs SET value = 'x' WHERE key = 'CHARACTER_DATA_LIST'",
         record.substr(1000, 198'999) + "!"},
        {"removed behind the store", "DELETE FROM prefs WHERE key = 'CHARACTER_DATA_LIST'",
         record.substr(1000, 198'999) + "?"},
    };
    for (const Case& c : cases) {
        // The change comes from a connection the store knows nothing about, so its idea of the row
        // is out of date.
        if (!c.sql.empty()) RunSql(path, c.sql);
        store.SetString("CHARACTER_DATA_LIST", c.text);
        store.Commit();
        // An equal default WriteStatus means that the write neither failed nor is waiting.
        EXPECT_EQ(store.GetWriteStatus(), engine::WriteStatus{}) << c.what;
        EXPECT_EQ(StoredValue(path, "CHARACTER_DATA_LIST"), c.text) << c.what;
    }
    // Closes the store first, so the reopened one reads from the file and not from anything still
    // held in memory.
    opened.store.reset();
    auto back = OpenOrFail(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetString("CHARACTER_DATA_LIST"), cases[3].text);
}

// Each round writes two keys; a batched writer commits them before it reports the round.
class KilledWriterTest : public ::testing::TestWithParam<bool> {};

// A child process writes rounds and reports each number through a pipe once its writes have
// returned. The parent kills it in the middle of the work, reopens the file and looks for the
// reported rounds.
TEST_P(KilledWriterTest, LosesNoReportedWrite) {
    const bool batched = GetParam();
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    const std::string page(3000, 'r');  // each text spans pages of its own

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // A separate process is needed because a kill must end the writer without any destructor or
    // closing step.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child only writes, so it drops its copy of the reading end.
        close(pipeEnds[0]);
        engine::Log::SetStderrEnabled(false);
        auto opened = SqlitePreferenceStore::Open(path, {.batchWrites = batched});
        // _exit ends the child at once, without returning into the test runner copied by fork or
        // running its exit handlers. The differing codes appear in the parent's message if the
        // writer stops early.
        if (!opened) _exit(2);
        for (int i = 0; i < 1000000; ++i) {
            opened.store->SetInt("k" + std::to_string(i), i);
            opened.store->SetString("s" + std::to_string(i), page + std::to_string(i));
            // Commits before the round is reported: in the batched run a number sent earlier would
            // claim a write still held in memory.
            opened.store->Commit();
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    }
    // The parent must close its writing end, or read would never see the end of the pipe after the
    // child is gone.
    close(pipeEnds[1]);

    std::vector<int> reported;
    int i = 0;
    // Waits for 400 rounds, so the kill falls into steady writing and not into the opening of the
    // file.
    while (reported.size() < 400 && read(pipeEnds[0], &i, sizeof i) == sizeof i)
        reported.push_back(i);
    // SIGKILL cannot be caught. Numbers already in the pipe outlive the child, and the loop below
    // collects them because those rounds were reported too.
    kill(child, SIGKILL);
    while (read(pipeEnds[0], &i, sizeof i) == sizeof i) reported.push_back(i);
    close(pipeEnds[0]);
    int status = 0;
    // Waits until the child is really gone, so that its file locks are released before the store
    // is opened again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // True only if a signal ended the child; a writer that left through _exit would not have
    // tested a crash.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with " << status;
    ASSERT_GE(reported.size(), 400u);

    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    for (int n : reported) {
        // The default -1 is never a round number, so a lost key cannot look like a stored one.
        ASSERT_EQ(store->GetInt("k" + std::to_string(n), -1), n);
        ASSERT_EQ(store->GetString("s" + std::to_string(n)), page + std::to_string(n));
    }
    // A batch is stored whole or not at all, also the one the kill fell in.
    if (batched) {
        // Rounds after the last reported one may or may not be stored. If the integer of such a
        // round is there, the text of the same batch must be there as well.
        for (int n = reported.back() + 1; store->HasKey("k" + std::to_string(n)); ++n)
            ASSERT_TRUE(store->HasKey("s" + std::to_string(n))) << "round " << n << " stored in part";
    }
    // The store is still writable after the recovery.
    store->SetInt("after", 1);
    EXPECT_EQ(store->GetInt("after"), 1);
}
INSTANTIATE_TEST_SUITE_P(SqlitePreferenceStore, KilledWriterTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& round) {
                             return round.param ? "Batched" : "OneByOne";
                         });

TEST(SqlitePreferenceStore, ForeignValuesReadAsDefaults) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    // Opening and closing at once leaves a valid, empty store for the SQL below to fill.
    OpenOrFail(path).reset();
    // These are values the store's own setters cannot write: 4294967296 is 2 to the power of 32
    // and too large for a 32-bit integer, and the others are neither integer nor text.
    RunSql(path,
           "INSERT INTO prefs VALUES ('big', 4294967296), ('real', 2.5), ('blob', x'0102'), "
           "('null', NULL)");
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    engine::LogCapture log;
    for (const char* key : {"big", "real", "blob", "null"}) {
        // The key counts as present even though neither getter can use its value.
        EXPECT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, -3), -3) << key;
        EXPECT_EQ(store->GetString(key, "d"), "d") << key;
    }
    EXPECT_TRUE(log.Contains("outside 32 bits"));
}

using Failure = SqlitePreferenceStore::Failure;

// A way of spoiling a file together with the answer Open must give to it.
struct DamagedFile {
    const char* name;
    // Creates the spoiled file at the given path, which does not exist before the call.
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // a fragment of the error
    Failure failure;
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedFileTest, IsReportedAndLeftAsItWas) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    GetParam().make(path);
    // Taken after the damage and before Open, as the file must be byte for byte the same once Open
    // has refused it.
    const std::string before = ReadBytes(path);

    engine::LogCapture log;
    auto opened = SqlitePreferenceStore::Open(path);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(opened.store);
    EXPECT_EQ(opened.failure, GetParam().failure) << opened.error;
    // The message has to name the file as well as the reason, so that a user can find it.
    EXPECT_NE(opened.error.find(path.string()), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find(GetParam().reason), std::string::npos) << opened.error;
    EXPECT_TRUE(log.Contains(opened.error));
    // Open must refuse without repairing, replacing or adding to the file, as its contents may
    // still be recoverable.
    EXPECT_EQ(ReadBytes(path), before);
}

// Writes 200 texts of 500 characters, about 100,000 bytes, so the database has many pages and the
// damage done to it falls on pages in use.
void MakeStoreWithPages(const std::filesystem::path& path) {
    auto opened = SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(opened);
    for (int i = 0; i < 200; ++i)
        opened.store->SetString("key" + std::to_string(i), std::string(500, 'a' + i % 26));
    // Moves the rows from the journal into the main file, the only file the callers then damage.
    opened.store->Flush();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFileTest,
    ::testing::Values(
        DamagedFile{"Text",
                    [](const auto& path) {
                        WriteBytes(path, "{\"CHARACTER_DATA_LIST\": \"this is no database\"}\n");
                    },
                    "not a database", Failure::Unreadable},
        // SQLite takes a file too short for a header for a new one and writes over it.
        DamagedFile{"OneByte", [](const auto& path) { WriteBytes(path, "x"); },
                    "not a database", Failure::Unreadable},
        DamagedFile{"OverwrittenPages",
                    [](const auto& path) {
                        MakeStoreWithPages(path);
                        std::string bytes = ReadBytes(path);
                        // Keeps the loop below inside the string, since it writes up to byte
                        // 19,999.
                        ASSERT_GT(bytes.size(), 20000u);
                        // The first 4096 bytes stay as they were, so the file still begins with a
                        // valid SQLite header and the damage shows only in the pages behind it.
                        for (std::size_t i = 4096; i < 20000; ++i) bytes[i] = char(i * 7);
                        WriteBytes(path, bytes);
                    },
                    "damaged database", Failure::Unreadable},
        DamagedFile{"Truncated",
                    [](const auto& path) {
                        MakeStoreWithPages(path);
                        std::string bytes = ReadBytes(path);
                        // Half the file is left: the header is intact but speaks of pages that are
                        // no longer there.
                        WriteBytes(path, bytes.substr(0, bytes.size() / 2));
                    },
                    "damaged database", Failure::Unreadable},
        // Passes SQLite's quick check; writes to it would be lost without an error.
        DamagedFile{"RowsOutOfKeyOrder",
                    [](const auto& path) {
                        {
                            auto store = OpenOrFail(path);
                            store->SetString("key_a", "1");
                            store->SetString("key_b", "2");
                            store->Flush();
                        }
                        std::string bytes = ReadBytes(path);
                        const auto at = bytes.find("key_a");
                        ASSERT_NE(at, std::string::npos);
                        // Turns "key_a" into "key_z" without changing a length. The entry still
                        // stands before "key_b", although it now sorts after it, so a search by
                        // key can miss it.
                        bytes[at + 4] = 'z';
                        WriteBytes(path, bytes);
                    },
                    "damaged database", Failure::Unreadable},
        DamagedFile{"NewerVersion",
                    [](const auto& path) {
                        // Starts from a store that Open accepts, so the version number is the only
                        // thing wrong with the file.
                        OpenOrFail(path).reset();
                        RunSql(path, "PRAGMA user_version = 7");
                    },
                    "newer version", Failure::NewerVersion},
        DamagedFile{"OtherTable",
                    [](const auto& path) {
                        // The table has the expected name but other columns, so checking for the
                        // name alone would accept it.
                        RunSql(path,
                               "CREATE TABLE prefs (name TEXT, amount REAL); "
                               "PRAGMA user_version = 1");
                    },
                    "not a preference store", Failure::Unreadable},
        // Without its key constraint every write would add a row beside the old one.
        DamagedFile{"TableWithoutItsKey",
                    [](const auto& path) {
                        // The columns are right here and only the primary key is absent.
                        RunSql(path,
                               "CREATE TABLE prefs (key TEXT, value); "
                               "INSERT INTO prefs VALUES ('_CASH', '5'); PRAGMA user_version = 1");
                    },
                    "not a preference store", Failure::Unreadable},
        DamagedFile{"ExtraTrigger",
                    [](const auto& path) {
                        OpenOrFail(path).reset();
                        // The trigger would empty the table after an insert, so a write would
                        // report success and still be lost.
                        RunSql(path,
                               "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN "
                               "DELETE FROM prefs; END");
                    },
                    "not a preference store", Failure::Unreadable},
        DamagedFile{"AnotherProgramsDatabase",
                    [](const auto& path) { RunSql(path, "CREATE TABLE notes (text)"); },
                    "another program", Failure::Unreadable}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SqlitePreferenceStore, AFolderInPlaceOfTheFileIsReported) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "prefs.db");
    auto opened = SqlitePreferenceStore::Open(dir / "prefs.db");
    EXPECT_FALSE(opened);
    // A folder is not a damaged database, so it must not be reported as Unreadable.
    EXPECT_EQ(opened.failure, Failure::Other);
    EXPECT_NE(opened.error.find("folder"), std::string::npos) << opened.error;
}

// Another program holds the file: a lock that passes, not damage.
TEST(SqlitePreferenceStore, AFileLockedByAnotherProgramIsBusyAndUntouched) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        store->SetString("_CASH", "8100");
    }
    // A rollback journal lets a writer keep every reader out, as a database tool may.
    RunSql(path, "PRAGMA journal_mode=DELETE");
    const std::string before = ReadBytes(path);
    // This connection plays the other program and stays open while the store tries the file.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Under a rollback journal, an exclusive transaction shuts out readers as well as writers
    // until it ends.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    // SQLite waits this long for a lock before giving up; 50 milliseconds keep the test short, as
    // the lock will not go away by itself.
    auto opened = SqlitePreferenceStore::Open(path, {.busyTimeoutMs = 50});
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.failure, Failure::Busy) << opened.error;
    EXPECT_NE(opened.error.find("locked"), std::string::npos) << opened.error;
    // Ends the lock, after which the same file must open normally and still hold its value.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(ReadBytes(path), before);
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("_CASH"), "8100");
}

// Joins a store in a temporary folder with disk faults switched on at will, a captured log and a
// list of the reported write states. Stores are locals of the tests, so they are destroyed before
// the members they report to.
class KeptWritesTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // Built from dir, so dir must stay declared before it.
    std::filesystem::path path = dir / "prefs.db";
    test::FaultyFiles disk;
    engine::LogCapture log;
    std::vector<engine::WriteStatus> statuses;

    std::unique_ptr<SqlitePreferenceStore> Open() {
        // With no busy timeout and no retry interval a test never has to wait: the next call after
        // a failure may try the disk again at once.
        auto store = OpenOrFail(path, {.busyTimeoutMs = 0, .retryInterval = {}});
        // The listener captures this, so the store must not outlive the fixture.
        if (store) store->SubscribeWriteStatus([this](const auto& s) { statuses.push_back(s); });
        return store;
    }
    // Hides the free function of the same name inside the fixture and adds the options.
    std::unique_ptr<SqlitePreferenceStore> OpenOrFail(
        const std::filesystem::path& p, const SqlitePreferenceStore::Options& options) {
        auto opened = SqlitePreferenceStore::Open(p, options);
        EXPECT_TRUE(opened) << opened.error;
        return std::move(opened.store);
    }
};

TEST_F(KeptWritesTest, AFullDiskKeepsTheNewestValueOfEveryKeyUntilItHasRoom) {
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetString("_CASH", "100");
    store->SetInt("gone", 1);
    // Done after the first values are stored, so the faults and counts below concern only the
    // later writes.
    disk.Reset();
    disk.FailFrom(1, test::FaultyFiles::Fault::Full, false);
    // The last round writes 100 + 50 = 150 and 50, the only values that have to survive.
    for (int i = 1; i <= 50; ++i) {
        store->SetString("_CASH", std::to_string(100 + i));
        store->SetInt("SEQUENCE_NUMBER", i);
    }
    store->DeleteKey("gone");
    // Flush must also come through the full disk without losing what waits.
    store->Flush();
    // Makes sure that faults really happened; otherwise the checks below would prove nothing.
    ASSERT_GT(disk.Failures(), 0);
    // The game reads its own latest values all along.
    EXPECT_EQ(store->GetString("_CASH"), "150");
    EXPECT_EQ(store->GetInt("SEQUENCE_NUMBER"), 50);
    EXPECT_FALSE(store->HasKey("gone"));
    ASSERT_TRUE(store->GetWriteStatus().failing);
    // A hundred writes and one deletion leave three waiting keys, _CASH, SEQUENCE_NUMBER and gone,
    // because a newer change replaces the older one of the same key.
    EXPECT_EQ(store->GetWriteStatus().waitingKeys, 3u);
    EXPECT_NE(store->GetWriteStatus().cause.find("full"), std::string::npos)
        << store->GetWriteStatus().cause;
    // Told once, not once a write.
    EXPECT_EQ(log.Count("cannot write"), 1);

    disk.Clear();
    // One successful write is enough to bring the waiting changes to the file with it.
    store->SetInt("Phase_Key", 2);
    EXPECT_FALSE(store->GetWriteStatus().failing);
    EXPECT_EQ(store->GetWriteStatus(), engine::WriteStatus{});
    ASSERT_FALSE(statuses.empty());
    // The listener hears of the failure first and of the recovery last.
    EXPECT_TRUE(statuses.front().failing);
    EXPECT_FALSE(statuses.back().failing);
    EXPECT_TRUE(log.Contains("writes succeed again"));
    // Closes the store so that the reopened one shows what the file holds.
    store.reset();

    auto back = Open();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetString("_CASH"), "150");
    EXPECT_EQ(back->GetInt("SEQUENCE_NUMBER"), 50);
    EXPECT_EQ(back->GetInt("Phase_Key"), 2);
    // The deletion made while the disk was full must have been stored too, or the old row would
    // return.
    EXPECT_FALSE(back->HasKey("gone"));
}

TEST_F(KeptWritesTest, AValueWrittenAgainUnchangedIsNoWrite) {
    auto store = Open();
    ASSERT_TRUE(store);
    store->SetString("_CASH", "100");
    store->SetInt("SEQUENCE_NUMBER", 4);
    disk.Reset();
    store->SetString("_CASH", "100");
    store->SetInt("SEQUENCE_NUMBER", 4);
    // No file operation at all was made, so the store compared the new values with the ones it
    // holds.
    EXPECT_EQ(disk.Calls(), 0);
    // The same digits as the other kind are a change.
    store->SetInt("_CASH", 100);
    EXPECT_GT(disk.Calls(), 0);
    store.reset();
    auto back = Open();
    ASSERT_TRUE(back);
    // Had the text "100" stayed in place, GetInt would give its default 0.
    EXPECT_EQ(back->GetInt("_CASH"), 100);
}

TEST_F(KeptWritesTest, ARefusedCommitWaitsAndIsStoredWithTheNextOne) {
    // Opened directly, because the fixture's Open does not turn batching on.
    auto opened = SqlitePreferenceStore::Open(path, {.busyTimeoutMs = 0, .retryInterval = {}, .batchWrites = true});
    ASSERT_TRUE(opened) << opened.error;
    auto& store = *opened.store;
    disk.Reset();
    disk.FailFrom(1, test::FaultyFiles::Fault::Full, false);
    store.SetString("_CASH", "150");
    store.SetInt("SEQUENCE_NUMBER", 5);
    // The commit fails here, yet both changes must stay queued and readable to a later one.
    store.Commit();
    ASSERT_GT(disk.Failures(), 0);
    EXPECT_TRUE(store.GetWriteStatus().failing);
    EXPECT_EQ(store.GetWriteStatus().waitingKeys, 2u);
    disk.Clear();
    // Adds a third key, so the next commit has to store the two old changes and the new one
    // together.
    store.SetInt("Phase_Key", 2);
    store.Commit();
    EXPECT_EQ(store.GetWriteStatus(), engine::WriteStatus{});
    EXPECT_EQ(StoredValue(path, "_CASH"), "150");
    EXPECT_EQ(StoredValue(path, "SEQUENCE_NUMBER"), "5");
    EXPECT_EQ(StoredValue(path, "Phase_Key"), "2");
}

TEST_F(KeptWritesTest, ClosingWhileTheDiskStillFailsSaysWhatIsLost) {
    auto store = Open();
    ASSERT_TRUE(store);
    disk.Reset();
    disk.FailFrom(1, test::FaultyFiles::Fault::IoError, false);
    store->SetString("CHARACTER_DATA_LIST", "[]");
    // Closing makes no use of a disk that recovers later: the fault is lifted only after the store
    // is gone, so the waiting write is lost for good.
    store.reset();
    disk.Clear();
    // The message names the keys and not just their number, so the log tells which data is
    // missing.
    EXPECT_TRUE(log.Contains("closed with 1 writes it could not store: CHARACTER_DATA_LIST"));
}

TEST_F(KeptWritesTest, AListenerMayLeaveWhileItIsTold) {
    auto store = Open();
    ASSERT_TRUE(store);
    int calls = 0;
    // Declared before the subscription because the callback reads it by reference; it holds the
    // real id only once SubscribeWriteStatus has returned.
    int id = 0;
    id = store->SubscribeWriteStatus([&](const auto&) {
        ++calls;
        // Removes the listener from inside its own call, so the store must not be upset by its
        // list changing while it goes through it.
        store->UnsubscribeWriteStatus(id);
    });
    disk.Reset();
    disk.FailFrom(1, test::FaultyFiles::Fault::Full, false);
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    disk.Clear();
    store->Flush();
    // The first failure is the only thing the listener hears; the second write and the recovery in
    // Flush come after it has left.
    EXPECT_EQ(calls, 1);
}

}  // namespace
