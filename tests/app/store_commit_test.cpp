// The store's writes reach the disk at the end of every frame, and at once when the game
// may get no further frame: sent to the background, losing the focus, quitting.
#include <gtest/gtest.h>

#include <functional>

#include "apps/school/startup/StoreCommit.h"
#include "engine/core/Runtime.h"
#include "engine/platform/TempDir.h"

namespace {

using engine::SqlitePreferenceStore;

// What the file holds for `key`, read as the next start of the game reads it.
std::string OnDisk(const std::filesystem::path& path, const std::string& key) {
    auto opened = SqlitePreferenceStore::Open(path);
    return opened ? opened.store->GetString(key, "absent") : "unopened: " + opened.error;
}

TEST(StoreCommitTest, WritesReachTheDiskEachFrameAndAtOnceWhenTheGameMayStop) {
    struct Case {
        const char* what;
        std::function<void(engine::Runtime&)> send;
    };
    const Case cases[] = {
        {"sent to the background", [](engine::Runtime& r) { r.SendApplicationPause(true); }},
        {"losing the focus", [](engine::Runtime& r) { r.SendApplicationFocus(false); }},
        {"quitting", [](engine::Runtime& r) { r.SendApplicationQuit(); }},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto path = dir / "progress.db";
        auto opened = SqlitePreferenceStore::Open(path, {.batchWrites = true});
        ASSERT_TRUE(opened) << opened.error;
        auto& store = *opened.store;
        engine::Runtime runtime;
        app::StoreCommit::Attach(runtime, &store);

        store.SetString("_CASH", "10");
        EXPECT_EQ(OnDisk(path, "_CASH"), "absent") << c.what;
        runtime.Frame(0.01);
        EXPECT_EQ(OnDisk(path, "_CASH"), "10") << c.what;

        store.SetString("_CASH", "20");
        c.send(runtime);
        EXPECT_EQ(OnDisk(path, "_CASH"), "20") << c.what;
        // The game's own saves on that moment, and any write until the next frame.
        store.SetString("BUILDING_DATA_LIST", "[]");
        EXPECT_EQ(OnDisk(path, "BUILDING_DATA_LIST"), "[]") << c.what;

        // Frames again: writes wait for the frame's end.
        runtime.Frame(0.01);
        store.SetString("_CASH", "30");
        EXPECT_EQ(OnDisk(path, "_CASH"), "20") << c.what;
        runtime.Frame(0.01);
        EXPECT_EQ(OnDisk(path, "_CASH"), "30") << c.what;
    }
}

// The sound moments are the only ones: coming back or gaining the focus commits nothing.
TEST(StoreCommitTest, ComingBackLeavesTheWritesToTheFrame) {
    test::TempDir dir;
    const auto path = dir / "progress.db";
    auto opened = SqlitePreferenceStore::Open(path, {.batchWrites = true});
    ASSERT_TRUE(opened) << opened.error;
    engine::Runtime runtime;
    app::StoreCommit::Attach(runtime, opened.store.get());
    opened.store->SetString("_CASH", "10");
    runtime.SendApplicationPause(false);
    runtime.SendApplicationFocus(true);
    EXPECT_EQ(OnDisk(path, "_CASH"), "absent");
    runtime.Frame(0.01);
    EXPECT_EQ(OnDisk(path, "_CASH"), "10");
}

}  // namespace
