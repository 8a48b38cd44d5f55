/*
 * Runs combination activities against the sample config and the managers that hold their records.
 * The fixture wraps a plain ZarnetActivity whose content is JSON text, and ConfigId is already
 * bound when Make returns. The tests then call the life cycle methods directly, or let
 * ZarnetActivityManager load stored activities, and look at the records and config rows that
 * result. Config tables and managers are shared between activities, so rows changed by one step
 * stay in force for the next until they are withdrawn or overwritten.
 */
#include "data/activities/ZarnetCombinationActivity.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/CombinationActivityConfig.h"
#include "config/GiftPackPoolConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "config/TaskPoolConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/platform/SystemClock.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"
#include "platform/ZarnetConfig.h"

namespace {

using nlohmann::json;

// The sample's activity 1 unlocks after stage 100105 and names pass, task pool, trial,
// gacha and gift packs 1.
class ZarnetCombinationActivityTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before Stage, which writes through the LocalData of the main level manager.
        for (auto* m : std::initializer_list<IFuncDataManager*>{
                 &MainLevelManager::Instance(), &CharacterManager::Instance(), &TaskByPoolManager::Instance(),
                 &PassRewardsByPoolManager::Instance(), &GachaByTotalTimesManager::Instance(),
                 &TrialLevelManager::Instance(), &GiftPackByPoolManager::Instance(), &ItemManager::Instance()})
            m->SwitchToCloudData();
        TaskByPoolManager::Instance().Install();
        // One stage past the unlock, so a test starts unlocked unless it sets another stage.
        Stage(100106);
        activity = Make(1);
    }
    void TearDown() override {
        TaskByPoolManager::Instance().Uninstall();
        // Clears the offset that the midnight test sets, so that it does not reach later tests.
        engine::SystemClock::SetLocalOffset(std::nullopt);
        EngineTest::TearDown();
    }
    static void Stage(int stage) { MainLevelManager::Instance().LocalData()->currentStage = stage; }
    // An activity as a reply brings it, started yesterday just after midnight.
    static std::shared_ptr<ZarnetCombinationActivity> Make(int instance, const json& args = {{"CombinationActivityConfigId", 1}}) {
        ZarnetActivity element;
        element.instanceID = instance;
        element.activityType = 4;
        // Ten seconds into yesterday, so Day() is 1 today and progress by days is 2.
        element.startTime = TimeTools::NowDay0() - 86400 + 10;
        element.endTime = TimeTools::GetTimeStamp() + 86400;
        // No tag is set, so the text goes under the plain "args" key.
        element.content[element.GetKey()] = args.dump();
        return std::make_shared<ZarnetCombinationActivity>(element);
    }
    // Overrides columns of row 1 as a server row would.
    static void Row1(const json& columns) {
        json row = columns;
        // The ID picks the row. Columns that are not given keep their values, so several calls in
        // one test add up.
        row["ID"] = 1;
        ZarnetConfig::Instance().ModifyTable("CombinationActivityConfig", row);
    }
    // Used for "none left": a false AllRecords would only show that at least one is missing.
    static bool AnyRecord(const ZarnetCombinationActivity& a) {
        return a.FuncGacha() || a.FuncPassReward() || a.FuncTask() || a.FuncTrial() || a.FuncGiftPack();
    }
    static bool AllRecords(const ZarnetCombinationActivity& a) {
        return a.FuncGacha() && a.FuncPassReward() && a.FuncTask() && a.FuncTrial() && a.FuncGiftPack();
    }
    std::shared_ptr<ZarnetCombinationActivity> activity;
};

TEST_F(ZarnetCombinationActivityTest, TheContentNamesTheRowAndInstallsItsServerRows) {
    // The additional braces around the row make an array that holds one object, the shape in which
    // a table's server rows arrive.
    auto named = Make(2, {{"CombinationActivityConfigId", 1}, {"CombinationActivityConfig", {{{"ID", 1}, {"TaskRewardTimes", 4}}}}});
    EXPECT_EQ(named->ConfigId, 1);
    ASSERT_NE(named->Config(), nullptr);
    EXPECT_EQ(named->Config()->TaskRewardTimes, 4);

    // Without the key: the table's first row, and no rows installed.
    auto unnamed = Make(3, {{"CombinationActivityConfig", {{{"ID", 1}, {"TaskRewardTimes", 6}}}}});
    EXPECT_EQ(unnamed->ConfigId, CombinationActivityConfig::ConfigList().front()->ID);
    // The 4 comes from activity 2, whose rows are still installed in the shared table. A 6 would
    // mean that content without the key had installed its rows too.
    EXPECT_EQ(unnamed->Config()->TaskRewardTimes, 4);

    // A content change withdraws the old rows before it applies the new ones.
    ZarnetActivity::Content fresh;
    fresh[named->GetKey()] = json{{"CombinationActivityConfigId", 1}}.dump();
    named->OnContentChanged(fresh);
    EXPECT_EQ(named->Config()->TaskRewardTimes, 1) << "back to the local row";
    EXPECT_EQ(named->ConfigId, 1);
}

TEST_F(ZarnetCombinationActivityTest, EveryRecordReadsTheRowsItsActivityServes) {
    // Fills the object key by key, because a nested brace list leaves nlohmann::json to choose
    // between object and array.
    auto rows = [](std::initializer_list<std::pair<const char*, json>> columns) {
        json row = json::object();
        for (const auto& [key, value] : columns) row[key] = value;
        return json::array({row});
    };
    auto served = Make(2, {{"CombinationActivityConfigId", 1},
                           {"GiftPackByPoolConfig", rows({{"ID", 1}, {"PoolEndID", 2}})},
                           {"GiftPackPoolConfig", rows({{"ID", 1}, {"PackDiscount", 55}})},
                           {"PassRewardsByPoolConfig", rows({{"ID", 1}, {"PoolEndID", 2}})},
                           {"PassRewardsPoolConfig", rows({{"ID", 1}, {"UnlockValue", 7}})},
                           {"TrialLevelConfig", rows({{"ID", 1}, {"DailyBattleCount", 9}})},
                           {"GachaByTotalTimesConfig", rows({{"ID", 1}, {"GachaProIds", {13}}, {"GachaProCounts", {50}}})},
                           {"TaskByPoolConfig", rows({{"ID", 1}, {"PoolEndID", 5002}})},
                           {"TaskPoolConfig", rows({{"ID", 5001}, {"AwardNum", 99}})}});
    // The served rows are in place before the records are made, so the pool sizes below follow the
    // served PoolEndID values.
    served->OnAdd();
    ASSERT_TRUE(AllRecords(*served));
    GiftPackByPool& packs = *served->FuncGiftPack();
    // The pool ends at id 2, which gives packs 1 and 2.
    EXPECT_EQ(packs.poolGiftPackList.size(), 2u);
    ASSERT_NE(packs.GetPoolGiftPack(1), nullptr);
    ASSERT_NE(packs.GetPoolGiftPack(1)->Config(), nullptr);
    EXPECT_EQ(packs.GetPoolGiftPack(1)->Config()->PackDiscount, 55) << "the served discount";
    PassRewardByPool& pass = *served->FuncPassReward();
    EXPECT_EQ(pass.poolPassRewardList.size(), 2u);
    // Position 0 leads to pass row 1, while packs and tasks are fetched by their config id.
    ASSERT_NE(pass.GetPoolPassReward(0), nullptr);
    EXPECT_EQ(pass.GetPoolPassReward(0)->Config()->UnlockValue, 7);
    TrialLevel& trial = *served->FuncTrial();
    // Five battles are used up and the served row allows nine, so another one must be possible.
    trial.dailyBattleCount = 5;
    EXPECT_TRUE(trial.CanBattle()) << "nine battles a day";
    // The served lists have one entry; the local sample row gives two, as the unlock test shows.
    EXPECT_EQ(served->FuncGacha()->gachaProCountList.size(), 1u);
    TaskByPool& tasks = *served->FuncTask();
    // Ids 5001 to 5002 make two tasks, and only 5001 has a served override.
    EXPECT_EQ(tasks.poolTaskList.size(), 2u);
    ASSERT_NE(tasks.GetPoolTask(5001), nullptr);
    EXPECT_EQ(tasks.GetPoolTask(5001)->Config()->AwardNum, 99);
    // Releases the records and withdraws the rows from the shared tables.
    served->OnRemove();
}

TEST_F(ZarnetCombinationActivityTest, RecordsComeOnceTheActivityIsUnlocked) {
    // Unlock empty: on arrival.
    Row1({{"Unlock", json::array()}});
    // Far below 100105, so only the empty Unlock list can explain that the records appear.
    Stage(100001);
    activity->OnAdd();
    EXPECT_TRUE(AllRecords(*activity));
    activity->OnRemove();
    EXPECT_FALSE(AnyRecord(*activity));

    // At the unlock stage itself still locked; one stage on, the next frame makes them.
    Row1({{"Unlock", {100105}}});
    Stage(100105);
    activity->OnAdd();
    // Stage 100105 equals the unlock entry and the comparison is strict, so neither arrival nor a
    // frame may create anything.
    activity->OnGameUpdate();
    EXPECT_FALSE(AnyRecord(*activity));
    EXPECT_FALSE(activity->IsActive());
    Stage(100106);
    // Nothing but the stage has changed, so this frame has to notice the unlock by itself.
    activity->OnGameUpdate();
    EXPECT_TRUE(AllRecords(*activity));
    EXPECT_TRUE(activity->IsActive());
    EXPECT_EQ(activity->FuncPassReward()->IGetProgress, activity.get());
    // The pool must carry the midnight that the activity computes, not its raw start time, which
    // is ten seconds later.
    EXPECT_EQ(activity->FuncTask()->curActivityStartZero, activity->StartZero());
    EXPECT_EQ(activity->FuncGacha()->gachaProCountList.size(), 2u);
    EXPECT_FALSE(activity->FuncGiftPack()->poolGiftPackList.empty());
    EXPECT_TRUE(activity->HasRewardUnClaim()) << "today's login task, on the first tab";

    // Ids their tables lack make no record and no error.
    activity->RemoveFuncs();
    // The ids change only after RemoveFuncs, which reads them from the row; the other way round,
    // gacha 1 and trial 1 would keep their records and claims.
    Row1({{"GachaConfigId", 99}, {"TrialLevelConfigId", 99}});
    activity->AddFuncs();
    EXPECT_EQ(activity->FuncGacha(), nullptr);
    EXPECT_EQ(activity->FuncTrial(), nullptr);
    EXPECT_NE(activity->FuncPassReward(), nullptr);
    EXPECT_NE(activity->FuncGiftPack(), nullptr);
}

TEST_F(ZarnetCombinationActivityTest, PassProgressFollowsTasksOrDaysPlusWhatWasBought) {
    // Row and activity exist, but nothing has called AddFuncs yet, so there is no pass to measure.
    EXPECT_EQ(activity->GetProgress(), 0) << "no pass record";
    activity->AddFuncs();
    TaskByPool* pool = activity->FuncTask();
    PoolTask* task = pool->GetPoolTask(5001);  // 10 progress once claimed
    task->progress = 1;
    task->isClaim = true;
    ASSERT_EQ(pool->Progress(), 10);
    // The tasks give 10. With times 2 either paid slot makes it 10 * 3 = 30; with times 0, or with
    // nothing bought, it stays 10. Type 2 leaves the tasks out and gives Day() + 1 = 2.
    const struct {
        int unlockType, times;
        std::vector<bool> bought;
        int progress;
    } cases[] = {
        {1, 0, {}, 10},        {1, 0, {true, false}, 10}, {1, 0, {false, true}, 10},
        {1, 2, {true, false}, 30}, {1, 2, {false, true}, 30}, {1, 1, {}, 10},
        {2, 0, {}, 2},  // the second day
    };
    for (const auto& c : cases) {
        Row1({{"PassRewardUnlockType", c.unlockType}, {"TaskRewardTimes", c.times}});
        activity->FuncPassReward()->vipPurchased = c.bought;
        EXPECT_EQ(activity->GetProgress(), c.progress) << c.unlockType << " " << c.times << " " << c.bought.size();
    }
    activity->PurchaseProgress(5);
    // The last case's row is still in force, so this is 2 for the days plus 5 bought.
    EXPECT_EQ(activity->GetProgress(), 7);
    activity->ResetProfile();
    EXPECT_EQ(activity->PurchasedProgress, 0);
    // The bought 5 are gone, while the 2 remain because they come from the start time, which a
    // reset does not touch.
    EXPECT_EQ(activity->GetProgress(), 2);
    EXPECT_FALSE(activity->FuncTask()->GetPoolTask(5001)->isClaim) << "a new run starts the records again";
}

TEST_F(ZarnetCombinationActivityTest, DaysCountFromTheLocalMidnightOfTheStart) {
    engine::SystemClock::SetLocalOffset(3600);  // UTC+1
    const std::int64_t utcMidnight = 1'700'006'400;
    // This is 22:30 in UTC, so the local date and the UTC date are still the same at the start.
    activity->startTime = utcMidnight + 22 * 3600 + 1800;  // 23:30 local
    // Now it is 23:00 UTC but exactly midnight local time. Measured from StartZero that is 86400
    // seconds, one whole day; counting from the UTC midnight would still give day 0.
    TimeTools::SetDateTimeStart(activity->startTime + 1800);
    EXPECT_EQ(activity->StartZero(), utcMidnight - 3600);
    EXPECT_EQ(activity->Day(), 1);
    // 23:31 local time is 84660 seconds after the local midnight, so the first day is not over.
    TimeTools::SetDateTimeStart(activity->startTime + 60);
    EXPECT_EQ(activity->Day(), 0);
}

TEST_F(ZarnetCombinationActivityTest, SharedRecordsAndServerRowsGoWithTheirLastOwner) {
    activity->OnAdd();
    auto other = Make(2, {{"CombinationActivityConfigId", 1}, {"CombinationActivityConfig", {{{"ID", 1}, {"TaskRewardTimes", 4}}}}});
    other->OnAdd();
    // From here both activities hold the same server rows, so the 4 must last until the second of
    // them lets go.
    activity->OnContentChanged(other->content);  // both override the same table now
    PassRewardByPool* pass = other->FuncPassReward();
    ASSERT_EQ(pass, activity->FuncPassReward());
    // A mark on the shared record: had it been deleted and made again, the purchase would be lost.
    pass->vipPurchased = {true};

    other->OnRemove();
    ASSERT_TRUE(AllRecords(*activity)) << "the first activity still uses them";
    EXPECT_TRUE(activity->FuncPassReward()->IsVipPurchased(0));
    EXPECT_EQ(activity->Config()->TaskRewardTimes, 4);
    // The second OnAdd found the records under another owner and must not have added them again.
    EXPECT_FALSE(Logged("AddRecord Duplicate"));

    activity->OnRemove();
    EXPECT_FALSE(AnyRecord(*activity));
    // With the last hold gone, the local value 1 shows through again.
    EXPECT_EQ(activity->Config()->TaskRewardTimes, 1);
}

TEST_F(ZarnetCombinationActivityTest, AnActivityFoundEndedAtStartUpTakesItsRecordsAlong) {
    // A server row 2 that shares pass 1 with row 1 and runs task pool 2 of its own.
    ZarnetConfig::Instance().ModifyTable("CombinationActivityConfig",
                                         {{"ID", 2}, {"PassRewardConfigId", 1}, {"TaskConfigId", 2}});
    ZarnetActivityManager& manager = ZarnetActivityManager::Instance();
    manager.SwitchToCloudData();
    // Creates pass 1 and task pool 1 among others. The live activity then finds the pass already
    // claimed and adds only its own pool 2.
    activity->AddFuncs();
    auto live = Make(2, {{"CombinationActivityConfigId", 2}});
    live->AddFuncs();
    // Ended ten seconds ago, so loading has to treat this one as over while the other stays.
    activity->endTime = TimeTools::GetTimeStamp() - 10;
    manager.LocalData()->activityRecordList = {activity->ToJson(), live->ToJson()};
    // Both objects go away, so the manager has to rebuild them from the stored text. Their
    // destructors also clear the pass link that pointed at them.
    activity.reset();
    live.reset();

    manager.Install();
    // Only the live activity stays in the list; the checks below show what the ended one took
    // along.
    ASSERT_EQ(manager.activityRecordList.size(), 1u);
    EXPECT_EQ(TaskByPoolManager::Instance().GetRecord(1), nullptr) << "the ended activity's own records go";
    EXPECT_EQ(GiftPackByPoolManager::Instance().GetRecord(1), nullptr);
    // Pool 2 belongs to the live activity alone, so the clean-up must not reach it.
    EXPECT_NE(TaskByPoolManager::Instance().GetRecord(2), nullptr);
    EXPECT_NE(PassRewardsByPoolManager::Instance().GetRecord(1), nullptr) << "shared with the live one";
    manager.Uninstall();
}

}  // namespace
