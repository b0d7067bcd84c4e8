// One frame of a busy scene: 2,000 objects in a tree (20 parents of 99 children), each
// with a behaviour, 200 routines waiting in loops and 200 endless yoyo tweens.
// The arguments drop the tweens or the routines to show what each costs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

constexpr int kParents = 20;
constexpr int kChildrenPerParent = 99;

class Ticker : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

Routine WaitLoop(bool everyFrame) {
    for (;;) {
        if (everyFrame) {
            co_await NextFrame();
        } else {
            co_await Wait(0.5);
        }
    }
}

void BM_Frame(benchmark::State& state) {
    const int tweens = int(state.range(0));
    const int routines = int(state.range(1));
    HeadlessApp app(0.01);
    Runtime& runtime = app.GetRuntime();
    std::vector<SceneObject*> children;
    std::vector<Ticker*> tickers;
    for (int p = 0; p < kParents; ++p) {
        SceneObject* parent = runtime.CreateObject("parent" + std::to_string(p));
        parent->SetLocalPosition({float(p), 0});
        tickers.push_back(&parent->AddComponent<Ticker>());
        for (int c = 0; c < kChildrenPerParent; ++c) {
            SceneObject* child = parent->CreateChild("child" + std::to_string(c));
            child->SetLocalPosition({0, float(c)});
            tickers.push_back(&child->AddComponent<Ticker>());
            children.push_back(child);
        }
    }
    // Stepping by 7 spreads the routines over parents and children, one to a ticker. 200 routines
    // reach index 199 * 7 = 1393 of 2,000; more than 286 would run past the end.
    for (int i = 0; i < routines; ++i)
        tickers[std::size_t(i) * 7]->StartRoutine(WaitLoop(i % 2 == 0));
    // Stepping by 9 gives each tween its own child. 200 tweens reach index 1791 of the 1,980
    // children, and 220 is the most that fit.
    for (int i = 0; i < tweens; ++i) {
        SceneObject* child = children[std::size_t(i) * 9];
        Tween t = i % 2 == 0 ? TweenPosition(child, child->Position() + Vec2(0, 5), 0.8)
                             : TweenScale(child, 1.5f, 0.6);
        // A tween that finished would make the later iterations cheaper than the first ones, so
        // the loops are endless.
        t.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
    app.Step(3);  // past the Start calls
    for (auto _ : state) app.Step(1);
    state.counters["objects"] = double(kParents * (kChildrenPerParent + 1));
    state.counters["tweens"] = double(TweenSystem::Current().ActiveCount());
}

BENCHMARK(BM_Frame)
    ->ArgNames({"tweens", "routines"})
    ->Args({200, 200})
    ->Args({0, 200})
    ->Args({200, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
