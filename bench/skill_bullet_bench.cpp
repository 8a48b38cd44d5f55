// A bullet's element chain from start to end with warm pools: what every bullet of every
// cast costs, with no element objects allocated once the pools hold them.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

class PassOnAction;

/// An element that only passes on; the last of the chain ends the bullet.
struct PassOnData : BattleSkillElementBase {
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class PassOnAction : public BattleSkillActionBase<PassOnAction, PassOnData> {
protected:
    void RealizationElement() override {
        if (data->NextMsgIndex < 0)
            Bullet()->SkillActionEnd();
        else
            RealizationElementEnd();
    }
};

std::shared_ptr<BattleSkillActionInterface> PassOnData::GetAction() { return PassOnAction::GetAction(this); }

void BM_BulletChainStartToEnd(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::Reset();
    BattleElementRegistry::Regist<PassOnData>("PassOnData");
    const int length = static_cast<int>(state.range(0));
    nlohmann::json elements = nlohmann::json::array();
    for (int i = 0; i < length; ++i)
        elements.push_back({{"$type", "PassOnData"}, {"StarMsgIndex", i == 0 ? 0 : 100 + i}, {"NextMsgIndex", i + 1 < length ? 101 + i : -1}});
    auto master = BattleSkillData::FromJson({{"ConfigId", 1}, {"LauncherData", {{"SkillBullet", {{"SkillElements", elements}}}}}}, "bench");
    auto copy = BattleSkillData::CopyData(master, 1, 0);
    for (auto _ : state) {
        // A bullet of no launcher goes back to the pool under launcher id 0.
        BattleSkillBulletControl* bullet = BattleSkillManager::Instance().GetBullet(0);
        bullet->IniteData(nullptr, &copy->LauncherData.SkillBullet);
        bullet->gameObject()->SetActive(true);
        bullet->StartLauncher();
        benchmark::DoNotOptimize(bullet->isDestroy);
    }
    state.counters["elements"] = length;
    engine::Reset();
}
BENCHMARK(BM_BulletChainStartToEnd)->Arg(1)->Arg(10)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
