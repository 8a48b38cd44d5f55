#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/CSVReader.h"
#include "config/ConfigFileSource.h"
#include "config/ConfigRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/ThreadCheck.h"
#include "engine/platform/Application.h"
#include "tools/tablescale/TableScaler.h"

// The whole table registry loaded from files, as the game's first uses load it: the
// file reads, the split into cells and the row build. Run on the sample tables and on
// a set 100 times their size written to a temporary folder for this run.
namespace {

constexpr int kScale = 100;

struct TableSet {
    std::string folder;
    long long bytes = 0;
};

const TableSet& Sample() {
    static const TableSet set = [] {
        TableSet s{HD_DATA_DIR, 0};
        for (const auto& e : std::filesystem::directory_iterator(s.folder + "/csv"))
            if (e.path().extension() == ".csv") s.bytes += static_cast<long long>(e.file_size());
        return s;
    }();
    return set;
}

const TableSet& Scaled() {
    // Never destroyed: the exit handler that removes the folder runs after the statics
    // made before it was registered are gone.
    static const TableSet* const set = [] {
        const auto folder = std::filesystem::temp_directory_path() / ("hd_bench_tables_" + std::to_string(::getpid()));
        auto* s = new TableSet{folder.string(), TableScaler::ScaleFolder(HD_DATA_DIR, folder.string(), kScale)};
        if (s->bytes < 0) std::abort();
        std::atexit([] { std::filesystem::remove_all(Scaled().folder); });
        return s;
    }();
    return *set;
}

const TableSet& SetOf(const benchmark::State& state) { return state.range(0) == 1 ? Sample() : Scaled(); }

void UseFolder(const TableSet& set) {
    engine::Console::SetEcho(false);
    engine::Reset();
    engine::BindMainThread();
    engine::Application::SetStreamingAssetsPath(set.folder);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const config::ITable* table : config::ConfigRegistry::All()) names.push_back("csv/" + table->Name() + ".csv");
    return names;
}

// Reading every table file's text.
void BM_TablesRead(benchmark::State& state) {
    const TableSet& set = SetOf(state);
    UseFolder(set);
    const auto names = Names();
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(config::ReadConfigFile(name));
    state.SetBytesProcessed(state.iterations() * set.bytes);
}

// Splitting every table's text into cells, in memory.
void BM_TablesSplit(benchmark::State& state) {
    const TableSet& set = SetOf(state);
    UseFolder(set);
    std::vector<std::string> texts;
    for (const std::string& name : Names()) texts.push_back(config::ReadConfigFile(name).value_or(""));
    for (auto _ : state)
        for (const std::string& text : texts) {
            CSVReader reader(text);
            benchmark::DoNotOptimize(reader.Row());
        }
    state.SetBytesProcessed(state.iterations() * set.bytes);
}

// The whole load: read, split and every row built into its table.
void BM_TablesWholeLoad(benchmark::State& state) {
    const TableSet& set = SetOf(state);
    for (auto _ : state) {
        state.PauseTiming();
        UseFolder(set);
        state.ResumeTiming();
        for (const config::ITable* table : config::ConfigRegistry::All()) benchmark::DoNotOptimize(table->ConfigList());
    }
    state.SetBytesProcessed(state.iterations() * set.bytes);
    engine::Reset();
}

// Argument 1: the sample tables; argument 100: the scaled set.
BENCHMARK(BM_TablesRead)->Arg(1)->Arg(kScale)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TablesSplit)->Arg(1)->Arg(kScale)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TablesWholeLoad)->Arg(1)->Arg(kScale)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
