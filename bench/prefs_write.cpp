// One write to the on-disk preference store: a committed WAL transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/SqlitePreferenceStore.h"

namespace {

// A store in a fresh temporary folder, removed afterwards.
struct TempStore {
    std::filesystem::path folder;
    std::unique_ptr<engine::SqlitePreferenceStore> store;

    TempStore() {
        std::string name = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(name.data())) folder = name;
        store = std::move(engine::SqlitePreferenceStore::Open(folder / "prefs.db").store);
    }
    ~TempStore() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void BM_PrefsSetInt(benchmark::State& state) {
    TempStore temp;
    if (!temp.store) return state.SkipWithError("cannot open the store");
    int i = 0;
    for (auto _ : state) temp.store->SetInt("SEQUENCE_NUMBER", ++i);
}

void BM_PrefsSetCashText(benchmark::State& state) {
    TempStore temp;
    if (!temp.store) return state.SkipWithError("cannot open the store");
    double cash = 2000;
    for (auto _ : state) temp.store->SetString("_CASH", std::to_string(cash += 12.5));
}

// A whole record text the size of a large roster.
void BM_PrefsSetRecord(benchmark::State& state) {
    TempStore temp;
    if (!temp.store) return state.SkipWithError("cannot open the store");
    std::string record(static_cast<std::size_t>(state.range(0)), 'r');
    // Every write differs from the stored text, as an unchanged one is not written.
    std::size_t n = 0;
    for (auto _ : state) {
        record[n % record.size()] = char('a' + n % 26);
        ++n;
        temp.store->SetString("CHARACTER_DATA_LIST", record);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_PrefsFlush(benchmark::State& state) {
    TempStore temp;
    if (!temp.store) return state.SkipWithError("cannot open the store");
    int i = 0;
    for (auto _ : state) {
        temp.store->SetInt("Phase_Key", ++i);
        temp.store->Flush();
    }
}

BENCHMARK(BM_PrefsSetInt)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefsSetCashText)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefsSetRecord)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PrefsFlush)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
