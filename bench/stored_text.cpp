// Loading one stored text whose single string is 400 KB long: made of "\n" escapes
// beside the same length of plain letters. Reading must cost the same order either way.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/serial/Fields.h"
#include "game/persistence/RecordSavers.h"

namespace {

constexpr std::size_t kTextBytes = 400 * 1024;

std::string RosterWithName(const std::string& body) {
    return R"([{"Info":{"name":")" + body + R"(","age":40,"gender":1}}])";
}

void LoadOne(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        game::TeacherList back;
        engine::FromJson(text, back);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
}

void BM_LoadTextOfEscapes(benchmark::State& state) {
    std::string body;
    for (std::size_t i = 0; i < kTextBytes / 2; ++i) body += "\\n";
    LoadOne(state, RosterWithName(body));
}
BENCHMARK(BM_LoadTextOfEscapes)->Unit(benchmark::kMillisecond);

void BM_LoadTextWithoutEscapes(benchmark::State& state) {
    LoadOne(state, RosterWithName(std::string(kTextBytes, 'n')));
}
BENCHMARK(BM_LoadTextWithoutEscapes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
