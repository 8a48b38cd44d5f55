#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/ThreadCheck.h"

namespace {

// The template paths of the sample spawn table (third column, after three header rows).
std::vector<std::string> SpawnTemplatePaths() {
    std::ifstream table(std::string(HD_DATA_DIR) + "/csv/SpawnConfig.csv");
    std::vector<std::string> paths;
    std::string line;
    for (int row = 0; std::getline(table, line); ++row) {
        if (row < 3) continue;
        std::stringstream cells(line);
        std::string cell;
        for (int column = 0; column < 3 && std::getline(cells, cell, ','); ++column) {
        }
        paths.push_back(cell);
    }
    return paths;
}

// Each round starts as a process does: no template read, no folder listed.
struct FreshResources {
    FreshResources() {
        engine::BindMainThread();
        engine::Console::SetEcho(false);
        Reset();
    }
    ~FreshResources() { engine::Reset(); }
    static void Reset() {
        engine::Resources::Reset();
        engine::AssetStore::Reset();
        engine::Resources::SetRoot(std::string(HD_DATA_DIR) + "/Resources");
    }
};

// The spawn table's templates as the pools take them at the start, one after the other.
void BM_SpawnTemplates(benchmark::State& state) {
    FreshResources fresh;
    const std::vector<std::string> paths = SpawnTemplatePaths();
    for (auto _ : state) {
        for (const std::string& path : paths) benchmark::DoNotOptimize(engine::Resources::Load<engine::Template>(path));
        state.PauseTiming();
        FreshResources::Reset();
        state.ResumeTiming();
    }
    state.counters["templates"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_SpawnTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same templates as the start's pools take them now: found, but read and parsed only
// at their first instance, which the start's first screens never make.
void BM_SpawnTemplatesAtFirstUse(benchmark::State& state) {
    FreshResources fresh;
    const std::vector<std::string> paths = SpawnTemplatePaths();
    for (auto _ : state) {
        {
            const engine::Template::ParsedAtFirstUse later;
            for (const std::string& path : paths)
                benchmark::DoNotOptimize(engine::Resources::Load<engine::Template>(path));
        }
        state.PauseTiming();
        FreshResources::Reset();
        state.ResumeTiming();
    }
    state.counters["templates"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_SpawnTemplatesAtFirstUse)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
