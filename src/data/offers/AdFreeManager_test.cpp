#include "data/offers/AdFreeManager.h"

#include <gtest/gtest.h>

#include "config/CommonBuffConfig.h"
#include "data/BuffManager.h"
#include "data/CommonData.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"

namespace {

class AdFreeManagerTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int64_t Now = 1'700'000'000;

    void SetUp() override {
        EngineTest::SetUp();
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "1,a,7,-1,-1,1,0,0,0\n2,b,6,-1,-1,2,0,0,0\n");
        TimeTools::SetDateTimeStart(Now);
        CommonData::Instance = std::make_shared<CommonData>();
        CommonData::Instance->TotalFreeAdTimes = 2;
        CommonData::Instance->TotalWatchAdTimes = 1;
        Ads().OnAdStateRefreshed.Add([this] { ++refreshed; });
        Ads().Install();
    }
    static AdFreeManager& Ads() { return AdFreeManager::Instance(); }
    int refreshed = 0;
};

TEST_F(AdFreeManagerTest, CountersRefillOnceADayAndNeverGoBelowZero) {
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(Ads().HasNorAdLeft());
    Ads().UseNorAdTimes();
    Ads().UseNorAdTimes();
    EXPECT_FALSE(Ads().HasNorAdLeft());
    EXPECT_EQ(Ads().LocalData()->leftNorAdTimes, 0);
    Ads().UseFreeAdTime();
    EXPECT_TRUE(Ads().HasFreeAdLeft());
    EXPECT_EQ(refreshed, 1) << "same day";

    TimeTools::SetDateTimeStart(Now + TimeTools::DaySeconds);
    EXPECT_TRUE(Ads().HasNorAdLeft());
    EXPECT_EQ(Ads().LocalData()->leftFreeAdTimes, 2);
    EXPECT_EQ(refreshed, 2);
}

TEST_F(AdFreeManagerTest, ThePrivilegeComesFromTheCardBuffs) {
    EXPECT_FALSE(Ads().HasFreeAdPrivilege());
    BuffManager::Instance().AddComBuff(1);
    EXPECT_TRUE(Ads().HasFreeAdPrivilege());
    BuffManager::Instance().RemoveComBuff(1);

    // A counted privilege lasts for its uses of the day.
    BuffManager::Instance().AddComBuff(2);
    TimeTools::SetDateTimeStart(Now + TimeTools::DaySeconds);
    EXPECT_TRUE(Ads().HasFreeAdPrivilege());
    Ads().UseFreeAdTime();
    EXPECT_TRUE(Ads().HasFreeAdPrivilege());
    Ads().UseFreeAdTime();
    EXPECT_FALSE(Ads().HasFreeAdPrivilege());
}

}  // namespace
