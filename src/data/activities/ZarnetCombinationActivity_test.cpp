#include "data/activities/ZarnetCombinationActivity.h"

#include <gtest/gtest.h>

#include "data/CharacterManager.h"
#include "data/activities/GachaByTotalTimesManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PassRewardsByPoolManager.h"
#include "data/activities/TrialLevelManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"

namespace {

// The sample's activity 1 unlocks after stage 100105 and runs task pool 1.
class ZarnetCombinationActivityTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MainLevelManager::Instance().SwitchToCloudData();
        CharacterManager::Instance().SwitchToCloudData();
        TaskByPoolManager::Instance().SwitchToCloudData();
        TaskByPoolManager::Instance().Install();
        PassRewardsByPoolManager::Instance().SwitchToCloudData();
        GachaByTotalTimesManager::Instance().SwitchToCloudData();
        TrialLevelManager::Instance().SwitchToCloudData();
        GiftPackByPoolManager::Instance().SwitchToCloudData();
        const std::int64_t now = TimeTools::GetTimeStamp();
        activity.ConfigId = 1;
        activity.startTime = TimeTools::NowDay0() - 86400 + 10;  // yesterday, just after midnight
        activity.endTime = now + 86400;
    }
    void TearDown() override {
        TaskByPoolManager::Instance().Uninstall();
        EngineTest::TearDown();
    }
    ZarnetCombinationActivity activity;
};

TEST_F(ZarnetCombinationActivityTest, ItIsActiveBeyondItsUnlockStageUntilItEnds) {
    const struct {
        int stage;
        std::int64_t endsIn;
        bool active;
    } cases[] = {{100105, 86400, false}, {100106, 86400, true}, {100106, 0, false}};
    for (const auto& c : cases) {
        MainLevelManager::Instance().LocalData()->currentStage = c.stage;
        activity.endTime = TimeTools::GetTimeStamp() + c.endsIn;
        EXPECT_EQ(activity.IsActive(), c.active) << c.stage << " " << c.endsIn;
    }
    EXPECT_EQ(activity.StartZero(), activity.startTime - 10);
    EXPECT_EQ(activity.Day(), 1);
}

TEST_F(ZarnetCombinationActivityTest, ItsTaskPoolLivesFromItsStartToItsEnd) {
    TaskByPoolManager& pools = TaskByPoolManager::Instance();
    activity.OnStart();
    TaskByPool* pool = pools.GetRecord(1);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->curActivityStartZero, activity.StartZero());
    EXPECT_EQ(pool->Day(), 1);
    EXPECT_TRUE(pool->IsUnlock(pool->GetPoolTask(5003)));  // a day after the start midnight
    EXPECT_TRUE(activity.HasRewardUnClaim());               // today's login, on the first tab

    pool->curActivityStartZero.reset();  // as saved
    activity.OnLoad();
    EXPECT_EQ(pool->curActivityStartZero, activity.StartZero());
    activity.OnEnd();
    EXPECT_EQ(pools.GetRecord(1), nullptr);
    EXPECT_FALSE(activity.HasRewardUnClaim());
    // No activity is stored until the server activities come.
    EXPECT_TRUE(ZarnetActivityManager::Instance().CombinationActivityList().empty());
}

TEST_F(ZarnetCombinationActivityTest, ItsFunctionsLiveFromItsStartToItsEnd) {
    auto stored = std::make_unique<ZarnetCombinationActivity>(activity);
    stored->OnStart();
    ASSERT_NE(stored->FuncGacha(), nullptr);
    EXPECT_EQ(stored->FuncGacha()->gachaProCountList.size(), 2u);
    PassRewardByPool* pass = stored->FuncPassReward();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->IGetProgress, stored.get());
    EXPECT_EQ(stored->GetCurPassRewardLevel(), pass->GetLastUnlocked());
    ASSERT_NE(stored->FuncTrial(), nullptr);
    ASSERT_NE(stored->FuncGiftPack(), nullptr);
    EXPECT_FALSE(stored->FuncGiftPack()->poolGiftPackList.empty());

    pass->IGetProgress = nullptr;  // as saved
    stored->OnLoad();
    EXPECT_EQ(pass->IGetProgress, stored.get());
    stored.reset();
    EXPECT_EQ(pass->IGetProgress, nullptr) << "a dropped activity leaves no link behind";

    activity.OnEnd();
    EXPECT_EQ(activity.FuncGacha(), nullptr);
    EXPECT_EQ(activity.FuncPassReward(), nullptr);
    EXPECT_EQ(activity.FuncTrial(), nullptr);
    EXPECT_EQ(activity.FuncGiftPack(), nullptr);
    EXPECT_EQ(activity.GetCurPassRewardLevel(), 0);
}

}  // namespace
