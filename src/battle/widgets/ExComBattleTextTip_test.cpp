/*
 * Checks which slot of a tip shows, where it is placed and what it replays, then how tips move
 * through the pool and are destroyed. Tips are taken through the real pool under a layer made in
 * `SetUp`, and the tests read the tip's public references and the pool's static lists directly.
 */
#include "battle/widgets/ExComBattleTextTip.h"

#include "battle/BattleTestBase.h"
#include "battle/widgets/BattleWidgetPool.h"
#include "engine/anim/TweenAnimation.h"

namespace {

/// Tips of the sample template under a damage layer.
class BattleTextTipTest : public BattleTestBase {
protected:
    void SetUp() override {
        BattleTestBase::SetUp();
        Game().HurtUIRoot = engine::SceneObject::Create("Hurt")->transform();
    }
    static engine::Transform* Anchor(engine::Vector3 at, engine::Vector3 scale) {
        engine::Transform* t = engine::SceneObject::Create("Anchor")->transform();
        t->SetPosition(at);
        t->SetLocalScale(scale);
        return t;
    }
    // Reads each slot without a null check, so the template must provide all three.
    static std::vector<bool> Slots(const ExComBattleTextTip& tip) {
        std::vector<bool> shown;
        for (const auto& slot : tip.recTrans_HurtArray) shown.push_back(slot->gameObject()->IsActiveSelf());
        return shown;
    }
    // Looks for a "Show" tween that is running now, not merely present.
    static bool Showing(const engine::Transform* slot) {
        for (auto* tween : slot->gameObject()->GetComponents<engine::TweenAnimation>())
            if (tween->id == "Show" && tween->IsPlaying()) return true;
        return false;
    }
};

TEST_F(BattleTextTipTest, OneSlotShowsAtATimeAtItsAnchorAndASlotOutOfRangeShowsNone) {
    ExComBattleTextTip* tip = ExComBattleTextTip::GetExComBattleTextTipByPool();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->recTrans->parent(), Game().HurtUIRoot.get());
    struct Case {
        int idx;
        std::vector<bool> slots;
    };
    // Out-of-range indices follow valid ones, so there is a visible slot for 3 and -1 to hide.
    // They lie just outside the range 0 to 2.
    const Case cases[] = {
        {0, {true, false, false}}, {3, {false, false, false}}, {2, {false, false, true}},
        {-1, {false, false, false}}, {1, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        tip->SetExCom(c.idx, "stun", nullptr, Anchor({1, 2, 0}, {1, 1, 1}));
        EXPECT_EQ(Slots(*tip), c.slots);
    }

    // 0 then 2: only the second stays, where the second anchor is, its own "Show" replayed.
    tip->SetExCom(0, "first", nullptr, Anchor({1, 2, 0}, {1, 1, 1}));
    // Position, scale and text differ from the first call, so leftovers from it would be noticed.
    tip->SetExCom(2, "second", nullptr, Anchor({-3, 4, 0}, {2, 2, 1}));
    EXPECT_EQ(Slots(*tip), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tip->recTrans->position(), (engine::Vector3{-3, 4, 0}));
    EXPECT_EQ(tip->recTrans->localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(tip->text_HurtArray[2]->text(), "second");
    EXPECT_TRUE(Showing(tip->recTrans_HurtArray[2].get()));
    // One tween means that slot 0's was dropped from the list and only slot 2's remains.
    ASSERT_EQ(tip->aniArr.size(), 1u);
    EXPECT_EQ(tip->aniArr[0]->gameObject(), tip->recTrans_HurtArray[2]->gameObject());
}

// Covers a tip recycled twice, then the pool's destruction with tips in three states: shown,
// handed out but never shown, and idle.
TEST_F(BattleTextTipTest, ARecycledTipIsTakenAgainAndRecyclePoolDestroysTipsNeverShown) {
    ExComBattleTextTip* first = ExComBattleTextTip::GetExComBattleTextTipByPool();
    ASSERT_NE(first, nullptr);
    first->Recycle();
    first->Recycle();  // once in the pool only
    EXPECT_EQ(BattleWidgetPool<ExComBattleTextTip>::pool.size(), 1u);
    EXPECT_EQ(ExComBattleTextTip::GetExComBattleTextTipByPool(), first);

    // `first` is handed out again and the pool is empty, so the next two takes have to create
    // tips.
    ExComBattleTextTip* unshown = ExComBattleTextTip::GetExComBattleTextTipByPool();
    ExComBattleTextTip* idle = ExComBattleTextTip::GetExComBattleTextTipByPool();
    ASSERT_NE(unshown, first);
    idle->Recycle();
    // Gives this tip tweens to kill, while the other two reach `Destroy` with an empty `aniArr`.
    // The null anchor leaves its place alone.
    first->SetExCom(1, "stun", nullptr, nullptr);
    // The references are copied because the tips themselves may be gone after `RecyclePool`.
    const engine::Ref<engine::Transform> roots[] = {first->recTrans, unshown->recTrans, idle->recTrans};

    ExComBattleTextTip::RecyclePool();
    EXPECT_TRUE(BattleWidgetPool<ExComBattleTextTip>::curList.empty());
    EXPECT_TRUE(BattleWidgetPool<ExComBattleTextTip>::pool.empty());
    // A step lets the engine finish the destruction before the references are tested.
    engine::Loop::Step(0.1);
    for (const auto& root : roots) EXPECT_FALSE(root) << "every tip's object is gone";
}

}  // namespace
