/*
 * Checks the pool component together with real template pools: preloading, reuse of idle
 * instances, caps, deferred preloads, duplicate names and teardown. Each test registers pools
 * through the fixture, spawns by template name and compares the pools' spawned, idle and total
 * counts.
 */
#include "engine/assets/SpawnPool.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::SpawnPool;
using engine::Template;
using engine::TemplatePool;

class SpawnPoolTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = engine::SceneObject::Create("Pools")->AddComponent<SpawnPool>();
    }
    // Two calls with one name give two distinct templates, which the duplicate-name test relies
    // on.
    Template* Make(const std::string& name) {
        return engine::AssetStore::Adopt(Template::FromJson(name, R"({"name": ")" + name + R"("})"));
    }
    // A cap of 0 means no limit. The amounts are set before registration because CreatePrefabPool
    // may preload at once.
    std::shared_ptr<TemplatePool> Register(Template* t, int preload, int cap = 0) {
        auto p = std::make_shared<TemplatePool>(t);
        p->preloadAmount = preload;
        p->limitInstances = cap > 0;
        p->limitAmount = cap;
        p->FinishConstruction();
        pool->CreatePrefabPool(p);
        return p;
    }
    SpawnPool* pool = nullptr;
};

TEST_F(SpawnPoolTest, PreloadsIdleInstancesAndHandsThemOutBeforeMakingNew) {
    auto zombies = Register(Make("Zombie"), 2);
    EXPECT_EQ(zombies->despawnedCount(), 2);
    EXPECT_TRUE(pool->HasTemplate("Zombie"));

    engine::SceneObject* a = pool->Spawn("Zombie");
    engine::SceneObject* b = pool->Spawn("Zombie");
    // The two preloaded instances are already out, so the third spawn has to make a new one.
    engine::SceneObject* c = pool->Spawn("Zombie");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(zombies->spawnedCount(), 3);
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_TRUE(pool->IsSpawned(a->transform()));

    pool->Despawn(b->transform(), pool->transform());
    EXPECT_FALSE(b->IsActiveSelf());
    EXPECT_FALSE(pool->IsSpawned(b->transform()));
    EXPECT_EQ(b->transform()->parent(), pool->transform());
    // b is the sole idle instance, so it must come back and the total stays at 3.
    EXPECT_EQ(pool->Spawn("Zombie"), b);
    EXPECT_EQ(zombies->totalCount(), 3);
    EXPECT_EQ(pool->Spawn("Unknown"), nullptr);
}

TEST_F(SpawnPoolTest, CapStopsNewInstances) {
    // The cap also bounds the preload: 5 are asked for, 2 are made.
    auto capped = Register(Make("Bullet"), 5, 2);
    EXPECT_EQ(capped->totalCount(), 2);
    EXPECT_TRUE(pool->Spawn("Bullet"));
    EXPECT_TRUE(pool->Spawn("Bullet"));
    EXPECT_EQ(pool->Spawn("Bullet"), nullptr);
    EXPECT_TRUE(Logged("cap of 2"));
}

// A start registers its pools without making instances; from the first spawn on, each
// keeps its preload ready as an eager pool does, within its cap.
TEST_F(SpawnPoolTest, DeferredPreloadIsMadeAtTheFirstSpawn) {
    pool->deferPreloads = true;
    auto zombies = Register(Make("Zombie"), 3);
    auto bullets = Register(Make("Bullet"), 5, 2);
    // The flag is read at registration, so clearing it affects Hit but leaves Zombie and Bullet
    // pending.
    pool->deferPreloads = false;
    auto hits = Register(Make("Hit"), 2);
    EXPECT_TRUE(pool->HasTemplate("Zombie"));
    EXPECT_EQ(zombies->totalCount(), 0);
    EXPECT_EQ(bullets->totalCount(), 0);
    EXPECT_TRUE(zombies->preloadPending());
    EXPECT_FALSE(hits->preloadPending());
    EXPECT_EQ(hits->despawnedCount(), 2);

    ASSERT_TRUE(pool->Spawn("Zombie"));
    EXPECT_FALSE(zombies->preloadPending());
    // The first spawn makes the 3 preload instances and hands out one of them, leaving 2 idle. The
    // second spawn takes an idle one, so the total stays at 3.
    EXPECT_EQ(zombies->spawnedCount(), 1);
    EXPECT_EQ(zombies->despawnedCount(), 2);
    ASSERT_TRUE(pool->Spawn("Zombie"));
    EXPECT_EQ(zombies->totalCount(), 3);

    ASSERT_TRUE(pool->Spawn("Bullet"));
    // A deferred preload obeys the cap too: 2 instances instead of 5, one out and one idle, so one
    // more spawn succeeds and the next gives null.
    EXPECT_EQ(bullets->totalCount(), 2);
    EXPECT_TRUE(pool->Spawn("Bullet"));
    EXPECT_EQ(pool->Spawn("Bullet"), nullptr);
}

TEST_F(SpawnPoolTest, SecondTemplateOfAKnownNameIsRefused) {
    Register(Make("Hit"), 0);
    try {
        Register(Make("Hit"), 0);
        FAIL() << "no exception";
    } catch (const engine::PoolException& e) {
        EXPECT_STREQ(e.what(), "对象池中已存在同名文件: Hit 。请检查配置表和对象池是否存在同名对象");
    }
    // The refused pool must not have been added to the list.
    EXPECT_EQ(pool->prefabPools.size(), 1u);
}

TEST_F(SpawnPoolTest, SelfDestructDestroysInstancesAndLeavesTheRegistry) {
    auto p = Register(Make("Zombie"), 1);
    engine::SceneObject* spawned = pool->Spawn("Zombie");
    // The Ref reads as empty once its object is gone, whereas the raw pointer would dangle. The
    // instance is still handed out here, so teardown has to reach more than the idle ones.
    engine::Ref<engine::SceneObject> ref(spawned);
    EXPECT_EQ(pool->GetPrefabPool(spawned), p);
    p->SelfDestruct();
    engine::Loop::Step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pool->HasTemplate("Zombie"));
    EXPECT_TRUE(pool->prefabPools.empty());
}

}  // namespace
