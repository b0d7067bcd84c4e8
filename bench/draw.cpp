// Drawing one frame with the SDL backend's software renderer in a 540 x 960 window under
// Xvfb (started here when DISPLAY is not set). The made-up frame has 300 sprites from
// SVG, 100 labels of two colour runs and 80 elbow lines, all on screen.
//   BM_DrawFrame:          the DrawList executed into the window's pixels (caches warm).
//   BM_DrawFrameAndPresent: the same, then shown on the X display.
//   BM_DrawChangingLabels:  every label's text changes every frame, so all 100 are
//                           rasterised again: the worst case of the label cache.
//   BM_DrawGameplayFrame:  the game's own gameplay screen as a new game shows it, its
//                           DrawList collected from the real scene run headless to 12 s,
//                           at the starting, the closest and the farthest zoom.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/SoftwareWindow.h"
#include "engine/backend/headless/HeadlessApp.h"
#include "engine/platform/ScopedServices.h"
#include "engine/ui/DrawCollector.h"
#include "engine/world/Camera.h"
#include "game/scene/GameScene.h"

namespace {

using namespace engine;

constexpr int kWidth = bench::SoftwareWindow::kWidth, kHeight = bench::SoftwareWindow::kHeight;
constexpr int kSprites = 300, kLabels = 100, kLines = 80;

const char* kIcons[] = {
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"><circle cx="48" cy="48" r="46" fill="#F5B301"/><circle cx="34" cy="40" r="6" fill="#2E3440"/><circle cx="62" cy="40" r="6" fill="#2E3440"/><path d="M30 62 Q48 78 66 62" stroke="#2E3440" stroke-width="5" fill="none"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"><rect x="6" y="6" width="84" height="84" rx="24" fill="#4C8BF5"/><rect x="28" y="28" width="40" height="40" rx="8" fill="#FFFFFF"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96"><polygon points="48,4 60,36 94,36 66,56 76,90 48,70 20,90 30,56 2,36 36,36" fill="#2EAA4A"/></svg>)",
};

class Scene {
public:
    Scene() : window_("draw bench") {
        dir_ = std::filesystem::temp_directory_path() / "school-draw-bench";
        std::filesystem::create_directories(dir_);
        Build();
    }
    ~Scene() { std::filesystem::remove_all(dir_); }

    void Draw() { Draw(list_); }
    void Draw(const DrawList& list) { window_.Draw(list); }
    void Present() { window_.Present(); }
    // Gives every label a new text, as a frame where all of them changed.
    void ChangeLabels(int frame) {
        for (auto& c : list_.Commands())
            if (c.kind == DrawCommand::Kind::Text) c.runs[1].text = std::to_string(frame) + "/s";
    }
    sdl::SdlRenderer& Drawer() { return window_.Drawer(); }

private:
    void Build() {
        std::vector<SpriteRef> icons;
        for (const char* svg : kIcons) {
            auto path = dir_ / ("icon" + std::to_string(icons.size()) + ".svg");
            std::ofstream(path) << svg;
            auto s = std::make_shared<Sprite>();
            s->path = path.string();
            s->pixelWidth = s->pixelHeight = 96;
            icons.push_back(s);
        }
        // Sprites of 48 px in a grid over the whole window.
        for (int i = 0; i < kSprites; ++i) {
            DrawCommand c;
            c.rect = {float(12 + (i % 15) * 34), float(20 + (i / 15) * 46), 48, 48};
            c.sprite = icons[std::size_t(i) % icons.size()];
            list_.Add(c);
        }
        for (int i = 0; i < kLines; ++i) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Line;
            float x = float(20 + (i % 10) * 52), y = float(40 + (i / 10) * 110);
            c.points = {{x, y}, {x, y + 50}, {x + 40, y + 50}};
            c.startWidth = c.endWidth = 3;
            c.startColor = c.endColor = Color::FromRgb(0x8FA3B8);
            list_.Add(c);
        }
        for (int i = 0; i < kLabels; ++i) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Text;
            c.rect = {float(10 + (i % 4) * 130), float(30 + (i / 4) * 37), 125, 30};
            c.runs = {{"Teacher " + std::to_string(i) + " ", Color::FromRgb(0x2E3440)},
                      {"$2.5/s", Color::FromRgb(0x2EAA4A)}};
            c.fontSize = 18;
            c.weight = i % 2 ? FontWeight::Bold : FontWeight::Regular;
            c.hAlign = HAlign::Center;
            c.cacheKey = std::uint64_t(i + 1);
            list_.Add(c);
        }
    }

    bench::SoftwareWindow window_;
    std::filesystem::path dir_;
    DrawList list_;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_DrawFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.Draw();  // warm the caches
    for (auto _ : state) scene.Draw();
    state.counters["commands"] = scene.Drawer().DrawnCount();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_DrawFrameAndPresent(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.Draw();
    for (auto _ : state) {
        scene.Draw();
        scene.Present();
    }
}
BENCHMARK(BM_DrawFrameAndPresent)->Unit(benchmark::kMillisecond);

void BM_DrawChangingLabels(benchmark::State& state) {
    Scene& scene = TheScene();
    int frame = 0;
    for (auto _ : state) {
        scene.ChangeLabels(++frame);
        scene.Draw();
    }
    scene.ChangeLabels(0);
}
BENCHMARK(BM_DrawChangingLabels)->Unit(benchmark::kMillisecond);

// The game scene run headless on a 540 x 960 screen until it has entered gameplay.
Runtime& Gameplay() {
    static ScopedServices services;
    static HeadlessApp app(0.01, kWidth, kHeight);
    static bool started = [] {
        game::BuildGameScene(app.GetRuntime());
        app.Advance(12);
        return true;
    }();
    (void)started;
    return app.GetRuntime();
}

// The argument is the camera's orthographic size: 9 as the game starts, 2 and 10 the
// closest and farthest zooms.
void BM_DrawGameplayFrame(benchmark::State& state) {
    Scene& scene = TheScene();
    Runtime& runtime = Gameplay();
    Camera* camera = Camera::Main();
    if (!camera) {
        state.SkipWithError("the gameplay screen has no camera");
        return;
    }
    camera->orthographicSize = float(state.range(0));
    DrawList list;
    CollectDrawList(runtime, list);
    scene.Draw(list);  // makes the tiles this view shows
    for (auto _ : state) scene.Draw(list);
    state.counters["commands"] = scene.Drawer().DrawnCount();
    state.counters["tiles"] = double(scene.Drawer().Tiles().TileCount());
}
BENCHMARK(BM_DrawGameplayFrame)->ArgName("size")->Arg(9)->Arg(2)->Arg(10)->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
