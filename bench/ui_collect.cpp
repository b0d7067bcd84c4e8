// The whole frame's draw list as a backend asks for it: the world (300 sprites and 80
// lines) under the main camera, then a HUD and a popup with a scrolling list: 100 UI
// labels of two colour runs and 60 images, some inside a clipped viewport.
//   BM_CollectDrawList: CollectDrawList, layout included.
//   BM_PointerOverUi:   one "is the pointer over the UI" query over the same scene.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/HeadlessApp.h"
#include "engine/core/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawCollector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace engine;

void BuildWorld(Runtime& rt) {
    rt.CreateObject("Main Camera")->AddComponent<Camera>().orthographicSize = 12;
    // One sprite shared by all 300 parts.
    auto sprite = std::make_shared<Sprite>();
    sprite->path = "/art/portrait.svg";
    sprite->pixelWidth = sprite->pixelHeight = 130;
    auto* chart = rt.CreateObject("Chart");
    for (int i = 0; i < 300; ++i) {
        auto* part = chart->CreateChild("Part");
        // Rows of 20, one unit apart, with x from -10 to 9 and y from -7 to 7. Part 47 is in
        // column 7 of row 2, so it lands at (-3, -5).
        part->SetLocalPosition({float(i % 20) - 10, float(i / 20) - 7});
        part->AddComponent<SpriteRenderer>().sprite = sprite;
    }
    for (int i = 0; i < 80; ++i) {
        auto& line = chart->CreateChild("Line")->AddComponent<LineRenderer>();
        float x = float(i % 10) * 2 - 10, y = float(i / 10) * 2 - 8;
        line.points = {{x, y}, {x, y - 1}, {x + 2, y - 1}};
    }
}

void BuildUi(Runtime& rt) {
    Canvas& hud = CreateCanvas(rt, "Hud");
    for (int i = 0; i < 20; ++i) {
        Image& pill = CreateImage(hud.Owner(), "Pill", Color::White());
        // Three columns 340 apart leave gaps of 40 between pills 300 wide. Pill 19 is in column 1
        // of row 6, so its offset is (510, -600).
        RectTransform::Of(pill.Owner())
            .Place({0, 1}, {300, 80}, {float(i % 3) * 340 + 170, -60 - float(i / 3) * 90});
        // The tagged amount and the plain rest make the two colour runs.
        Text& label = CreateText(pill.Owner(), "Value", "<color=#2EAA4A>$12.4K</color> +3/s");
        RectTransform::Of(label.Owner()).Stretch();
    }
    Canvas& popups = CreateCanvas(rt, "Popups");
    // Puts this canvas above the HUD, so the card covers part of the pills.
    popups.SetSortingOrder(10);
    Image& card = CreateImage(popups.Owner(), "Card", Color::White());
    RectTransform::Of(card.Owner()).Place({0.5f, 0.5f}, {920, 1400});
    ScrollListParts list = CreateScrollList(card.Owner(), "List");
    RectTransform::Of(list.scroll->Owner()).Stretch(20, 20, 20, 120);
    // Forty rows of 130 add up to 5200, far more than the card's height of 1400, so the list holds
    // more than it can show at once.
    for (int i = 0; i < 40; ++i) {
        Image& row = CreateImage(list.content->Owner(), "Row" + std::to_string(i));
        RectTransform::Of(row.Owner()).SetSizeDelta({0, 130});
        for (int j = 0; j < 2; ++j) {
            Text& t = CreateText(row.Owner(), "Cell", "<color=#E04848>-$50</color> for the trip");
            // The first cell has side insets of 20 and 420, the second 420 and 20. Both pairs add
            // up to 440, so the cells are equally wide and sit side by side.
            RectTransform::Of(t.Owner()).Stretch(20 + 400 * float(j), 10, 420 - 400 * float(j), 10);
        }
    }
}

void BM_CollectDrawList(benchmark::State& state) {
    HeadlessApp app;
    BuildWorld(app.GetRuntime());
    BuildUi(app.GetRuntime());
    // One frame before the timing starts keeps the new scene's first-frame work out of the figure.
    app.Step();
    // Kept outside the loop so that its storage can be reused from pass to pass, as it would be
    // from frame to frame.
    DrawList list;
    for (auto _ : state) {
        CollectDrawList(app.GetRuntime(), list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = double(list.Commands().size());
}
BENCHMARK(BM_CollectDrawList)->Unit(benchmark::kMicrosecond);

void BM_PointerOverUi(benchmark::State& state) {
    HeadlessApp app;
    BuildWorld(app.GetRuntime());
    BuildUi(app.GetRuntime());
    app.Step();
    EventSystem& events = app.GetRuntime().System<EventSystem>();
    // On the default 1080 x 1920 screen this point is halfway across and 60 pixels below the
    // middle, where the popup's card lies over the HUD.
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({540, 900}).graphic);
}
BENCHMARK(BM_PointerOverUi)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
