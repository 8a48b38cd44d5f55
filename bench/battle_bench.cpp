// The first main battle, headless, on the sample data and a fixed seed: one frame at the
// battle's peak (100 enemies, the six roles, their casts in flight and buffs on every
// enemy), and a whole battle from its install to its end. The process's peak memory is
// reported as a counter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/CharacterTP.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "data/CharacterManager.h"
#include "engine/core/Console.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/RandomHelper.h"
#include "platform/sdkstub/ZarnetSdkStandIn.h"
#include "startup/FrameworkController.h"
#include "startup/LoadingStart.h"

namespace {

constexpr double Frame = 1.0 / 30;
constexpr int FirstStage = 100001;
constexpr int PeakEnemies = 100;
constexpr int BuffsPerEnemy = 3;
constexpr int BenchBuff = 3001;
constexpr int EnemyRow = 1001;
constexpr double BattleLimitSeconds = 180;
constexpr double SettleSeconds = 15;

/// The game started once on the sample data, its start-up run to its end.
void StartGame() {
    static bool started = false;
    if (started) return;
    started = true;
    engine::Console::SetEcho(false);
    engine::Application::SetStreamingAssetsPath(HD_DATA_DIR);
    const auto home = std::filesystem::temp_directory_path() / "hd_battle_bench";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    engine::Application::SetPersistentDataPath(home.string());
    engine::JavaBridge::SetBackend(std::make_shared<sdkstub::ZarnetSdkStandIn>());
    RandomHelper::SetSeed(1);
    engine::Random::InitState(1);
    LoadingStart::BuildFirstScene();
    engine::Loop::RunUntil([] { return FrameworkController::Instance().IsLoadingEnd; }, 3000, Frame);
    // All six sample roles on the line-up.
    CharacterManager& roles = CharacterManager::Instance();
    for (int site = 0; site < CharacterManager::SiteCount; ++site) {
        roles.UnlockRole(1001 + site, false);
        roles.SetRoleInfoSite(site, 1001 + site);
    }
}

/// A fresh first battle, started and running.
void InstallBattle() {
    SGameManager& game = SGameManager::Instance();
    if (game.isInite) game.Uninstall();
    RandomHelper::SetSeed(1);
    engine::Random::InitState(1);
    game.Install(BattleLevelData::CreateMainBattleBattleLevelData(FirstStage), BattleTP::MainBattle);
    engine::Loop::RunUntil([&game] { return game.GameIsStart; }, 600, Frame);
}

long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_FirstBattlePeakFrame(benchmark::State& state) {
    StartGame();
    InstallBattle();
    ABBattleEnemyMgr* enemies = BattleEnemyManager::Instance().CurBattleEnemyMsg;
    if (!enemies) {
        state.SkipWithError("the battle has no enemy side");
        return;
    }
    // Enemies too strong to fall while measured, spread over the field, each with buffs.
    for (int i = 0; i < PeakEnemies; ++i) {
        const engine::Vector3 at{2.0f + 0.06f * static_cast<float>(i), -0.5f - 0.015f * static_cast<float>(i % 40), 0};
        if (CharacterActionControl* e = enemies->CreateEnemyOne(EnemyRow, CharacterTP::NorEnemy, at, 1, 1'000'000'000, 1, 1))
            for (int b = 0; b < BuffsPerEnemy; ++b) e->AddBuff(BenchBuff, 1, nullptr, 0);
    }
    // The house must stand: a fallen house ends the battle and the frames measured would be empty.
    if (HouseContr* house = BattleHouseManager::Instance().Contr()) house->SetIsInvincible(true);
    engine::Loop::StepFrames(30, Frame);  // casts and pools warm up
    const auto* list = BattleEnemyManager::Instance().EnemyList();
    const auto* players = BattlePlayerManager::Instance().PlayerList();
    const auto count = [](const auto* l) { return l ? static_cast<double>(l->size()) : 0.0; };
    const double enemiesBefore = count(list);
    for (auto _ : state) engine::Loop::Step(Frame);
    if (!SGameManager::Instance().GameIsStart) state.SkipWithError("the battle ended while it was measured");
    state.counters["enemies"] = enemiesBefore;
    state.counters["enemies_after"] = count(BattleEnemyManager::Instance().EnemyList());
    state.counters["roles"] = count(players);
    state.counters["behaviours"] = static_cast<double>(engine::World::Get().Behaviours().size());
    state.counters["peak_rss_kb"] = static_cast<double>(PeakMemoryKb());
    SGameManager::Instance().Uninstall();
}
BENCHMARK(BM_FirstBattlePeakFrame)->Unit(benchmark::kMicrosecond);

void BM_FirstBattleWhole(benchmark::State& state) {
    StartGame();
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
    }
    state.counters["battle_s"] = battleSeconds;
    state.counters["peak_rss_kb"] = static_cast<double>(PeakMemoryKb());
    if (SGameManager::Instance().isInite) SGameManager::Instance().Uninstall();
}
BENCHMARK(BM_FirstBattleWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
