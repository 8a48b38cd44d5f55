#include "config/SpawnPoolReflection.h"

#include <algorithm>

#include "config/Configs.h"
#include "config/SpawnConfig.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "resources/SpawnManager.h"

namespace {

/// Notes the pool switch whenever an instance wakes.
struct Probe : engine::Behaviour {
    static inline std::vector<bool> seen;
    void Awake() override { seen.push_back(RsLoadManager::Instance().UseSpawnPool); }
};

class SpawnPoolReflectionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetEnable(true);
        GameDriver::Instance()->StartRoutine(RsLoadManager::Instance().Install());
        engine::Loop::RunUntil([] { return RsLoadManager::Instance().IsInstallEnd; }, 10);
        SpawnManager::Instance().Install();
    }
    engine::SpawnPool* Pool() { return SpawnManager::Instance().Pool(); }
};

TEST_F(SpawnPoolReflectionTest, FillsThePagesFromTheSampleTableInIdOrder) {
    FrameworkSys::SpawnPoolReflection::SpawnReflection(Pool());
    EXPECT_TRUE(Logged("成功反射调用执行 SpawnPoolReflection -> SpawnReflection"));
    EXPECT_TRUE(RsLoadManager::Instance().UseSpawnPool);
    std::vector<std::string> made;
    for (auto& page : Pool()->pages)
        for (auto& p : page.pools) made.push_back(page.tag + ":" + p->prefabName() + ":" + std::to_string(p->totalCount()));
    std::vector<std::string> expected;
    for (auto& [id, row] : Configs::SpawnConfigDict()) {
        (void)id;
        expected.push_back(row->SpawnType + ":" + RsLoadManager::CheckAlternaltiveName(row->resPath) + ":" +
                           std::to_string(row->PreloadAmount));
    }
    ASSERT_FALSE(expected.empty());
    std::sort(made.begin(), made.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(made, expected);
    for (auto& p : Pool()->prefabPools) EXPECT_FALSE(p->limitInstances);
}

TEST_F(SpawnPoolReflectionTest, FailureIsLoggedAndThePoolsComeBackOn) {
    // The last row's template is held by another page already: the loop stops there.
    SpawnManager::Instance().CreatePool(Configs::SpawnConfigList().back()->resPath, "Elsewhere", 0);
    FrameworkSys::SpawnPoolReflection::SpawnReflection(Pool());
    EXPECT_TRUE(Logged("SpawnConfig Relection Error 对象池存在重复对象：当前页签 "));
    EXPECT_TRUE(RsLoadManager::Instance().UseSpawnPool);
}

TEST_F(SpawnPoolReflectionTest, PreloadsSeeThePoolsSwitchedOff) {
    engine::ComponentRegistry::Register<Probe>("SpawnPoolReflectionTest.Probe");
    const std::string last = Configs::SpawnConfigList().back()->resPath;
    const std::string name = RsLoadManager::CheckAlternaltiveName(last);
    engine::AssetTestHooks::Add(last, engine::Template::FromJson(
        name, R"({"name": ")" + name + R"(", "components": [{"type": "SpawnPoolReflectionTest.Probe"}]})"));
    Probe::seen.clear();
    FrameworkSys::SpawnPoolReflection::SpawnReflection(Pool());
    ASSERT_FALSE(Probe::seen.empty());
    for (bool on : Probe::seen) EXPECT_FALSE(on);
    EXPECT_TRUE(RsLoadManager::Instance().UseSpawnPool);
}

}  // namespace
