#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "apps/school/startup/DataFolder.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const char* name) {
    fs::path p = fs::temp_directory_path() / ("school-data-test-" + std::to_string(::getpid())) / name;
    fs::remove_all(p);
    return p;
}

TEST(DataFolderTest, SecondLockOnTheSameFolderIsRefused) {
    fs::path folder = FreshFolder("lock");
    std::string error;
    auto first = app::FolderLock::Acquire(folder, error);
    ASSERT_TRUE(first) << error;
    auto second = app::FolderLock::Acquire(folder, error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("another copy of the game"), std::string::npos);
    first.reset();
    EXPECT_TRUE(app::FolderLock::Acquire(folder, error));
}

TEST(DataFolderTest, UnreadableStoreIsMovedAsideAndAFreshOneStarts) {
    fs::path folder = FreshFolder("damaged");
    fs::create_directories(folder);
    {
        std::ofstream junk(folder / app::kStoreFile);
        junk << "this is not a database, but the player's only copy of something";
    }
    engine::LogCapture log;
    std::string error;
    auto store = app::OpenStore(folder, error);
    ASSERT_TRUE(store) << error;
    store->SetInt("k", 1);
    EXPECT_EQ(store->GetInt("k"), 1);
    int kept = 0;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".unreadable-") != std::string::npos) {
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_NE(text.find("only copy"), std::string::npos);
            ++kept;
        }
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(log.Contains("started a new store"));
}

TEST(DataFolderTest, OptionWinsOverThePerUserFolder) {
    EXPECT_EQ(app::ResolveDataFolder("/tmp/x"), fs::path("/tmp/x"));
    EXPECT_FALSE(app::ResolveDataFolder("").empty());
}

}  // namespace
