/*
 * Runs the reflection entry point against the sample spawn table and inspects the shared pool. The
 * tests cover what exists before and after the first spawn, a failure midway, and the state of the
 * pool switch while deferred instances wake. The fixture installs the load manager and then the
 * spawn manager, which each test relies on.
 */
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
    // Shared by all instances and kept between runs, so a test clears it before it counts.
    static inline std::vector<bool> seen;
    void Awake() override { seen.push_back(RsLoadManager::Instance().UseSpawnPool); }
};

class SpawnPoolReflectionTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests look for logged lines, so logging has to be on before anything runs.
        Log::SetEnable(true);
        // The install is a coroutine: it is started here, and the loop is then driven until it
        // reports its end or the limit of 10 is reached. `SpawnManager` is installed only after
        // that.
        GameDriver::Instance()->StartRoutine(RsLoadManager::Instance().Install());
        engine::Loop::RunUntil([] { return RsLoadManager::Instance().IsInstallEnd; }, 10);
        SpawnManager::Instance().Install();
    }
    engine::SpawnPool* Pool() { return SpawnManager::Instance().Pool(); }
};

// The table's pools are there at once; each makes its preload when first spawned.
TEST_F(SpawnPoolReflectionTest, FillsThePagesFromTheSampleTableInIdOrder) {
    FrameworkSys::SpawnPoolReflection::SpawnReflection(Pool());
    EXPECT_TRUE(Logged("成功反射调用执行 SpawnPoolReflection -> SpawnReflection"));
    EXPECT_TRUE(RsLoadManager::Instance().UseSpawnPool);
    // The deferral ends with the call, yet the pools created under it still hold back their
    // preloads, as the counts below show.
    EXPECT_FALSE(Pool()->deferPreloads);
    // Describes each pool as "page:prefab:preload:total". With `spawnFirst` it spawns one object
    // from each pool before reading its total, which triggers the deferred preload.
    auto pages = [this](bool spawnFirst) {
        std::vector<std::string> made;
        for (auto& page : Pool()->pages)
            for (auto& p : page.pools) {
                if (spawnFirst) {
                    EXPECT_TRUE(SpawnManager::Instance().SpwanObject(p->prefabName())) << p->prefabName();
                }
                made.push_back(page.tag + ":" + p->prefabName() + ":" + std::to_string(p->preloadAmount) + ":" +
                               std::to_string(p->totalCount()));
            }
        // Pools are grouped by page here but follow row order in the expected lists, so both sides
        // are sorted before they are compared.
        std::sort(made.begin(), made.end());
        return made;
    };
    std::vector<std::string> before, after;
    for (auto& [id, row] : Configs::SpawnConfigDict()) {
        (void)id;
        // Pools are known by the name derived from the resource path, so the expected text uses
        // the same conversion.
        const std::string made = row->SpawnType + ":" + RsLoadManager::CheckAlternaltiveName(row->resPath) + ":" +
                                 std::to_string(row->PreloadAmount) + ":";
        before.push_back(made + "0");
        // The spawned object comes out of the preload: a row with 8 ends at 8 instances, while a
        // row with 0 still makes the one asked for.
        after.push_back(made + std::to_string(std::max(1, row->PreloadAmount)));
    }
    // An empty table would make the comparisons below pass without checking anything.
    ASSERT_FALSE(before.empty());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    // This has to come before the spawning call, which changes the totals for good.
    EXPECT_EQ(pages(false), before);
    EXPECT_EQ(pages(true), after);
    // The reflection passes -1 as the cap, which leaves the pools unlimited.
    for (auto& p : Pool()->prefabPools) EXPECT_FALSE(p->limitInstances);
}

TEST_F(SpawnPoolReflectionTest, FailureIsLoggedAndThePoolsComeBackOn) {
    // The last row's template is held by another page already: the loop stops there.
    SpawnManager::Instance().CreatePool(Configs::SpawnConfigList().back()->resPath, "Elsewhere", 0);
    FrameworkSys::SpawnPoolReflection::SpawnReflection(Pool());
    // Only the start of the message is matched, up to where the page name follows.
    EXPECT_TRUE(Logged("SpawnConfig Relection Error 对象池存在重复对象：当前页签 "));
    // The switch is back on although the loop threw, because the guard's destructor restores it.
    EXPECT_TRUE(RsLoadManager::Instance().UseSpawnPool);
}

// The instances made at the first spawn are made as the start once made them.
TEST_F(SpawnPoolReflectionTest, PreloadsSeeThePoolsSwitchedOff) {
    // The name registered here must equal the component type in the JSON below, or the template
    // could not produce a `Probe`.
    engine::ComponentRegistry::Register<Probe>("SpawnPoolReflectionTest.Probe");
    const std::string last = Configs::SpawnConfigList().back()->resPath;
    const std::string name = RsLoadManager::CheckAlternaltiveName(last);
    // Puts a template with a `Probe` at the last row's path, so every instance made from that row
    // records the switch as it wakes.
    engine::AssetTestHooks::Add(last, engine::Template::FromJson(
        name, R"({"name": ")" + name + R"(", "components": [{"type": "SpawnPoolReflectionTest.Probe"}]})"));
    Probe::seen.clear();
    FrameworkSys::SpawnPoolReflection::SpawnReflection(Pool());
    // No instance has woken yet: the reflection created the pool but made nothing from it.
    EXPECT_TRUE(Probe::seen.empty());
    ASSERT_TRUE(SpawnManager::Instance().SpwanObject(name));
    // One spawn wakes the whole preload, or a single instance when the row asks for 0.
    EXPECT_EQ(Probe::seen.size(), static_cast<std::size_t>(std::max(1, Configs::SpawnConfigList().back()->PreloadAmount)));
    // The reflection has returned and its own guard is gone, so the deferred preload itself must
    // run with pooling off.
    for (bool on : Probe::seen) EXPECT_FALSE(on);
    // The deferred preload must also leave the switch on again for later loads.
    EXPECT_TRUE(RsLoadManager::Instance().UseSpawnPool);
}

}  // namespace
