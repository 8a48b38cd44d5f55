/*
 * Tests the damage widget against a real pool, sample template and engine loop. The fixture
 * creates the damage layer and takes one widget from the pool; the tests then send hits to it and
 * read back its text, sums, scale, active flags and tweens. Loop::Step moves to the next frame, so
 * hits sent without a step between them belong to the same sum.
 */
#include "battle/widgets/ExComHurt.h"

#include <gtest/gtest.h>

#include "battle/widgets/BattleWidgetPool.h"
#include "battle/SGameManager.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Loop.h"
#include "framework/ExecutionFirstGameDriver.h"
#include "framework/Formula.h"
#include "ui/testing/UiTestBase.h"

namespace {

/// The sample damage widget under a damage layer.
class HurtTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        // Must be set before the widget is taken, because GetExComHurtByPool reads this root.
        SGameManager::Instance().HurtUIRoot = engine::SceneObject::Create("Hurt")->transform();
        hurt = ExComHurt::GetExComHurtByPool(nullptr);
        ASSERT_NE(hurt, nullptr);
    }
    engine::TweenAnimation* Show(int slot) const {
        for (const auto& a : hurt->aniArr)
            if (a && a->id == "Show" + std::to_string(slot)) return a.get();
        return nullptr;
    }
    // Needs a slot that has a tween, since the result of Show is used without a null test.
    bool Playing(int slot) const { return Show(slot)->IsPlaying(); }
    static bool Shown(const engine::Ref<engine::Transform>& t) { return t->gameObject()->IsActiveSelf(); }
    std::string Text(int slot) const { return hurt->text_HurtArray[slot]->text(); }

    ExComHurt* hurt = nullptr;
};

TEST_F(HurtTest, HitsOfOneFrameAddUpPerSlotAndEachRestartsItsSlotsShowTween) {
    for (int slot = 0; slot < ExComHurt::SlotCount; ++slot) {
        ASSERT_NE(Show(slot), nullptr) << slot;
        EXPECT_FALSE(Shown(hurt->recTrans_HurtArray[slot])) << slot;
    }
    for (std::int64_t amount : {100, 250, 50}) {
        hurt->SetExCom(amount, 0, false);
        EXPECT_TRUE(Playing(0)) << "restarted by the hit of " << amount;
        // Ends the tween, so that the next pass finds it playing only if the new hit restarted it.
        Show(0)->Complete();
    }
    hurt->SetExCom(7, 1, false);
    // 100 + 250 + 50 = 400, while the 7 sent to slot 1 stays in a sum of its own.
    EXPECT_EQ(Text(0), Formula::FormatNumber(400));
    EXPECT_EQ(Text(1), Formula::FormatNumber(7));
    EXPECT_TRUE(Shown(hurt->recTrans) && Shown(hurt->recTrans_HurtArray[0]) && Shown(hurt->recTrans_HurtArray[1]));
    EXPECT_FALSE(Shown(hurt->recTrans_HurtArray[2]));
    EXPECT_FALSE(Playing(2));

    engine::Loop::Step(0.02);
    hurt->SetExCom(70, 0, false);
    EXPECT_EQ(Text(0), Formula::FormatNumber(70));
    // The 7 of slot 1 is gone too, although only slot 0 was hit in this frame.
    EXPECT_EQ(hurt->aHurtNumDicOnFrame, (std::array<std::int64_t, 4>{70, 0, 0, 0}));

    // 4 and -1 lie just outside the valid range of 0 to 3 on either side.
    hurt->SetExCom(5, 4, false);
    hurt->SetExCom(5, -1, false);
    EXPECT_EQ(hurt->aHurtNumDicOnFrame, (std::array<std::int64_t, 4>{70, 0, 0, 0})) << "no such slot";
}

TEST_F(HurtTest, ACriticalHitGrowsItsSlotWithTheMarkerUntilTheNextNormalHit) {
    const struct {
        bool critical;
        float scale;
    } hits[] = {{true, 1.2f}, {false, 1}, {true, 1.2f}};
    // The second critical hit expects 1.2 again, which shows that the scale is set from one each
    // time and does not build up over hits.
    for (const auto& h : hits) {
        hurt->SetExCom(10, 2, h.critical);
        EXPECT_FLOAT_EQ(hurt->recTrans_HurtArray[2]->localScale().x, h.scale);
        EXPECT_FLOAT_EQ(hurt->recTrans_HurtArray[2]->localScale().z, h.scale);
        EXPECT_EQ(Shown(hurt->recTrans_CriticalArray[2]), h.critical);
    }
}

TEST_F(HurtTest, NumbersNeedTheOwnersLeaveAndAllowingAloneShowsNothing) {
    hurt->SetExCom(10, 0, false);
    hurt->SetShowActive(false);
    EXPECT_FALSE(Shown(hurt->recTrans));
    hurt->SetExCom(99, 0, false);
    EXPECT_FALSE(Shown(hurt->recTrans));
    // No frame has passed since the first hit, so a counted 99 would have made the sum 109.
    EXPECT_EQ(hurt->aHurtNumDicOnFrame[0], 10) << "nothing counted while not allowed";
    EXPECT_EQ(Text(0), Formula::FormatNumber(10));
    hurt->SetShowActive(true);
    EXPECT_FALSE(Shown(hurt->recTrans));
    hurt->SetExCom(1, 0, false);
    EXPECT_TRUE(Shown(hurt->recTrans));

    hurt->SetNormalHurt(true);
    hurt->SetMassiveHurtActive(true);
    // Switching one icon kind off must leave the other kind on, as the two are independent.
    hurt->SetNormalHurt(false);
    for (int slot = 0; slot < ExComHurt::SlotCount; ++slot) {
        EXPECT_FALSE(Shown(hurt->recTrans_IconNormalHurtArray[slot])) << slot;
        EXPECT_TRUE(Shown(hurt->recTrans_IconMassiveHurtArray[slot])) << slot;
    }
}

TEST_F(HurtTest, EmptyingThePoolReleasesTheIdleAndTheShownWidgets) {
    ExComHurt* second = ExComHurt::GetExComHurtByPool(nullptr);
    ASSERT_NE(second, nullptr);
    // Keeps a reference to the transform itself, because the widget pointers must not be used once
    // the pool has been emptied.
    const engine::Ref<engine::Transform> idle = second->recTrans;
    second->Recycle();
    const engine::Ref<engine::Transform> root = hurt->recTrans;
    ExComHurt::RecyclePool();
    EXPECT_TRUE(BattleWidgetPool<ExComHurt>::pool.empty());
    EXPECT_TRUE(BattleWidgetPool<ExComHurt>::curList.empty());
    engine::Loop::Step(0.02);
    EXPECT_FALSE(root) << "released";
    EXPECT_FALSE(idle) << "released";
}

TEST_F(HurtTest, AWidgetReleasedByAFrameHandlerLeavesThePoolEmpty) {
    // Empties the pool from inside the frame update, while a widget taken just before is still in
    // use.
    ExecutionFirstGameDriver::Instance()->UpdateEventHandler.Add([] { ExComHurt::RecyclePool(); });
    ASSERT_NE(ExComHurt::GetExComHurtByPool(nullptr), nullptr);
    engine::Loop::Step(0.02);
    EXPECT_TRUE(BattleWidgetPool<ExComHurt>::curList.empty());
}

}  // namespace
