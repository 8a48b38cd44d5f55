/*
 * Checks the object and list pools for reuse, counts and the refusal of a second release.
 * `ObjectPool` keeps one static pool per type, so the fixture resets both pools before each test
 * to start the counts afresh.
 */
#include "framework/ObjectPool.h"

#include "engine/testing/EngineTest.h"
#include "framework/ListPool.h"

namespace {

using NuvoFramework::NuvoPool::ListPool;
using NuvoFramework::NuvoPool::ObjectPool;

struct Bullet : NuvoFramework::NuvoPool::IPoolClass {
    int inits = 0, releases = 0;
    void OnInit() override { ++inits; }
    void OnRelease() override { ++releases; }
};

class PoolsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ObjectPool<Bullet>::Reset();
        ListPool<int>::Reset();
    }
    static constexpr const char* Twice = "Internal error. Trying to destroy object that is already released to pool.";
};

TEST_F(PoolsTest, ObjectPoolReusesAndRefusesARepeatedRelease) {
    auto a = ObjectPool<Bullet>::Get();
    auto b = ObjectPool<Bullet>::Get();
    EXPECT_EQ(ObjectPool<Bullet>::CountAll(), 2);
    ObjectPool<Bullet>::Release(a);
    // The repeated release logs one error and changes nothing: one `OnRelease`, one idle object,
    // and 2 - 1 = 1 still active.
    ObjectPool<Bullet>::Release(a);
    EXPECT_EQ(LinesWith(Twice).size(), 1u);
    EXPECT_EQ(a->releases, 1);
    EXPECT_EQ(ObjectPool<Bullet>::CountInactive(), 1);
    EXPECT_EQ(ObjectPool<Bullet>::CountActive(), 1);
    // The idle object is handed out before a new one is made, so the total stays 2 and `OnInit`
    // has run twice on `a`.
    EXPECT_EQ(ObjectPool<Bullet>::Get(), a);
    EXPECT_EQ(a->inits, 2);
    EXPECT_EQ(ObjectPool<Bullet>::CountAll(), 2);
}

TEST_F(PoolsTest, ListPoolHandsBackTheSameEmptyList) {
    auto list = ListPool<int>::Get();
    list->assign({1, 2, 3});
    ListPool<int>::Release(list);
    ListPool<int>::Release(list);
    EXPECT_EQ(LinesWith(Twice).size(), 1u);
    EXPECT_EQ(ListPool<int>::CountInactive(), 1);
    auto again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(ListPool<int>::CountActive(), 1);
}

}  // namespace
