#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/LocalDataBase.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace {

struct BenchRole {
    using Self = BenchRole;
    int roleId = 0, level = 1, star = 1;
    float chance = 0.25f;
    std::vector<int> passiveSkills{1, 2, 3, 4};
    HD_JSON_FIELDS(HD_JSON_FIELD(roleId), HD_JSON_FIELD(level), HD_JSON_FIELD(star), HD_JSON_FIELD(chance),
                   HD_JSON_FIELD(passiveSkills))
};

// About the size of a busy record: a few hundred items, some dozens of nested objects.
struct BenchLocalData : NuvoFramework::Persistent::LocalDataRecord<BenchLocalData> {
    using Self = BenchLocalData;
    NuvoFramework::OrderedMap<int, long long> item;
    NuvoFramework::OrderedMap<int, BenchRole> roles;
    std::string lastVersion = "1.0.3";
    double createTime = 1700000000.5;
    HD_JSON_FIELDS(HD_JSON_FIELD(item), HD_JSON_FIELD(roles), HD_JSON_FIELD(lastVersion), HD_JSON_FIELD(createTime))
};

// One save pass that finds 50 records marked changed.
void BM_SavePassOf50DirtyRecords(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::Reset();
    const auto folder = std::filesystem::temp_directory_path() / "hd_bench_save";
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    std::vector<std::unique_ptr<BenchLocalData>> records;
    for (int r = 0; r < 50; ++r) {
        auto record = std::make_unique<BenchLocalData>();
        for (int i = 0; i < 300; ++i) record->item.Set(1000 + i, 1000000LL * i + r);
        for (int i = 0; i < 40; ++i) record->roles.Set(9001 + i, BenchRole{9001 + i, i, i % 5});
        records.push_back(std::move(record));
    }
    for (auto _ : state) {
        // A changed value each pass: a record its file already holds is not written.
        for (auto& record : records) {
            record->createTime += 1;
            record->SaveFlag();
        }
        for (auto& record : records) record->SaveImmit();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SavePassOf50DirtyRecords)->Unit(benchmark::kMillisecond);

// The same pass when nothing changed: one flag test per record.
void BM_SavePassOfCleanRecords(benchmark::State& state) {
    std::vector<BenchLocalData> records(50);
    for (auto _ : state)
        for (auto& record : records) record.SaveImmit();
}
BENCHMARK(BM_SavePassOfCleanRecords);

}  // namespace

BENCHMARK_MAIN();
