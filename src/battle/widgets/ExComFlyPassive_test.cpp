/*
 * Tests the queue of passive labels per role: spacing, independence from time scale, and behaviour
 * outside a battle or after `Destroy`. Labels are built from a template defined here, and time
 * advances by stepping the engine loop. The shared counter map shows how many showings are
 * unfinished.
 */
#include "battle/widgets/ExComFlyPassive.h"

#include "battle/BattleTestBase.h"
#include "engine/core/Time.h"
#include "framework/TimeTools.h"

namespace {

class FlyPassiveTest : public BattleTestBase {
protected:
    void SetUp() override {
        BattleTestBase::SetUp();
        TimeTools::Instance();
        // The tween lasts 0.5 seconds, less than the 1 second spacing, so one label ends before
        // the next begins. It doesn't start by itself and ignores the time scale.
        engine::AssetTestHooks::Add(ExComFlyPassive::AssetsName,
                                    engine::Template::FromJson("ExCom_FlyPassive", R"({"name": "ExCom_FlyPassive",
              "children": [{"name": "_Content", "children": [{"name": "Text_Name", "components": [{"type": "Text"}]}]}],
              "components": [{"type": "TweenAnimation", "id": "Fly", "animationType": 1, "endValueV3": [0, 80, 0],
                              "duration": 0.5, "autoPlay": false, "autoKill": false, "ignoreTimeScale": true}]})"));
        Game().GameIsStart = true;
    }
    std::shared_ptr<ExComFlyPassive> Label(int roleId) {
        auto label = ExComFlyPassive::CreateInstance();
        label->SetExCom(roleId, "name", nullptr, [] {});
        // Hidden at first, so `Shown` turns true only through `Play`.
        label->recTrans->gameObject()->SetActive(false);
        // Keeps the label alive; the queue itself holds only a weak pointer.
        labels.push_back(label);
        return label;
    }
    static bool Shown(const ExComFlyPassive& l) { return l.recTrans->gameObject()->IsActiveSelf(); }
    static void Wait(float seconds) {
        // The 0.01 margin absorbs rounding: 1.0 gives ten steps, and 1.05 gives eleven, or 1.1
        // seconds, safely past a one-second delay.
        for (float t = 0; t < seconds - 0.01f; t += 0.1f) engine::Loop::Step(0.1f);
    }
    std::vector<std::shared_ptr<ExComFlyPassive>> labels;
};

TEST_F(FlyPassiveTest, ARolesLabelsQueueOneSecondApartAndOtherRolesDoNotWait) {
    auto a = Label(7), b = Label(7), c = Label(7), other = Label(8);
    EXPECT_EQ(a->text_Name->text(), "name");
    for (auto* l : {a.get(), b.get(), c.get(), other.get()}) l->Fly();
    EXPECT_TRUE(Shown(*a));
    EXPECT_TRUE(Shown(*other));
    EXPECT_FALSE(Shown(*b));
    // The count includes `a`, which is already playing.
    EXPECT_EQ(ExComFlyPassive::lineNumDic()[7], 3);
    Wait(1.05f);
    EXPECT_TRUE(Shown(*b));
    EXPECT_FALSE(Shown(*c));
    Wait(1.0f);
    EXPECT_TRUE(Shown(*c));
    // About 3.1 seconds have now passed; `c` started near 2 and needed 0.5.
    Wait(1.0f);
    EXPECT_EQ(ExComFlyPassive::lineNumDic()[7], 0) << "every fly has ended";
    EXPECT_EQ(ExComFlyPassive::lineNumDic()[8], 0);
}

TEST_F(FlyPassiveTest, TheQueueRunsOnUnscaledTimeWhileTheBattleIsSlowedOrHeld) {
    // At scale 0 a queue on scaled time would never reach `b`.
    for (float scale : {0.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        auto a = Label(7), b = Label(7);
        a->Fly();
        b->Fly();
        Wait(1.05f);
        EXPECT_TRUE(Shown(*b)) << "one second of real time, whatever the battle's speed";
        Wait(1.0f);
        EXPECT_EQ(ExComFlyPassive::lineNumDic()[7], 0);
    }
    // Restored so that the changed scale doesn't leak into other tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(FlyPassiveTest, NoFlyOutsideTheBattleAndDestroyEmptiesTheRolesQueue) {
    auto a = Label(7), b = Label(7);
    Game().GameIsStart = false;
    a->Fly();
    EXPECT_FALSE(Shown(*a));
    EXPECT_EQ(ExComFlyPassive::lineNumDic()[7], 0);

    Game().GameIsStart = true;
    a->Fly();
    // The second call waits one second, so it is still pending when `Destroy` runs.
    a->Fly();
    a->CloseExCom();
    EXPECT_EQ(a->callBack, nullptr);
    a->Destroy();
    EXPECT_EQ(ExComFlyPassive::lineNumDic()[7], 0);
    b->Fly();
    EXPECT_TRUE(Shown(*b)) << "the next label of the role plays at once";
    // `labels` still owns `a`, so the delayed call does reach `Play`, which returns at the null
    // `recTrans` without touching the count.
    Wait(2.0f);  // the destroyed label's waiting fly finds it gone
    EXPECT_EQ(ExComFlyPassive::lineNumDic()[7], 0);
}

}  // namespace
