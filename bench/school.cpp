// A grown school on the real scene (twelve grades, about thirty teachers): one frame of
// the runtime (every figure's per-second sequence, the tweens) with and without
// collecting the frame's draw list, the calendar running or paused; and a full redraw of
// the chart (the layout and every elbow line made again).
#include <benchmark/benchmark.h>

#include "engine/core/DrawList.h"
#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/DrawCollector.h"
#include "game/calendar/model/CalendarState.h"
#include "game/shell/AreaFlags.h"
#include "tests/game/scene/SchoolFixture.h"

namespace {

struct GrownSchool {
    engine::ScopedServices services;
    engine::HeadlessApp app;
    game::TeacherManager* roster = nullptr;

    GrownSchool() {
        engine::Log::SetStderrEnabled(false);
        roster = school_test::StartGameplay(app);
        school_test::GrowSchool(*roster);
        game::calendar_state::isPaused = false;
        game::area_flags::isMainGameArea = true;
        app.Advance(3);  // every figure is in its per-second loop
    }
    ~GrownSchool() { game::StateManager::curruntState = nullptr; }
};

void BM_SchoolFrame(benchmark::State& state) {
    GrownSchool school;
    const bool collect = state.range(0) != 0;
    // A paused calendar has every figure refresh its texts each frame while it waits.
    game::calendar_state::isPaused = state.range(1) != 0;
    engine::DrawList list;
    for (auto _ : state) {
        school.app.Step();
        if (collect) engine::CollectDrawList(school.app.GetRuntime(), list);
        benchmark::DoNotOptimize(list);
    }
    state.counters["figures"] = double(school.roster->teacherObjects.size());
    state.counters["lines"] = double(school.roster->lineList.size());
}
BENCHMARK(BM_SchoolFrame)
    ->ArgNames({"drawList", "paused"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_ChartRedraw(benchmark::State& state) {
    GrownSchool school;
    for (auto _ : state) {
        school.roster->RemoveLine();
        school.roster->DrawConnections(*school.roster->schoolHierarchy);
        state.PauseTiming();
        school.app.Step();  // the old lines go at the end of the frame
        state.ResumeTiming();
    }
    state.counters["lines"] = double(school.roster->lineList.size());
}
BENCHMARK(BM_ChartRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
