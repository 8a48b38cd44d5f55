/*
 * Checks the life of pools in SpawnManager: where the component comes from, how pages merge or
 * refuse templates, and what the different ways of removal leave behind. The fixture installs the
 * resource manager, stages three templates and installs the pools, so a test starts with a working
 * component. Tests that need another start destroy that component and uninstall first.
 */
#include "resources/SpawnManager.h"
#include "resources/script/ExtendSpawnPool.h"

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GC.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"
#include "framework/GameDriver.h"
#include "framework/GameException.h"
#include "resources/RsLoadManager.h"

namespace {

using engine::AssetTestHooks;
using engine::SpawnPool;
using engine::Template;

class SpawnManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameDriver::Instance()->StartRoutine(RsLoadManager::Instance().Install());
        // Pools load their templates through the resource manager, so its install has to end
        // before a pool is made.
        engine::Loop::RunUntil([] { return RsLoadManager::Instance().IsInstallEnd; }, 10);
        // Two of the paths share the short name "Zombie", which the duplicate name check needs.
        for (const char* path : {"Battle/Zombie", "Battle/Runner", "Other/Zombie"}) Stage(path);
        pools.Install();
    }
    void Stage(const std::string& path) {
        std::string name = RsLoadManager::CheckAlternaltiveName(path);
        AssetTestHooks::Add(path, Template::FromJson(name, R"({"name": ")" + name + R"("})"));
    }
    // Gives the message of whatever standard exception the call throws, or an empty string if it
    // throws none, so one comparison covers both cases.
    std::string ErrorOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    // The pointer leads into the component's page list, so it must be fetched again after pages
    // are added or removed.
    const engine::PoolPage* Page(const std::string& tag) {
        for (auto& p : pools.Pool()->pages)
            if (p.tag == tag) return &p;
        return nullptr;
    }
    SpawnManager& pools = SpawnManager::Instance();
};

TEST_F(SpawnManagerTest, InstallMakesAPersistentPoolWhenTheSceneHasNone) {
    SpawnPool* pool = pools.Pool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->scene(), engine::World::Get().dontDestroyScene());
}

TEST_F(SpawnManagerTest, InstallTakesTheScenePool) {
    // The fixture's component has to be gone at once, or the search in Install could find it again
    // instead of the new one.
    engine::DestroyNow(pools.Pool()->gameObject());
    pools.Uninstall();
    // A plain SpawnPool is enough, as the search accepts any pool class.
    SpawnPool* scenePool = engine::SceneObject::Create("PoolConfig")->AddComponent<SpawnPool>();
    pools.Install();
    EXPECT_EQ(pools.Pool(), scenePool);
}

TEST_F(SpawnManagerTest, InstallFailsWhenNoPoolComponentCanBeMade) {
    engine::DestroyNow(pools.Pool()->gameObject());
    pools.Uninstall();
    // Replaces the registered class by a factory that makes nothing, which leaves Install without
    // a component.
    engine::ComponentRegistry::Register(SpawnManager::PoolComponentName,
                                        [](engine::SceneObject&) -> engine::Component* { return nullptr; });
    std::string error = ErrorOf([&] { pools.Install(); });
    // Puts the real class back before the check. ErrorOf has caught the exception, so this line is
    // reached.
    engine::ComponentRegistry::Register<ExtendSpawnPool>(SpawnManager::PoolComponentName);
    EXPECT_EQ(error, SpawnManager::NoPoolError);
}

TEST_F(SpawnManagerTest, SamePageTwiceAddsPreloadsAndKeepsTheFirstCap) {
    pools.CreatePool("Battle/Zombie", "A", 2, 10);
    // The second call brings the preload to 2 + 3 = 5 and makes the missing instances at once; its
    // cap of 4 is ignored in favour of 10.
    pools.CreatePool("Battle/Zombie", "A", 3, 4);
    const auto& made = Page("A")->pools;
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->preloadAmount, 5);
    EXPECT_EQ(made[0]->totalCount(), 5);
    EXPECT_EQ(made[0]->limitAmount, 10);
}

// A page made at start-up adds to its deferred preload; the first spawn makes the sum.
TEST_F(SpawnManagerTest, SamePageTwiceKeepsADeferredPreloadDeferred) {
    pools.Pool()->deferPreloads = true;
    pools.CreatePool("Battle/Zombie", "A", 2);
    pools.Pool()->deferPreloads = false;
    // Deferring is off by now, but the pool's first preload is still pending, so this call only
    // raises the amount to 5. Nothing exists until the spawn, which makes all five and hands out
    // one.
    pools.CreatePool("Battle/Zombie", "A", 3);
    const auto& made = Page("A")->pools;
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->totalCount(), 0);
    ASSERT_TRUE(pools.SpwanObject("Zombie"));
    EXPECT_EQ(made[0]->totalCount(), 5);
    EXPECT_EQ(made[0]->spawnedCount(), 1);
}

TEST_F(SpawnManagerTest, CreatePoolErrors) {
    pools.CreatePool("Battle/Zombie", "A", 1);
    EXPECT_EQ(ErrorOf([&] { pools.CreatePool("Battle/Zombie", "B", 1); }), "对象池存在重复对象：当前页签 B  其它页签A");
    // A different template with the same short name: no page holds it, so the refusal comes from
    // the component, with its own message.
    EXPECT_EQ(ErrorOf([&] { pools.CreatePool("Other/Zombie", "C", 1); }),
              "对象池中已存在同名文件: Zombie 。请检查配置表和对象池是否存在同名对象");
    EXPECT_EQ(ErrorOf([&] { pools.CreatePool("Battle/Missing", "D", 1); }), "检查待池化对象是否存在: Battle/Missing ");
    // The page was made before the load failed, so it exists but is empty.
    ASSERT_NE(Page("D"), nullptr);
    EXPECT_TRUE(Page("D")->pools.empty());
}

TEST_F(SpawnManagerTest, RemovePoolOfAnUnknownPageStillReleasesMemory) {
    // The counters are compared with their values from before, since the installs may already have
    // raised them.
    int unloads = engine::Resources::UnloadUnusedAssetsCount();
    int collects = engine::GC::CollectCount();
    pools.RemovePool("Nope");
    EXPECT_EQ(engine::Resources::UnloadUnusedAssetsCount(), unloads + 1);
    EXPECT_EQ(engine::GC::CollectCount(), collects + 1);
}

TEST_F(SpawnManagerTest, RemovePoolByPageDestroysItsInstances) {
    pools.CreatePool("Battle/Zombie", "A", 1);
    // The Ref turns empty when the instance is destroyed, which happens by the next frame.
    engine::Ref<engine::SceneObject> spawned(pools.SpwanObject("Zombie"));
    pools.RemovePool("A");
    engine::Loop::Step(0.1);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(Page("A"), nullptr);
    EXPECT_FALSE(pools.IsSpawned("Zombie"));
}

TEST_F(SpawnManagerTest, RemovePoolByInstanceLeavesNoEntryInItsPage) {
    pools.CreatePool("Battle/Zombie", "A", 1);
    pools.CreatePool("Battle/Runner", "A", 1);
    engine::SceneObject* zombie = pools.SpwanObject("Zombie");
    pools.RemovePool(zombie);
    // Runner shares the page and must survive: only the pool that made the given instance goes,
    // not the page.
    ASSERT_EQ(Page("A")->pools.size(), 1u);
    EXPECT_EQ(Page("A")->pools[0]->prefabName(), "Runner");
    EXPECT_FALSE(pools.IsSpawned("Zombie"));
    // The template can be pooled again, on any page.
    pools.CreatePool("Battle/Zombie", "B", 1);
    // Shows that no page kept the old entry; a leftover on A would make this creation on B throw.
    EXPECT_TRUE(pools.IsSpawned("Zombie"));
}

TEST_F(SpawnManagerTest, WithoutAComponentNothingHarmfulHappens) {
    pools.Uninstall();
    EXPECT_EQ(pools.Pool(), nullptr);
    EXPECT_EQ(pools.SpwanObject("Zombie"), nullptr);
    EXPECT_FALSE(pools.IsSpawned("Zombie"));
    EXPECT_FALSE(pools.IsSpawned(static_cast<engine::Transform*>(nullptr)));
    // Must simply return, since there is no component to hand the instance to.
    pools.DespawnObject(nullptr);
}

}  // namespace
