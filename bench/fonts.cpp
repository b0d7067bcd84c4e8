// Opening the label fonts: each weight's file read from disk and opened at one size, as
// the first frame with text does (fresh Fonts each time, the file in the page cache).
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/backend/sdl/Fonts.h"

namespace {

using namespace engine;

void BM_OpenFontFile(benchmark::State& state) {
    if (TTF_Init() != 0) {
        state.SkipWithError(TTF_GetError());
        return;
    }
    for (auto _ : state) {
        sdl::Fonts fonts;
        benchmark::DoNotOptimize(fonts.Get(FontWeight::Regular, 24));
    }
    TTF_Quit();
}
BENCHMARK(BM_OpenFontFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
