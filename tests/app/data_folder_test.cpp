// The data folder at start-up: its lock, the logs, and what becomes of a store that
// cannot be opened.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "apps/school/startup/DataFolder.h"
#include "apps/school/startup/OpenStore.h"
#include "apps/school/startup/StoreLock.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/platform/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing gives an empty string, so a test looking for text in it fails on its own
// check.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, closed at the end of the statement, so the bytes are written out
// before the caller's next step opens the file.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A failed ASSERT returns from this helper only; the calling test goes on.
void RunSql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// A school with some cash in `folder`'s store.
void MakeSchool(const fs::path& folder, const std::string& cash) {
    fs::create_directories(folder);
    auto opened = engine::SqlitePreferenceStore::Open(folder / app::kStoreFile);
    ASSERT_TRUE(opened) << opened.error;
    opened.store->SetString("_CASH", cash);
}

// Paths of the stores set aside in the folder. Their journals share the name with -wal or -shm
// added and are left out, so one store counts once however many files moved with it. Sorted, since
// a directory is listed in no set order.
std::vector<fs::path> AsideCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        if (name.find(".unreadable-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            found.push_back(e.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Each test gets a fresh temporary folder and starts the game's storage in it through Start. The
// order of the members matters: `folder` is built from `dir`, and `lock`, declared last, is
// released before `dir` goes.
class DataFolderTest : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path folder = dir / "School";
    app::StartFailure failure;
    // Short waits, so that a test in which the store stays locked ends after a fraction of a
    // second.
    app::StoreOpenOptions quick{std::chrono::milliseconds(200), {.busyTimeoutMs = 20}};

    // Goes through folder, lock and store in that order and returns null at the first that fails,
    // with the reason in `failure`. The new lock is asked for before the old one in `lock` is let
    // go, and a second lock on the same store is refused even within one process. A test that
    // starts twice must therefore reset `lock` in between.
    std::unique_ptr<engine::PreferenceStore> Start() {
        failure = {};
        if (!app::PrepareDataFolder(folder, failure)) return nullptr;
        lock = app::StoreLock::Acquire(folder / app::kStoreFile, failure);
        if (!lock) return nullptr;
        return app::OpenStore(*lock, quick, failure);
    }
    // Outlives Start, so that the store it returned stays covered while the test uses it.
    std::unique_ptr<app::StoreLock> lock;
};

TEST_F(DataFolderTest, ASecondCopyOnTheSameStoreIsRefusedHoweverItIsReached) {
    fs::create_directories(folder);
    auto first = app::StoreLock::Acquire(folder / app::kStoreFile, failure);
    ASSERT_TRUE(first) << failure.message;

    // Another folder whose store is a link to the first one's, a link to that link,
    // and a second name of the same file.
    fs::create_directories(dir / "Linked");
    fs::create_symlink(folder / app::kStoreFile, dir / "Linked" / app::kStoreFile);
    fs::create_directories(dir / "Chained");
    fs::create_symlink(dir / "Linked" / app::kStoreFile, dir / "Chained" / app::kStoreFile);
    fs::create_directories(dir / "HardLinked");
    // A hard link needs an existing file, and no store was made here: it is Acquire that must have
    // left one at the path.
    fs::create_hard_link(folder / app::kStoreFile, dir / "HardLinked" / app::kStoreFile);
    // "School" is the first folder itself, so the plain case of starting twice is tried along with
    // the links.
    for (const char* other : {"School", "Linked", "Chained", "HardLinked"}) {
        app::StartFailure refused;
        EXPECT_FALSE(app::StoreLock::Acquire(dir / other / app::kStoreFile, refused)) << other;
        EXPECT_EQ(refused.exitCode, app::kExitFolderInUse) << other;
        EXPECT_NE(refused.message.find("another copy of the game is already using"), std::string::npos)
            << refused.message;
    }
    // Once the holder is gone the same link works, which shows that the refusals came from the
    // lock and not from the links.
    first.reset();
    EXPECT_TRUE(app::StoreLock::Acquire(dir / "Linked" / app::kStoreFile, failure));
}

TEST_F(DataFolderTest, ALinkToNowhereIsCalledSo) {
    fs::create_symlink(dir / "gone", folder);
    EXPECT_FALSE(app::PrepareDataFolder(folder, failure));
    EXPECT_EQ(failure.exitCode, app::kExitStoreFailed);
    EXPECT_NE(failure.message.find("is a link to " + (dir / "gone").string() + ", which does not exist"),
              std::string::npos)
        << failure.message;

    // The same for the store file in a real folder. Here the folder the link points into is
    // missing as well.
    fs::path other = dir / "Other";
    fs::create_directories(other);
    fs::create_symlink(dir / "nowhere" / "progress.db", other / app::kStoreFile);
    EXPECT_FALSE(app::StoreLock::Acquire(other / app::kStoreFile, failure));
    EXPECT_NE(failure.message.find("a link to " + (dir / "nowhere" / "progress.db").string()),
              std::string::npos)
        << failure.message;
    EXPECT_NE(failure.message.find("does not exist"), std::string::npos) << failure.message;
}

TEST_F(DataFolderTest, AStoreBehindALinkIsOpenedWhereTheLinkLeads) {
    MakeSchool(dir / "Real", "4400");
    fs::create_directories(folder);
    fs::create_symlink(dir / "Real" / app::kStoreFile, folder / app::kStoreFile);
    auto store = Start();
    ASSERT_TRUE(store) << failure.message;
    EXPECT_EQ(store->GetString("_CASH"), "4400");
    // Opening must leave the link in place, not put a file of its own there.
    EXPECT_TRUE(fs::is_symlink(folder / app::kStoreFile));
}

TEST_F(DataFolderTest, AFileThatIsNoStoreIsKeptAsideAndEveryCopyKeepsItsOwnName) {
    fs::create_directories(folder);
    // Two failing starts within one second, and a name already taken by the player.
    std::vector<std::string> contents = {"the player's only copy of something",
                                         "x"};  // one byte: no header at all
    for (const std::string& content : contents) {
        WriteBytes(folder / app::kStoreFile, content);
        engine::LogCapture log;
        auto store = Start();
        ASSERT_TRUE(store) << failure.message;
        // Writing and reading back shows that the replacement is a working store and not just an
        // open one.
        store->SetInt("k", 1);
        EXPECT_EQ(store->GetInt("k"), 1);
        EXPECT_TRUE(log.Contains("started a new store"));
        // The store goes first, while the lock still covers it. Without the lock's release the
        // second round's Start would be refused.
        store.reset();
        lock.reset();
    }
    auto copies = AsideCopies(folder);
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> kept;
    for (auto& c : copies) kept.push_back(ReadBytes(c));
    // The names of the copies need not sort in the order they were written, so both lists are
    // sorted and compared by content alone.
    std::sort(kept.begin(), kept.end());
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(kept, contents);
}

TEST_F(DataFolderTest, MovingAsideNeverReplacesAFileAndTakesTheJournalsAlong) {
    fs::create_directories(folder);
    const fs::path file = folder / app::kStoreFile;
    // Every round moves a file of the same name, so rounds 1 and 2 meet the copies of the earlier
    // ones and must find free names.
    for (int round = 0; round < 3; ++round) {
        WriteBytes(file, "round " + std::to_string(round));
        // SQLite looks for the journal by the store's name: one left behind would lie beside the
        // next store created there.
        WriteBytes(file.string() + "-wal", "journal " + std::to_string(round));
        std::string error;
        fs::path aside = app::MoveAside(file, error);
        ASSERT_FALSE(aside.empty()) << error;
        EXPECT_EQ(ReadBytes(aside), "round " + std::to_string(round));
        EXPECT_EQ(ReadBytes(aside.string() + "-wal"), "journal " + std::to_string(round));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
    EXPECT_EQ(AsideCopies(folder).size(), 3u);
}

TEST_F(DataFolderTest, AStoreOfANewerVersionIsLeftAloneAndStopsTheStart) {
    MakeSchool(folder, "9000");
    // SQLite keeps user_version in the file for the application's use; setting it by hand makes
    // the store look like a later game's.
    RunSql(folder / app::kStoreFile, "PRAGMA user_version = 5");
    // Read after the version is set, so that any difference found below is Start's doing.
    const std::string before = ReadBytes(folder / app::kStoreFile);
    EXPECT_FALSE(Start());
    EXPECT_EQ(failure.exitCode, app::kExitStoreNewer);
    EXPECT_NE(failure.message.find("newer version"), std::string::npos) << failure.message;
    EXPECT_NE(failure.message.find((folder / app::kStoreFile).string()), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / app::kStoreFile), before);
    EXPECT_TRUE(AsideCopies(folder).empty());
}

// Plays a second program that holds the store in an exclusive transaction until Release or
// destruction. Create it while no other connection has the file open, as changing the journal mode
// needs the file to itself.
class LockedByAnotherProgram {
public:
    explicit LockedByAnotherProgram(const fs::path& file) {
        // A rollback journal lets a writer keep every reader out, as a database tool may.
        RunSql(file, "PRAGMA journal_mode=DELETE");
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~LockedByAnotherProgram() { Release(); }
    // Clearing `db_` makes a second call do nothing, so the destructor may follow an explicit
    // Release.
    void Release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(DataFolderTest, AStoreInUseIsWaitedForThenStopsTheStartUntouched) {
    MakeSchool(folder, "7300");
    const fs::path file = folder / app::kStoreFile;
    {
        LockedByAnotherProgram other(file);
        const std::string before = ReadBytes(file);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(Start());
        // The start must have used up its whole 200 ms: giving up at the first locked answer would
        // fail here.
        EXPECT_GE(std::chrono::steady_clock::now() - started, quick.busyWait);
        EXPECT_EQ(failure.exitCode, app::kExitStoreBusy);
        EXPECT_NE(failure.message.find(file.string()), std::string::npos) << failure.message;
        EXPECT_NE(failure.message.find("database is locked"), std::string::npos) << failure.message;
        EXPECT_NE(failure.message.find("left as it was"), std::string::npos) << failure.message;
        EXPECT_EQ(ReadBytes(file), before);
        EXPECT_TRUE(AsideCopies(folder).empty());
        // Start took the lock before it failed on the store, so it is still held and would turn
        // the next Start away.
        lock.reset();
    }
    // The other program's hold ended with the block above, and the same file now opens with its
    // cash intact.
    auto store = Start();
    ASSERT_TRUE(store) << failure.message;
    EXPECT_EQ(store->GetString("_CASH"), "7300");
}

TEST_F(DataFolderTest, AStoreFreedWhileTheGameWaitsOpens) {
    MakeSchool(folder, "6100");
    LockedByAnotherProgram other(folder / app::kStoreFile);
    // Far longer than the 300 ms the store stays held, so a slow machine does not run into the
    // limit.
    quick.busyWait = std::chrono::milliseconds(5000);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Release();
    });
    auto store = Start();
    // Joined before the ASSERT, which returns on failure: destroying a thread still joinable ends
    // the whole test program. The thread also uses `other`, which must outlive it.
    release.join();
    ASSERT_TRUE(store) << failure.message;
    EXPECT_EQ(store->GetString("_CASH"), "6100");
}

TEST_F(DataFolderTest, ThePreviousRunsLogIsKeptBesideTheNewOne) {
    fs::create_directories(folder);
    // Three runs and not two: the third must put the second's log where the first's already lies.
    for (const char* run : {"first run", "second run", "third run"}) {
        ASSERT_TRUE(app::OpenRunLog(folder));
        engine::Log::Info(run);
        engine::Log::CloseFile();
    }
    EXPECT_NE(ReadBytes(folder / app::kLogFile).find("third run"), std::string::npos);
    EXPECT_NE(ReadBytes(folder / app::kPreviousLogFile).find("second run"), std::string::npos);
}

TEST_F(DataFolderTest, OptionWinsOverThePerUserFolder) {
    EXPECT_EQ(app::ResolveDataFolder("/tmp/x"), fs::path("/tmp/x"));
    // The per-user folder differs between machines, so the test asks only that there is one.
    EXPECT_FALSE(app::ResolveDataFolder("").empty());
}

}  // namespace
