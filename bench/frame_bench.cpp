/*
 * Times two basic engine costs: a whole frame with many updating components and suspended
 * coroutines, and one delegate call that reaches 100 listeners.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Console.h"
#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// Never finishes, so the number of live routines stays constant while frames are timed.
engine::Routine Forever() {
    for (;;) co_await engine::NextFrame{};
}

void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::Reset();
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    std::vector<Ticker*> hosts;
    for (int i = 0; i < components; ++i) {
        auto* o = engine::SceneObject::Create("ticker");
        hosts.push_back(o->AddComponent<Ticker>());
    }
    // With 10000 hosts and 1000 routines, the modulo gives hosts 0 to 999 one each; with no hosts
    // it would divide by zero.
    for (int i = 0; i < routines; ++i) engine::Routines::Start(hosts[static_cast<size_t>(i) % hosts.size()], Forever());
    // An untimed first frame keeps one-off start work out of the measurement.
    engine::Loop::Step(1.0 / 30);
    for (auto _ : state) engine::Loop::Step(1.0 / 30);
    state.counters["components"] = components;
    state.counters["routines"] = routines;
    engine::Reset();
}
BENCHMARK(BM_FrameWithComponentsAndRoutines)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);

void BM_DelegateInvoke100(benchmark::State& state) {
    engine::Delegate<void(int)> d;
    int sum = 0;
    for (int i = 0; i < 100; ++i) d.Add([&sum](int v) { sum += v; });
    for (auto _ : state) {
        d.Invoke(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DelegateInvoke100);

}  // namespace

BENCHMARK_MAIN();
