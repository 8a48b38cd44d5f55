// The first main battle, headless, on the sample data and a fixed seed: one frame at the
// battle's peak (100 enemies more than its waves send, the six roles, their casts in
// flight and buffs on every enemy), three minutes of play at that peak, and a whole
// battle from its install to its end. Every heap allocation of the program is counted,
// so a counter shows what one frame allocates; the process's peak memory is one too.
// Under `valgrind --tool=callgrind --collect-atstart=no` only the timed peak frames are
// collected; with HD_BENCH_ALLOC_TRACE=<n> the first n allocations of the measured
// frames are traced to their callers, the commonest 25 stacks shown (HD_BENCH_ALLOC_STACKS=<k>
// shows k).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <link.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define HD_CALLGRIND 1
#endif

#include "CountedAllocations.h"
#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/PlayerContr.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/CharacterTP.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/modes/main/MainGameMgr.h"
#include "config/SoldierConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/DataManager.h"
#include "data/account/GuideManager.h"
#include "engine/core/Console.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ThreadPool.h"
#include "engine/platform/WebRequest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/RandomHelper.h"
#include "platform/sdkstub/ZarnetSdkStandIn.h"
#include "startup/FrameworkController.h"
#include "startup/LoadingStart.h"

namespace {

const void* ProgramBase() {
    static const void* base = [] {
        Dl_info info{};
        dladdr(reinterpret_cast<const void*>(&ProgramBase), &info);
        return info.dli_fbase;
    }();
    return base;
}
/// Where the program was loaded against the addresses its file gives (0 unless PIE).
std::uintptr_t ProgramBias() {
    static const std::uintptr_t bias = [] {
        std::uintptr_t first = 0;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* out) {
                *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;
                return 1;  // the program comes first
            },
            &first);
        return first;
    }();
    return bias;
}

/// With HD_BENCH_ALLOC_TRACE=<n>, the first n allocations of the measured frames keep
/// their call stacks, and the commonest are printed after each benchmark.
struct AllocTrace {
    static constexpr int Depth = 16;  // the counter's and the trace's own frames, then the callers'
    using Stack = std::array<void*, Depth>;
    std::vector<Stack> stacks;
    std::atomic<std::size_t> used{0};
    std::atomic<bool> on{false};

    /// The allocation hook: records into the trace.
    static void RecordTraced();
    void Record() {
        thread_local bool inside = false;
        if (!on.load(std::memory_order_relaxed) || inside) return;
        const std::size_t i = used.fetch_add(1, std::memory_order_relaxed);
        if (i >= stacks.size()) return;
        inside = true;  // the unwinder may allocate on its first use
        stacks[i].fill(nullptr);
        backtrace(stacks[i].data(), Depth);
        inside = false;
    }
    void Start() {
        static const char* wanted = std::getenv("HD_BENCH_ALLOC_TRACE");
        if (!wanted) return;
        if (stacks.empty()) stacks.resize(std::strtoul(wanted, nullptr, 10));
        if (stacks.empty()) return;
        backtrace(stacks.data()->data(), 1);  // loads the unwinder before the frames
        used = 0;
        bench::SetAllocationHook(&AllocTrace::RecordTraced);
        on = true;
    }
    /// The commonest stacks, symbolised by addr2line, leaving out the allocator's frames.
    void Report(const char* what) {
        if (!on.exchange(false)) return;
        const std::size_t n = std::min(used.load(), stacks.size());
        std::map<Stack, int> counts;
        for (std::size_t i = 0; i < n; ++i) ++counts[stacks[i]];
        std::vector<std::pair<int, Stack>> ranked;
        for (const auto& [stack, count] : counts) ranked.emplace_back(count, stack);
        std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::printf("-- %s: %zu allocations traced, %zu stacks\n", what, n, ranked.size());
        static const char* shown = std::getenv("HD_BENCH_ALLOC_STACKS");
        ranked.resize(std::min<std::size_t>(ranked.size(), shown ? std::strtoul(shown, nullptr, 10) : 25));
        // One run of addr2line for every frame shown: it reads the program's debug data once.
        std::map<void*, std::string> lines;
        std::string command = "addr2line -afiCp -e /proc/" + std::to_string(getpid()) + "/exe";
        for (const auto& [count, stack] : ranked)
            for (void* frame : stack) {
                Dl_info info{};
                if (frame && dladdr(frame, &info) && info.dli_fbase == ProgramBase()) lines[frame];
            }
        for (const auto& [frame, text] : lines) {
            char address[24];
            std::snprintf(address, sizeof address, " %#zx",
                          static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(frame) - ProgramBias() - 1));
            command += address;
        }
        if (FILE* out = popen(command.c_str(), "r")) {
            auto at = lines.end();
            char* line = nullptr;
            std::size_t room = 0;
            // Per address, in the order given: "0x...: function at file:line", then a line
            // for each caller it was inlined into.
            while (getline(&line, &room, out) > 0) {
                std::string text = line;
                if (text.starts_with("0x")) {
                    at = at == lines.end() ? lines.begin() : std::next(at);
                    if (at == lines.end()) break;
                    text.erase(0, text.find(": ") + 2);
                } else {
                    text.insert(0, "    ");
                }
                if (at != lines.end()) at->second += text;
            }
            std::free(line);
            pclose(out);
        }
        const auto inAllocator = [&](void* frame) {
            const auto found = lines.find(frame);
            return found != lines.end() && (found->second.starts_with("operator new") ||
                                            found->second.find("(inlined by) operator new") != std::string::npos);
        };
        for (const auto& [count, stack] : ranked) {
            std::printf("%d x\n", count);
            // The frames up to operator new are the counter's and the trace's own.
            auto from = stack.begin();
            for (auto at = stack.begin(); at != stack.end(); ++at)
                if (inAllocator(*at)) from = std::next(at);
            for (auto at = from; at != stack.end(); ++at)
                if (auto found = lines.find(*at); found != lines.end()) std::printf("    %s", found->second.c_str());
        }
    }
};
AllocTrace g_trace;
void AllocTrace::RecordTraced() { g_trace.Record(); }

constexpr double Frame = 1.0 / 30;
constexpr int FirstStage = 100001;
constexpr int PeakEnemies = 100;
constexpr int BuffsPerEnemy = 3;
constexpr int BenchBuff = 3001;
constexpr int EnemyRow = 1001;
constexpr double BattleLimitSeconds = 180;
constexpr double PeakPlaySeconds = 180;
constexpr double SettleSeconds = 15;
constexpr double BackgroundWaitSeconds = 5;

/// Frames until `done`, each after the thread pool's and the web requests' work in
/// flight: on a busy machine the start-up's loads would otherwise still be pending when
/// the frames run out.
bool RunSettled(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine::ThreadPool::WaitIdleFor(BackgroundWaitSeconds);
        engine::WebRequest::WaitIdleFor(BackgroundWaitSeconds);
        engine::Loop::Step(Frame);
    }
    return done();
}

/// The game started once on the sample data, its start-up run to its end.
bool StartGame() {
    static bool started = false, loaded = false;
    if (started) return loaded;
    started = true;
    engine::Console::SetEcho(false);
    engine::Application::SetStreamingAssetsPath(HD_DATA_DIR);
    // A folder of this run's own, so that two benches at once keep their records apart.
    static const auto home = std::filesystem::temp_directory_path() / ("hd_battle_bench." + std::to_string(getpid()));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
    engine::Application::SetPersistentDataPath(home.string());
    engine::JavaBridge::SetBackend(std::make_shared<sdkstub::ZarnetSdkStandIn>());
    RandomHelper::SetSeed(1);
    engine::Random::InitState(1);
    LoadingStart::BuildFirstScene();
    loaded = RunSettled([] { return FrameworkController::Instance().IsLoadingEnd; }, 3000);
    // All six sample roles on the line-up.
    CharacterManager& roles = CharacterManager::Instance();
    for (int site = 0; site < CharacterManager::SiteCount; ++site) {
        roles.UnlockRole(1001 + site, false);
        roles.SetRoleInfoSite(site, 1001 + site);
    }
    // The first battle's guide and each new enemy kind's pop-up pause it until tapped
    // through: measured is a battle that plays.
    GuideManager::Instance().SaveGuide(MainGameMgr::FirstBattleSaveGuide);
    for (const SoldierConfig* kind : SoldierConfig::ConfigList())
        if (kind) roles.UnlockEnemy(kind->SoldierType);
    return loaded;
}

/// A fresh first battle, started and running.
void InstallBattle() {
    SGameManager& game = SGameManager::Instance();
    if (game.isInite) game.Uninstall();
    RandomHelper::SetSeed(1);
    engine::Random::InitState(1);
    game.Install(BattleLevelData::CreateMainBattleBattleLevelData(FirstStage), BattleTP::MainBattle);
    RunSettled([&game] { return game.GameIsStart; }, 600);
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// Starts or stops callgrind's collection; nothing outside callgrind.
void ToggleProfile() {
#ifdef HD_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

double Count(const auto* list) { return list ? static_cast<double>(list->size()) : 0.0; }

/// A digest of every character's place and health: two builds that play the same battle
/// show the same figure, so a change that was to keep the battle as it was can be checked.
double BattleDigest() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    auto add = [&](const auto* list) {
        if (!list) return;
        for (const auto& ref : *list) {
            const auto* c = ref.get();
            if (!c) continue;
            const engine::Vector3 p = c->transform()->position();
            for (float f : {p.x, p.y, p.z}) mix(std::bit_cast<std::uint32_t>(f));
            mix(static_cast<std::uint64_t>(c->HP()));
        }
    };
    add(BattleEnemyManager::Instance().EnemyList());
    add(BattlePlayerManager::Instance().PlayerList());
    return static_cast<double>(h % 1'000'000'007ull);
}
double Enemies() { return Count(BattleEnemyManager::Instance().EnemyList()); }

/// The first battle at its peak, playing: false, with the reason given to `state`,
/// when it is not.
bool BuildPeak(benchmark::State& state) {
    if (!StartGame()) {
        state.SkipWithError("the start-up did not end");
        return false;
    }
    InstallBattle();
    ABBattleEnemyMgr* enemies = BattleEnemyManager::Instance().CurBattleEnemyMsg;
    if (!SGameManager::Instance().GameIsStart || !enemies) {
        state.SkipWithError("the battle did not start");
        return false;
    }
    // Enemies too strong to fall while measured, spread over the field, each with buffs.
    for (int i = 0; i < PeakEnemies; ++i) {
        const engine::Vector3 at{2.0f + 0.06f * static_cast<float>(i), -0.5f - 0.015f * static_cast<float>(i % 40), 0};
        if (CharacterActionControl* e = enemies->CreateEnemyOne(EnemyRow, CharacterTP::NorEnemy, at, 1, 1'000'000'000, 1, 1))
            for (int b = 0; b < BuffsPerEnemy; ++b) e->AddBuff(BenchBuff, 1, nullptr, 0);
    }
    // The house must stand: a fallen house ends the battle and the frames measured would be empty.
    if (HouseContr* house = BattleHouseManager::Instance().Contr()) house->SetIsInvincible(true);
    engine::Loop::StepFrames(90, Frame);  // casts and pools warm up
    if (engine::Time::timeScale() <= 0) {
        state.SkipWithError("the battle is paused");
        return false;
    }
    if (Enemies() < PeakEnemies) {
        state.SkipWithError("the peak's enemies are not on the field");
        return false;
    }
    return true;
}

/// Counters of the peak battle as measured; `frames` were timed, with `allocations` made.
void ReportPeak(benchmark::State& state, double enemiesBefore, long long allocations, double frames) {
    if (!SGameManager::Instance().GameIsStart) state.SkipWithError("the battle ended while it was measured");
    state.counters["enemies"] = enemiesBefore;
    state.counters["enemies_after"] = Enemies();
    state.counters["roles"] = Count(BattlePlayerManager::Instance().PlayerList());
    state.counters["behaviours"] = static_cast<double>(engine::World::Get().Behaviours().size());
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["peak_rss_kb"] = static_cast<double>(PeakMemoryKb());
    SGameManager::Instance().Uninstall();
}

void BM_FirstBattlePeakFrame(benchmark::State& state) {
    if (!BuildPeak(state)) return;
    const double enemiesBefore = Enemies();
    const long long allocationsBefore = bench::Allocations();
    ToggleProfile();
    g_trace.Start();
    for (auto _ : state) engine::Loop::Step(Frame);
    g_trace.Report("peak frame");
    ToggleProfile();
    ReportPeak(state, enemiesBefore, bench::Allocations() - allocationsBefore, static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FirstBattlePeakFrame)->Unit(benchmark::kMicrosecond);

// Three minutes of the peak battle: the casts' and numbers' pools fill and empty many
// times over.
void BM_FirstBattleThreeMinutesAtPeak(benchmark::State& state) {
    const int frames = static_cast<int>(PeakPlaySeconds / Frame);
    for (auto _ : state) {
        state.PauseTiming();
        const bool built = BuildPeak(state);
        state.ResumeTiming();
        if (!built) return;
        const double enemiesBefore = Enemies();
        const long long allocationsBefore = bench::Allocations();
        // The last minute shows what a battle settled into allocates, once the pools
        // have grown to what its casts and numbers need; the trace covers it alone.
        const int lastMinuteFrom = frames - static_cast<int>(60 / Frame);
        // The frames that allocate there are the periodic save's: its main-thread share
        // per frame, against the records it saves, is what the save costs the frame.
        long long lastMinuteBefore = 0, framesAllocating = 0, busiestOnMain = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == lastMinuteFrom) {
                lastMinuteBefore = bench::Allocations();
                g_trace.Start();
            }
            const long long before = bench::Allocations(), beforeOnMain = bench::ThreadAllocations();
            engine::Loop::Step(Frame);
            if (frame < lastMinuteFrom) continue;
            if (bench::Allocations() != before) ++framesAllocating;
            busiestOnMain = std::max(busiestOnMain, bench::ThreadAllocations() - beforeOnMain);
        }
        const long long allocations = bench::Allocations() - allocationsBefore;
        const long long lastMinute = bench::Allocations() - lastMinuteBefore;
        state.PauseTiming();
        state.counters["digest"] = BattleDigest();
        state.counters["last_minute_allocs_per_frame"] = static_cast<double>(lastMinute) / (frames - lastMinuteFrom);
        state.counters["last_minute_frames_allocating"] = static_cast<double>(framesAllocating);
        state.counters["busiest_frame_main_allocs"] = static_cast<double>(busiestOnMain);
        state.counters["records"] = static_cast<double>(DataManager::LocalDataManagerCount);
        g_trace.Report("three minutes");
        ReportPeak(state, enemiesBefore, allocations, frames);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstBattleThreeMinutesAtPeak)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FirstBattleWhole(benchmark::State& state) {
    if (!StartGame()) {
        state.SkipWithError("the start-up did not end");
        return;
    }
    double battleSeconds = 0;
    for (auto _ : state) {
        bool ended = false;
        const auto onEnd = MsgManager::MsgDelegate::Make([&ended](MsgArgs*) { ended = true; });
        MsgManager::Instance().Register(BattleMsg::EndGame, onEnd);
        InstallBattle();
        const double start = engine::Time::time();
        engine::Loop::RunUntil([&ended] { return ended; }, static_cast<int>(BattleLimitSeconds / Frame), Frame);
        battleSeconds = engine::Time::time() - start;
        MsgManager::Instance().UnRegister(BattleMsg::EndGame, onEnd);
        // The end of a battle plays out over a few seconds (result screen, leaving the
        // scene); cut short, it would land in the next battle and end that one.
        state.PauseTiming();
        engine::Loop::StepFrames(static_cast<int>(SettleSeconds / Frame), Frame);
        state.ResumeTiming();
        if (!ended) state.SkipWithError("the battle did not end");
    }
    state.counters["battle_s"] = battleSeconds;
    state.counters["peak_rss_kb"] = static_cast<double>(PeakMemoryKb());
    if (SGameManager::Instance().isInite) SGameManager::Instance().Uninstall();
}
BENCHMARK(BM_FirstBattleWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
