// Collecting one frame of the school chart: 300 sprites, 100 world labels and 80 lines
// spread over a world larger than the view, so some are culled.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/DrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldDrawables.h"
#include "engine/world/WorldText.h"

namespace {

using namespace engine;

// A chart of 100 figures, each with three sprites, a label and a tap area, in rows of 10
// three units apart; 80 connection lines.
void BuildChart(Runtime& rt) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = "/art/portrait.svg";
    sprite->pixelWidth = sprite->pixelHeight = 130;
    auto* chart = rt.CreateObject("Chart");
    for (int i = 0; i < 100; ++i) {
        auto* figure = chart->CreateChild("Figure" + std::to_string(i));
        figure->SetLocalPosition({float(i % 10) * 3 - 13.5f, float(i / 10) * -4 + 10});
        for (int s = 0; s < 3; ++s) {
            auto* part = figure->CreateChild("Part");
            part->SetLocalPosition({0, float(s) * 0.2f});
            auto& r = part->AddComponent<SpriteRenderer>();
            r.sprite = sprite;
            r.SetSortingOrder(s);
        }
        auto& label = figure->CreateChild("Name")->AddComponent<WorldText>();
        label.text = "Teacher " + std::to_string(i) + "\nArt and craft";
        auto* tap = figure->CreateChild("TapArea");
        tap->SetTag("PlayerTapArea");
        tap->AddComponent<BoxCollider2D>().size = {2, 2.5f};
    }
    auto* lines = rt.CreateObject("Connections");
    for (int i = 0; i < 80; ++i) {
        auto& line = lines->CreateChild("Connection")->AddComponent<LineRenderer>();
        float x = float(i % 10) * 3 - 13.5f, y = float(i / 10) * -4 + 10;
        line.points = {{x, y}, {x, y - 2}, {x + 3, y - 2}, {x + 3, y - 4}};
    }
}

void BM_CollectWorldChart(benchmark::State& state) {
    HeadlessApp app;
    Runtime& rt = app.GetRuntime();
    auto& camera = rt.CreateObject("Camera")->AddComponent<Camera>();
    camera.orthographicSize = float(state.range(0));
    BuildChart(rt);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        CollectWorldDrawables(rt, camera, list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = double(list.Commands().size());
}
// Size 10 shows part of the chart; 30 shows all of it.
BENCHMARK(BM_CollectWorldChart)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_TapQuery(benchmark::State& state) {
    HeadlessApp app;
    BuildChart(app.GetRuntime());
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Raycast({1.5f, -2}).collider);
}
BENCHMARK(BM_TapQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
