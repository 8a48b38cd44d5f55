#include <benchmark/benchmark.h>

#include <vector>

#include "data/progression/DropGroupDicPure.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace {

DropGroupDicPure PoolOf(int n) {
    DropGroupDicPure pool(1);
    for (int k = 0; k < n; ++k) pool.Add(DropBlock(100 + k, 1, k), 10 + k, 10 + k, 5, 1, 3, 2, 4);
    return pool;
}

// Shops, gacha and sweeps draw with the pity update on; the cost should grow with the
// entry count and nothing else.
void BM_SingleDrawWithUpdate(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::Reset();
    DropGroupDicPure pool = PoolOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(pool.Drop(true));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SingleDrawWithUpdate)->RangeMultiplier(4)->Range(8, 512)->Complexity(benchmark::oN);

// The wish tree's three buffs out of the pool, appended to a list the caller reuses.
void BM_ThreeDistinctDraws(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::Reset();
    DropGroupDicPure pool = PoolOf(static_cast<int>(state.range(0)));
    std::vector<DropBlock> result;
    result.reserve(3);
    for (auto _ : state) {
        result.clear();
        pool.Drop(3, result, true);
        benchmark::DoNotOptimize(result.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ThreeDistinctDraws)->RangeMultiplier(4)->Range(8, 512)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
