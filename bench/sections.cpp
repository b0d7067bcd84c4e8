// The section-head area on a grown school of the real scene (about thirty teachers): one
// opening of the area (every slot redrawn), one opening of the picker with every teacher
// listed from its pooled rows, and one frame of the school with the hidden area and with
// the area shown (its draw list collected).
#include <benchmark/benchmark.h>

#include "engine/core/DrawList.h"
#include "engine/core/Log.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawCollector.h"
#include "game/calendar/model/CalendarState.h"
#include "game/persistence/DBRepo.h"
#include "game/sections/SectionHead.h"
#include "game/sections/SectionHeadManager.h"
#include "game/sections/TeacherSelectPopup.h"
#include "game/shell/AreaFlags.h"
#include "tests/game/scene/SchoolFixture.h"

namespace {

struct GrownSchoolWithHeads {
    engine::ScopedServices services;
    engine::HeadlessApp app;
    game::TeacherManager* roster = nullptr;
    game::SectionHeadManager* manager = nullptr;

    GrownSchoolWithHeads() {
        engine::Log::SetStderrEnabled(false);
        roster = school_test::StartGameplay(app);
        school_test::GrowSchool(*roster);
        manager = game::Finder::gameplayScreenHandler->sectionHeadManager;
        game::DBRepo::SetEnroll(1e6);
        roster->inGameTeachers.at(1)->sectionHead = game::SectionHeadType::elementrySectionHead;
        roster->inGameTeachers.at(12)->sectionHead = game::SectionHeadType::juniorHighSectionHead;
        game::calendar_state::isPaused = false;
        game::area_flags::isMainGameArea = true;
        app.Advance(3);
    }
    ~GrownSchoolWithHeads() { game::StateManager::curruntState = nullptr; }
};

void BM_OpenSectionArea(benchmark::State& state) {
    GrownSchoolWithHeads school;
    for (auto _ : state) school.manager->Init();
}
BENCHMARK(BM_OpenSectionArea)->Unit(benchmark::kMicrosecond);

void BM_OpenPicker(benchmark::State& state) {
    GrownSchoolWithHeads school;
    game::SectionHead& slot = *school.manager->sectionHeads.at(2);
    for (auto _ : state) slot.OnClickAddTeacher();
    state.counters["rows"] = double(school.manager->TeacherSelectPopup()->pool.size());
}
BENCHMARK(BM_OpenPicker)->Unit(benchmark::kMicrosecond);

void BM_FrameWithSectionArea(benchmark::State& state) {
    GrownSchoolWithHeads school;
    const bool shown = state.range(0) != 0;
    auto* group = school.manager->Owner().GetComponent<engine::CanvasGroup>();
    group->SetAlpha(shown ? 1.f : 0.f);
    if (shown) school.manager->Init();
    engine::DrawList list;
    for (auto _ : state) {
        school.app.Step();
        engine::CollectDrawList(school.app.GetRuntime(), list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_FrameWithSectionArea)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
