// The full-grown game (twelve grades, about forty teachers, every campus building bought
// and built; see support/GrownGame.h) opened from its save on the real scene, on the
// game's 540 x 960 screen:
//   BM_FullGameUpdate: one frame of the runtime (every behaviour, routine and tween);
//   BM_FullGameLayout: the frame's layout tick alone, every rectangle laid out again
//                      (as a new frame does) but nothing else of the frame;
//   BM_FullGameDraw:   the frame's draw list collected from the scene and drawn by the
//                      software renderer into the window, the game stepped between two
//                      draws (untimed) so that its changing labels are drawn again;
// each with the school shown and with the campus map shown. And:
//   BM_FullGameSave / BM_FullGameLoad: the game's records (the roster, the buildings, the
//                      date) written to and read from the in-memory store and the SQLite
//                      store on disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "bench/support/GrownGame.h"
#include "bench/support/SoftwareWindow.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/ui/DrawCollector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/campus/MapManager.h"
#include "game/persistence/DBRepo.h"
#include "game/shell/Finder.h"
#include "game/shell/GameplayScreenHandler.h"
#include "game/staff/TeacherManager.h"

namespace {

using bench::SoftwareWindow;

bench::GrownGame& Game() {
    static bench::GrownGame game(SoftwareWindow::kWidth, SoftwareWindow::kHeight);
    return game;
}

SoftwareWindow& Window() {
    static SoftwareWindow window("full game bench");
    return window;
}

enum Area { kSchool = 0, kMap = 1 };

void Show(benchmark::State& state) {
    if (state.range(0) == kMap)
        Game().ShowMap();
    else
        Game().ShowSchool();
}

void Describe(benchmark::State& state) {
    state.counters["teachers"] = Game().TeacherCount();
    state.counters["grades"] = Game().GradeCount();
    state.counters["built"] = Game().BuiltCount();
}

void BM_FullGameUpdate(benchmark::State& state) {
    Show(state);
    for (auto _ : state) {
        Game().App().Step();
        state.PauseTiming();
        Game().ClosePopups();
        state.ResumeTiming();
    }
    Describe(state);
}
BENCHMARK(BM_FullGameUpdate)->ArgName("map")->Arg(kSchool)->Arg(kMap)->Unit(benchmark::kMicrosecond);

void BM_FullGameLayout(benchmark::State& state) {
    Show(state);
    Game().Step();
    engine::UiSystem& ui = Game().App().GetRuntime().System<engine::UiSystem>();
    for (auto _ : state) {
        engine::RectTransform::MarkLayoutDirty();
        ui.Tick(0);
    }
    Describe(state);
}
BENCHMARK(BM_FullGameLayout)->ArgName("map")->Arg(kSchool)->Arg(kMap)->Unit(benchmark::kMicrosecond);

void BM_FullGameDraw(benchmark::State& state) {
    SoftwareWindow& window = Window();
    Show(state);
    engine::Runtime& runtime = Game().App().GetRuntime();
    engine::DrawList list;
    auto frame = [&] {
        list.Clear();
        engine::CollectDrawList(runtime, list);
        window.Drawer().Prepare(list.Prepares());
        window.Draw(list);
    };
    // The art of this view is made once, as the game makes it in its first frames.
    for (int i = 0; i < 3; ++i) frame();
    for (auto _ : state) {
        state.PauseTiming();
        Game().Step();
        state.ResumeTiming();
        frame();
    }
    state.counters["commands"] = window.Drawer().DrawnCount();
    Describe(state);
}
BENCHMARK(BM_FullGameDraw)->ArgName("map")->Arg(kSchool)->Arg(kMap)->Unit(benchmark::kMillisecond);

// The store the records go to: 0 the in-memory one, 1 SQLite in a file.
class RecordStore {
public:
    explicit RecordStore(bool onDisk) {
        if (!onDisk) return;
        dir_ = std::filesystem::temp_directory_path() / ("school-full-game-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir_);
        // As the game opens it: writes batched, committed once a frame.
        auto opened = engine::SqlitePreferenceStore::Open(dir_ / "progress.db", {.batchWrites = true});
        if (!opened) return;
        file_ = std::move(opened.store);
        bench::CopyEntries(Game().Store().Entries(), *file_);
        engine::Services::InstallPrefs(file_.get());
    }
    ~RecordStore() {
        if (!file_) return;
        engine::Services::InstallPrefs(&Game().Store());
        file_.reset();
        std::filesystem::remove_all(dir_);
    }
    bool Failed(bool onDisk) const { return onDisk && !file_; }
    // The end of the frame that saved.
    void Commit() {
        if (file_) file_->Commit();
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SqlitePreferenceStore> file_;
};

void BM_FullGameSave(benchmark::State& state) {
    const bool onDisk = state.range(0) != 0;
    Game();
    RecordStore store(onDisk);
    if (store.Failed(onDisk)) return state.SkipWithError("no SQLite store in the temporary folder");
    auto& screen = *game::Finder::gameplayScreenHandler;
    const game::DateS date = game::DBRepo::GetSavedDate().value_or(game::DateS{1, 1, 1});
    for (auto _ : state) {
        // The store skips a record written again unchanged: each save here changes all three.
        state.PauseTiming();
        game::CharacterDataListExtensions::Text("");
        game::BuildingDataListExtensions::Text("");
        game::DateSaveExtensions::Text("");
        store.Commit();
        state.ResumeTiming();
        game::DBRepo::SaveCharacterListData(screen.teacherManager->inGameTeachers);
        game::DBRepo::SaveBuildingListData(screen.mapManager->buildingDatas);
        game::DBRepo::SaveDate(date);
        store.Commit();
    }
    state.counters["bytes"] = double(game::CharacterDataListExtensions::Text().size() +
                                     game::BuildingDataListExtensions::Text().size());
}
BENCHMARK(BM_FullGameSave)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FullGameLoad(benchmark::State& state) {
    const bool onDisk = state.range(0) != 0;
    Game();
    RecordStore store(onDisk);
    if (store.Failed(onDisk)) return state.SkipWithError("no SQLite store in the temporary folder");
    std::size_t teachers = 0, buildings = 0;
    for (auto _ : state) {
        auto roster = game::DBRepo::GetCharacterListData();
        auto campus = game::DBRepo::GetBuildingListData();
        auto date = game::DBRepo::GetSavedDate();
        teachers = roster ? roster->size() : 0;
        buildings = campus ? campus->size() : 0;
        benchmark::DoNotOptimize(date);
    }
    state.counters["teachers"] = double(teachers);
    state.counters["buildings"] = double(buildings);
}
BENCHMARK(BM_FullGameLoad)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
