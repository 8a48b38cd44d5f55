/*
 * Runs one set of pool rules against two widget kinds, damage numbers and HP bars. The fixture
 * sets up the two layers and an anchor, and each test passes its widget's take function, layer and
 * expected visibility to `ExpectPoolRules`. The pool lists are static, so the routine ends by
 * emptying them.
 */
#include "battle/widgets/BattleWidgetPool.h"

#include <gtest/gtest.h>

#include "battle/widgets/ExComHurt.h"
#include "battle/widgets/ExComSceneHP.h"
#include "battle/SGameManager.h"
#include "ui/testing/UiTestBase.h"

namespace {

class WidgetPoolTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        // The layers must exist before the first take, since new widgets are parented under them.
        SGameManager::Instance().HurtUIRoot = engine::SceneObject::Create("Hurt")->transform();
        SGameManager::Instance().HUDUIRoot = engine::SceneObject::Create("HUD")->transform();
        anchor = engine::SceneObject::Create("Anchor")->transform();
        anchor->SetPosition({3, 4, 0});
        // The negative x makes a copied scale distinguishable from the default one.
        anchor->SetLocalScale({-1, 1, 1});
    }
    engine::Transform* anchor = nullptr;
};

/// Both widget kinds share the pool's rules; they differ in their layer and whether a
/// taken widget shows.
template <class W>
void ExpectPoolRules(W* (*take)(engine::Transform*), engine::Transform* layer, bool shownWhenTaken,
                     engine::Transform* anchor) {
    using Pool = BattleWidgetPool<W>;
    W* a = take(anchor);
    W* b = take(nullptr);
    W* c = take(nullptr);
    ASSERT_TRUE(a && b && c);
    for (W* w : {a, b, c}) EXPECT_EQ(w->recTrans->parent(), layer);
    EXPECT_EQ(a->recTrans->position(), engine::Vector3(3, 4, 0));
    EXPECT_EQ(a->recTrans->localScale(), engine::Vector3(-1, 1, 1));
    EXPECT_EQ(a->recTrans->gameObject()->IsActiveSelf(), shownWhenTaken);
    EXPECT_EQ(Pool::curList.size(), 3u);

    c->Recycle();
    a->Recycle();
    // The second call finds `a` no longer in `curList` and changes nothing.
    a->Recycle();
    EXPECT_EQ(Pool::pool.size(), 2u) << "recycled once";
    // `c` was recycled before `a`, so the idle list is c, a and `c` comes out first.
    EXPECT_EQ(take(nullptr), c) << "taken from the front";
    EXPECT_EQ(c->recTrans->GetSiblingIndex(), layer->childCount() - 1) << "drawn above the others";
    EXPECT_EQ(c->recTrans->gameObject()->IsActiveSelf(), shownWhenTaken);
    EXPECT_EQ(take(nullptr), a);
    EXPECT_EQ(layer->childCount(), 3) << "no new widget while one was idle";

    // Leaves `a` idle with `b` and `c` handed out, so `RecyclePool` has to clear both lists.
    a->Recycle();
    // Copied beforehand, because the pool drops its ownership and the raw widget pointers may
    // dangle afterwards.
    std::vector<engine::Ref<engine::Transform>> roots{a->recTrans, b->recTrans, c->recTrans};
    W::RecyclePool();
    EXPECT_TRUE(Pool::pool.empty());
    EXPECT_TRUE(Pool::curList.empty());
    for (const auto& root : roots) EXPECT_FALSE(root->gameObject()->IsActiveSelf());
    // Right after the call the objects are still there but hidden; the references turn null once
    // the engine has stepped.
    engine::Loop::Step(0.02);
    for (const auto& root : roots) EXPECT_FALSE(root) << "released";
}

TEST_F(WidgetPoolTest, DamageNumbersAreTakenHiddenUnderTheDamageLayer) {
    ExpectPoolRules<ExComHurt>(&ExComHurt::GetExComHurtByPool, SGameManager::Instance().HurtUIRoot.get(), false, anchor);
}

TEST_F(WidgetPoolTest, HpBarsAreTakenShownUnderTheHudLayer) {
    ExpectPoolRules<ExComSceneHP>(&ExComSceneHP::GetExComHPByPool, SGameManager::Instance().HUDUIRoot.get(), true, anchor);
}

}  // namespace
