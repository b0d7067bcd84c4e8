// The top bar's counters at a grown school's busy second: forty figures credited in one
// frame pop each of the three counters forty times. `kept` 0 makes new tweens for every
// pop (kill, then up and, once up, down); 1 uses the game's Pop, which plays its kept
// tweens again. A second is 25 frames of 0.04 s (the pops end within it).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "game/shell/Pop.h"

namespace {

using namespace engine;

constexpr int kCredits = 40;
constexpr int kFramesPerSecond = 25;

void FreshPop(SceneObject* self) {
    KillTweens(self);
    TweenScale(self, 1.2f, 0.2).SetEase(Ease::OutQuad).OnComplete([self] {
        TweenScale(self, 1.f, 0.2).SetEase(Ease::OutQuad);
    });
}

void BM_CounterPops(benchmark::State& state) {
    const bool kept = state.range(0) != 0;
    HeadlessApp app(1.0 / kFramesPerSecond);
    std::array<SceneObject*, 3> counters{};
    for (std::size_t i = 0; i < counters.size(); ++i)
        counters[i] = app.GetRuntime().CreateObject("counter" + std::to_string(i));
    std::array<game::Pop, 3> pops;
    for (auto _ : state) {
        for (int credit = 0; credit < kCredits; ++credit)
            for (std::size_t i = 0; i < counters.size(); ++i) {
                if (kept)
                    pops[i].Play(*counters[i]);
                else
                    FreshPop(counters[i]);
            }
        app.Step(kFramesPerSecond);
    }
    state.counters["pops"] = benchmark::Counter(double(kCredits * counters.size()),
                                                benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_CounterPops)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
