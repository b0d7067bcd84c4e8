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

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

using engine::SqlitePreferenceStore;

std::unique_ptr<SqlitePreferenceStore> OpenOrFail(const std::filesystem::path& path) {
    auto opened = SqlitePreferenceStore::Open(path);
    EXPECT_TRUE(opened) << opened.error;
    return std::move(opened.store);
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(SqlitePreferenceStore, ValuesSurviveAReopen) {
    test::TempDir dir;
    const auto path = dir / "nested" / "folder" / "prefs.db";
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        store->SetInt("SEQUENCE_NUMBER", 17);
        store->SetString("_CASH", "2000.5");
        store->SetInt("gone", 1);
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
    auto copy = OpenOrFail(dir / "copy.db");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetInt("Phase_Key"), 6);
}

TEST(SqlitePreferenceStore, AKilledWriterLosesNoReportedWrite) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    const std::string page(3000, 'r');  // each text spans pages of its own

    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        engine::Log::SetStderrEnabled(false);
        auto opened = SqlitePreferenceStore::Open(path);
        if (!opened) _exit(2);
        for (int i = 0; i < 1000000; ++i) {
            opened.store->SetInt("k" + std::to_string(i), i);
            opened.store->SetString("s" + std::to_string(i), page + std::to_string(i));
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
        _exit(0);
    }
    close(pipeEnds[1]);

    std::vector<int> reported;
    int i = 0;
    while (reported.size() < 400 && read(pipeEnds[0], &i, sizeof i) == sizeof i)
        reported.push_back(i);
    kill(child, SIGKILL);
    while (read(pipeEnds[0], &i, sizeof i) == sizeof i) reported.push_back(i);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with " << status;
    ASSERT_GE(reported.size(), 400u);

    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    for (int n : reported) {
        ASSERT_EQ(store->GetInt("k" + std::to_string(n), -1), n);
        ASSERT_EQ(store->GetString("s" + std::to_string(n)), page + std::to_string(n));
    }
    // The store is still writable after the recovery.
    store->SetInt("after", 1);
    EXPECT_EQ(store->GetInt("after"), 1);
}

TEST(SqlitePreferenceStore, ForeignValuesReadAsDefaults) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    OpenOrFail(path).reset();
    RunSql(path,
           "INSERT INTO prefs VALUES ('big', 4294967296), ('real', 2.5), ('blob', x'0102'), "
           "('null', NULL)");
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    engine::LogCapture log;
    for (const char* key : {"big", "real", "blob", "null"}) {
        EXPECT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, -3), -3) << key;
        EXPECT_EQ(store->GetString(key, "d"), "d") << key;
    }
    EXPECT_TRUE(log.Contains("outside 32 bits"));
}

struct DamagedFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;  // a fragment of the error
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedFileTest, IsReportedAndLeftAsItWas) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    GetParam().make(path);
    const std::string before = ReadBytes(path);

    engine::LogCapture log;
    auto opened = SqlitePreferenceStore::Open(path);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.error.find(path.string()), std::string::npos) << opened.error;
    EXPECT_NE(opened.error.find(GetParam().reason), std::string::npos) << opened.error;
    EXPECT_TRUE(log.Contains(opened.error));
    EXPECT_EQ(ReadBytes(path), before);
}

void MakeStoreWithPages(const std::filesystem::path& path) {
    auto opened = SqlitePreferenceStore::Open(path);
    ASSERT_TRUE(opened);
    for (int i = 0; i < 200; ++i)
        opened.store->SetString("key" + std::to_string(i), std::string(500, 'a' + i % 26));
    opened.store->Flush();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFileTest,
    ::testing::Values(DamagedFile{"Text",
                                  [](const auto& path) {
                                      WriteBytes(
                                          path,
                                          "{\"CHARACTER_DATA_LIST\": \"this is no database\"}\n");
                                  },
                                  "not a database"},
                      DamagedFile{"OverwrittenPages",
                                  [](const auto& path) {
                                      MakeStoreWithPages(path);
                                      std::string bytes = ReadBytes(path);
                                      ASSERT_GT(bytes.size(), 20000u);
                                      for (std::size_t i = 4096; i < 20000; ++i)
                                          bytes[i] = char(i * 7);
                                      WriteBytes(path, bytes);
                                  },
                                  "damaged database"},
                      DamagedFile{"Truncated",
                                  [](const auto& path) {
                                      MakeStoreWithPages(path);
                                      std::string bytes = ReadBytes(path);
                                      WriteBytes(path, bytes.substr(0, bytes.size() / 2));
                                  },
                                  "damaged database"},
                      DamagedFile{"NewerVersion",
                                  [](const auto& path) {
                                      OpenOrFail(path).reset();
                                      RunSql(path, "PRAGMA user_version = 7");
                                  },
                                  "newer version"},
                      DamagedFile{"OtherTable",
                                  [](const auto& path) {
                                      RunSql(path,
                                             "CREATE TABLE prefs (name TEXT, amount REAL); "
                                             "PRAGMA user_version = 1");
                                  },
                                  "not a preference store"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SqlitePreferenceStore, AFolderInPlaceOfTheFileIsReported) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "prefs.db");
    auto opened = SqlitePreferenceStore::Open(dir / "prefs.db");
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error.find("folder"), std::string::npos) << opened.error;
}

}  // namespace
