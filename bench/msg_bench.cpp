/*
 * Times a message broadcast through the shared bus, with 1, 5 or 50 listeners and with none.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

// A payload of two values to a few listeners: the common shape of the game's messages.
void BM_BroadcastToListeners(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::Reset();
    MsgManager& bus = MsgManager::Instance();
    int sum = 0;
    // The listeners hold a reference to the local sum, so none may be called after this function
    // returns.
    for (int i = 0; i < state.range(0); ++i)
        bus.Register(BattleMsg::EnemyDie, MsgManager::MsgDelegate::Make([&sum](MsgArgs* m) { sum += m->Get<int>(0); }));
    for (auto _ : state) {
        // Built inside the timed loop, so its cost counts; 50 listeners reading the 1 add 50 a
        // pass.
        MsgArgs payload(MsgArgs::Array{1, 2.0f});
        bus.Broadcast(BattleMsg::EnemyDie, &payload);
    }
    benchmark::DoNotOptimize(sum);
    engine::Reset();
}
BENCHMARK(BM_BroadcastToListeners)->Arg(1)->Arg(5)->Arg(50);

void BM_BroadcastWithoutListeners(benchmark::State& state) {
    engine::Reset();
    MsgManager& bus = MsgManager::Instance();
    for (auto _ : state) bus.Broadcast(BattleMsg::EnemyDie);
    engine::Reset();
}
BENCHMARK(BM_BroadcastWithoutListeners);

}  // namespace

BENCHMARK_MAIN();
