/*
 * Times the three progress counters that one enemy death updates: statistics, achievements and
 * pool tasks. Setup points the engine at the tables and at a temporary save folder, then switches
 * and installs the managers before the first event is raised.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "config/PoolTaskType.h"
#include "data/CommonData.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "data/tasks/TaskDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace {

// Every enemy death and every item added raises the three events; on the sample tables,
// with one task pool running, this is what one enemy death costs the counters.
void BM_EnemyDeathEvents(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::Reset();
    const char* data = std::getenv("HD_DATA_DIR");
    // Without HD_DATA_DIR the tables are looked for in data, relative to the working directory.
    engine::Application::SetStreamingAssetsPath(data ? data : "data");
    // A folder of its own keeps whatever is saved here apart from real saves; it is removed at the
    // end.
    const auto folder = std::filesystem::temp_directory_path() / "hd_bench_progress";
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    CommonData::Instance = std::make_shared<CommonData>();
    OpenFuncManager::Instance().SwitchToCloudData();
    TaskDataManager::Instance().SwitchToCloudData();
    TaskDataManager::Instance().Install();
    AchievementManager::Instance().SwitchToCloudData();
    AchievementManager::Instance().Install();
    TaskByPoolManager::Instance().SwitchToCloudData();
    TaskByPoolManager::Instance().Install();
    TaskByPoolManager::Instance().AddRecord(1);
    for (auto _ : state) {
        // One iteration makes all three calls, so the reported time is their sum, not the cost of
        // one event.
        LogicStatiscManager::Instance().Trigger(StatiscTP::Battle_KillEnmey, 2001, 1, -1, 1);
        AchievementManager::Instance().TriggerAchievementTask(AchievementType::KillEnemy, {1, 1, 2001, 1});
        TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::KillEnemy, {1, 1, 2001, 1});
    }
    engine::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EnemyDeathEvents);

}  // namespace

BENCHMARK_MAIN();
