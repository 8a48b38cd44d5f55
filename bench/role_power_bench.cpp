#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/account/OpenFuncManager.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace {

// The role tab sorts by power on every refresh; each comparison works the formulas out
// again, so this is the cost a refresh of five owned roles pays.
void BM_RefreshRoleListOfOwnedRoles(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::Reset();
    const char* data = std::getenv("HD_DATA_DIR");
    engine::Application::SetStreamingAssetsPath(data ? data : "data");
    const auto folder = std::filesystem::temp_directory_path() / "hd_bench_roles";
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    CommonData::Instance = std::make_shared<CommonData>();
    GuideManager::Instance().SwitchToCloudData();
    OpenFuncManager::Instance().SwitchToCloudData();
    CharacterManager& roles = CharacterManager::Instance();
    for (int id = 1001; id <= 1005; ++id) {
        roles.UnlockRole(id, false);
        roles.GetRoleInfo(id)->roleLevel = 10 * (id - 1000);
    }
    for (auto _ : state) {
        roles.RefreshRoleList();
        benchmark::DoNotOptimize(roles.UnlockedList.data());
    }
    engine::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RefreshRoleListOfOwnedRoles);

}  // namespace

BENCHMARK_MAIN();
