// Disk faults at every file operation of a first start and of a save: the lock busy, an
// I/O error, a full disk, no descriptors left, once or from then on until the disk is
// well again. Whatever fails, no value the player had is lost, the file is never taken
// for a damaged one, and the game says the right thing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "apps/school/startup/DataFolder.h"
#include "apps/school/startup/OpenStore.h"
#include "apps/school/startup/StoreLock.h"
#include "engine/core/Log.h"
#include "engine/platform/FaultyFiles.h"
#include "engine/platform/ScopedServices.h"
#include "engine/platform/TempDir.h"
#include "game/persistence/DBRepo.h"
#include "game/persistence/PrefsData.h"

namespace fs = std::filesystem;
using Fault = test::FaultyFiles::Fault;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const char* Name(Fault fault) {
    switch (fault) {
        case Fault::Busy: return "busy";
        case Fault::IoError: return "I/O error";
        case Fault::Full: return "full";
        case Fault::NoDescriptors: return "no descriptors";
    }
    return "?";
}

// Whether the store's message gives the cause in SQLite's words for the fault (an I/O
// error at an open is "unable to open").
bool NamesTheCause(const std::string& message, Fault fault) {
    auto has = [&](const char* words) { return message.find(words) != std::string::npos; };
    switch (fault) {
        case Fault::Busy: return has("database is locked");
        case Fault::IoError: return has("disk I/O error") || has("unable to open");
        case Fault::Full: return has("database or disk is full");
        case Fault::NoDescriptors: return has("unable to open");
    }
    return false;
}

game::TeacherList Roster(const std::string& name) {
    auto t = std::make_shared<game::TeachersData>();
    t->Info = std::make_shared<game::CharacterDetails>(game::CharacterDetails{name, 40, {}});
    return {t};
}

class StoreFaultsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path folder = dir / "School";
    fs::path file = folder / app::kStoreFile;
    test::FaultyFiles disk;
    engine::ScopedServices services;
    // Batched as the game opens it; `play` ends as a frame does, with a commit.
    app::StoreOpenOptions quick{std::chrono::milliseconds(0),
                                {.busyTimeoutMs = 0, .retryInterval = {}, .batchWrites = true}};
    std::unique_ptr<app::StoreLock> lock;
    app::StartFailure failure;

    // Thousands of starts: their log lines are checked, not shown.
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    std::unique_ptr<engine::SqlitePreferenceStore> Start() {
        failure = {};
        lock.reset();
        if (!app::PrepareDataFolder(folder, failure)) return nullptr;
        lock = app::StoreLock::Acquire(file, failure);
        if (!lock) return nullptr;
        auto store = app::OpenStore(*lock, quick, failure);
        if (store) engine::Services::InstallPrefs(store.get());
        return store;
    }
    void Stop(std::unique_ptr<engine::SqlitePreferenceStore>& store) {
        engine::Services::InstallPrefs(&services.Prefs());
        store.reset();
        lock.reset();
    }

    bool AnyAsideCopy() const {
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().find(".unreadable-") != std::string::npos) return true;
        return false;
    }

    // Runs `play` on a store opened while the disk fails from operation k on; checks what
    // the game said; then, the disk well again, closes the store.
    void RunWithFault(int k, Fault fault, bool once, const std::function<void()>& play) {
        SCOPED_TRACE(std::string(Name(fault)) + (once ? " once" : " from then on") +
                     " at operation " + std::to_string(k));
        const std::string before = fs::exists(file) ? ReadBytes(file) : "";
        engine::LogCapture log;
        disk.Reset();
        disk.FailFrom(k, fault, once);
        auto store = Start();
        if (!store) {
            // The start stopped: with the reason, and the file as it was.
            disk.Clear();
            EXPECT_EQ(failure.exitCode,
                      fault == Fault::Busy ? app::kExitStoreBusy : app::kExitStoreFailed)
                << failure.message;
            EXPECT_NE(failure.message.find(file.string()), std::string::npos) << failure.message;
            EXPECT_TRUE(NamesTheCause(failure.message, fault)) << failure.message;
            EXPECT_NE(failure.message.find("left as it was"), std::string::npos) << failure.message;
            if (!before.empty()) {
                EXPECT_EQ(ReadBytes(file), before);
            }
            // The next start, once the cause is gone, finds the school as it was.
            store = Start();
            ASSERT_TRUE(store) << failure.message;
        }
        int failing = 0;
        store->SubscribeWriteStatus([&](const engine::WriteStatus& s) { failing += s.failing; });
        play();
        store->Commit();
        const bool refused = store->GetWriteStatus().failing;
        disk.Clear();
        Stop(store);
        EXPECT_FALSE(AnyAsideCopy()) << "a disk fault was taken for a damaged file";
        EXPECT_FALSE(log.Contains("could not store")) << "a write was lost";
        if (refused) {
            EXPECT_EQ(log.Count("cannot write"), 1);
            EXPECT_GT(failing, 0);
        }
    }

    // Counts the file operations of a run without faults.
    int CountOperations(const std::function<void()>& play) {
        disk.Reset();
        auto store = Start();
        EXPECT_TRUE(store) << failure.message;
        play();
        Stop(store);
        return disk.Calls();
    }

    template <class Check>
    void ExpectStored(Check check) {
        disk.Reset();
        auto store = Start();
        ASSERT_TRUE(store) << failure.message;
        check();
        Stop(store);
    }
};

void FirstStart() { game::StoreFirstStartResources(2000, 200, 50); }

void ExpectFirstStartStored() {
    EXPECT_EQ(game::PrefsData::_CASH.Get(), "2000");
    EXPECT_EQ(game::PrefsData::ENROLL.Get(), "200");
    EXPECT_EQ(game::PrefsData::PRESTIGE.Get(), "50");
    EXPECT_TRUE(game::PrefsData::FIRST_STARTUP.Get());
}

TEST_F(StoreFaultsTest, AFirstStartLosesNothingWhereverTheDiskFails) {
    const int operations = CountOperations(FirstStart);
    ASSERT_GT(operations, 10);
    for (Fault fault : {Fault::Busy, Fault::IoError, Fault::Full, Fault::NoDescriptors})
        for (bool once : {true, false})
            for (int k = 1; k <= operations + 1; ++k) {
                fs::remove_all(folder);
                RunWithFault(k, fault, once, FirstStart);
                ExpectStored(ExpectFirstStartStored);
                if (HasFatalFailure()) return;
            }
}

TEST_F(StoreFaultsTest, ASaveLosesNothingWhereverTheDiskFails) {
    auto makeSchool = [&] {
        fs::remove_all(folder);
        disk.Reset();
        auto store = Start();
        ASSERT_TRUE(store) << failure.message;
        FirstStart();
        game::DBRepo::SetCash(1234.5);
        game::DBRepo::SaveCharacterListData(Roster("Ada"));
        game::DBRepo::SetQnASequenceNumber(3);
        Stop(store);
    };
    auto save = [] {
        game::DBRepo::SetCash(1500);
        game::DBRepo::SaveCharacterListData(Roster("Grace"));
        game::DBRepo::SetQnASequenceNumber(4);
        game::PrefsData::TutorialPhase.Set(2);  // the write that flushes
    };
    makeSchool();
    const int operations = CountOperations(save);
    ASSERT_GT(operations, 5);
    for (Fault fault : {Fault::Busy, Fault::IoError, Fault::Full, Fault::NoDescriptors})
        for (bool once : {true, false})
            for (int k = 1; k <= operations + 1; ++k) {
                makeSchool();
                RunWithFault(k, fault, once, save);
                ExpectStored([] {
                    EXPECT_EQ(game::DBRepo::GetCash(), 1500);
                    auto roster = game::DBRepo::GetCharacterListData();
                    ASSERT_TRUE(roster);
                    EXPECT_EQ(*roster->at(0)->Info->name, "Grace");
                    EXPECT_EQ(game::DBRepo::GetQnASequenceNumber(), 4);
                    EXPECT_EQ(game::PrefsData::TutorialPhase.Get(), 2);
                    EXPECT_EQ(game::DBRepo::GetEnroll(), 200);
                });
                if (HasFatalFailure()) return;
            }
}

}  // namespace
