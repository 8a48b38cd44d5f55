#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/LocalDataBase.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/persistence/RecordWriter.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"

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
// Each has a file of its own, as the game's records do.
struct BenchLocalData : NuvoFramework::Persistent::LocalDataRecord<BenchLocalData> {
    using Self = BenchLocalData;
    NuvoFramework::OrderedMap<int, long long> item;
    NuvoFramework::OrderedMap<int, BenchRole> roles;
    std::string lastVersion = "1.0.3";
    double createTime = 1700000000.5;
    HD_JSON_FIELDS(HD_JSON_FIELD(item), HD_JSON_FIELD(roles), HD_JSON_FIELD(lastVersion), HD_JSON_FIELD(createTime))

    std::string name;
    const std::string& RecordName() const override { return name; }
};

constexpr int kRecords = 48;

struct Folder {
    Folder() {
        engine::Console::SetEcho(false);
        engine::Reset();
        path = std::filesystem::temp_directory_path() / "hd_bench_save";
        std::filesystem::create_directories(path);
        engine::Application::SetPersistentDataPath(path.string());
    }
    ~Folder() {
        LocalDataHandle::WaitForWrites();
        RecordWriter::WaitSettled();
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path;
};

std::vector<std::unique_ptr<BenchLocalData>> BusyRecords(int count) {
    std::vector<std::unique_ptr<BenchLocalData>> records;
    for (int r = 0; r < count; ++r) {
        auto record = std::make_unique<BenchLocalData>();
        record->name = "BenchLocalData" + std::to_string(r);
        for (int i = 0; i < 300; ++i) record->item.Set(1000 + i, 1000000LL * i + r);
        for (int i = 0; i < 40; ++i) record->roles.Set(9001 + i, BenchRole{9001 + i, i, i % 5});
        records.push_back(std::move(record));
    }
    return records;
}

// A changed value each pass: a record its file already holds is not written.
void MarkAll(std::vector<std::unique_ptr<BenchLocalData>>& records) {
    for (auto& record : records) {
        record->createTime += 1;
        record->SaveFlag();
    }
}

// The main thread's share of a pass over 48 changed records: their texts handed over.
// The writes are awaited outside the timing. `main_allocs_per_record` counts what the
// main thread allocated meanwhile, `busiest_pass_main_allocs` the most of one pass.
void BM_SavePassMainThread(benchmark::State& state) {
    Folder folder;
    auto records = BusyRecords(kRecords);
    double total = 0;
    long long allocations = 0, busiest = 0;
    for (auto _ : state) {
        LocalDataHandle::WaitForWrites();
        RecordWriter::WaitSettled();
        MarkAll(records);
        const long long allocationsBefore = bench::ThreadAllocations();
        const auto start = std::chrono::steady_clock::now();
        {
            const RecordWriter::Pass pass;
            for (auto& record : records) record->SaveQueued();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long long made = bench::ThreadAllocations() - allocationsBefore;
        state.SetIterationTime(seconds);
        total += seconds;
        allocations += made;
        busiest = std::max(busiest, made);
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["us_per_record"] = total * 1e6 / (passes * kRecords);
    state.counters["main_allocs_per_record"] = static_cast<double>(allocations) / (passes * kRecords);
    state.counters["busiest_pass_main_allocs"] = static_cast<double>(busiest);
}
BENCHMARK(BM_SavePassMainThread)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same pass from handing over to the last file on disk, safe from a crash (the
// journal holds it until the files are synced). Those syncs run on the pool afterwards,
// off the pass's way, and are awaited outside the timing: `settled_ms` is the pass's
// start to their end.
void BM_SavePassWall(benchmark::State& state) {
    Folder folder;
    auto records = BusyRecords(kRecords);
    double settled = 0;
    for (auto _ : state) {
        MarkAll(records);
        const auto start = std::chrono::steady_clock::now();
        {
            const RecordWriter::Pass pass;
            for (auto& record : records) record->SaveQueued();
        }
        LocalDataHandle::WaitForWrites();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        RecordWriter::WaitSettled();
        settled += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["settled_ms"] = settled * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SavePassWall)->Unit(benchmark::kMillisecond)->UseManualTime();

// One record's file written, synced and renamed, its folder synced: the yardstick.
void BM_OneRecordWriteAndSync(benchmark::State& state) {
    Folder folder;
    auto records = BusyRecords(1);
    const std::string text = *LocalAndCloudMgr::Instance().Encrypt(records.front()->ToJson());
    const engine::Bytes bytes(text.begin(), text.end());
    const std::string path = LocalDataHandle::RecordFullPath(records.front()->RecordName());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string error;
    for (auto _ : state)
        if (!engine::File::ReplaceAtomically(path, path + ".origin", bytes, error)) state.SkipWithError(error.c_str());
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024;
}
BENCHMARK(BM_OneRecordWriteAndSync)->Unit(benchmark::kMillisecond)->UseRealTime();

// An immediate save of one changed record through the writers, until it is safe on disk.
void BM_OneRecordSaveImmit(benchmark::State& state) {
    Folder folder;
    auto records = BusyRecords(1);
    for (auto _ : state) {
        MarkAll(records);
        const auto start = std::chrono::steady_clock::now();
        records.front()->SaveImmit();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        RecordWriter::WaitSettled();
    }
}
BENCHMARK(BM_OneRecordSaveImmit)->Unit(benchmark::kMillisecond)->UseManualTime();

// A pass when nothing changed: one flag test per record.
void BM_SavePassOfCleanRecords(benchmark::State& state) {
    std::vector<BenchLocalData> records(kRecords);
    for (auto _ : state)
        for (auto& record : records) record.SaveQueued();
}
BENCHMARK(BM_SavePassOfCleanRecords);

}  // namespace

BENCHMARK_MAIN();
