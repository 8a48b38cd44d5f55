/*
 * Checks the purchase counter, its reset and the red dot, both directly and through the callback
 * that the fair registers with the community under building id 14000.
 */
#include "data/community/TempleFairManager.h"

#include <gtest/gtest.h>

#include "data/CommonData.h"
#include "data/community/CommunityTest.h"

namespace {

class TempleFairManagerTest : public CommunityTest {
protected:
    void SetUp() override {
        CommunityTest::SetUp();
        // A fresh object for each test keeps a bonus size lowered in one test from reaching the
        // next.
        CommonData::Instance = std::make_shared<CommonData>();
        Fair().SwitchToCloudData();
    }
    static TempleFairManager& Fair() { return TempleFairManager::Instance(); }
    static int Count() { return Fair().Data().OpenBuildBuff_AD_Timer; }
};

TEST_F(TempleFairManagerTest, EveryFourthPurchaseEarnsTheBonusAndStartsTheCountAgain) {
    std::vector<bool> bonus;
    std::vector<int> counts;
    // Nine rounds cover two full cycles of four and the start of a third, so the reset is seen
    // twice.
    for (int i = 0; i < 9; ++i) {
        bonus.push_back(Fair().AddBuffLookVedioNum());
        counts.push_back(Count());
    }
    EXPECT_EQ(bonus, (std::vector<bool>{false, false, false, true, false, false, false, true, false}));
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
}

TEST_F(TempleFairManagerTest, ACountAboveALoweredBonusSizeEarnsAtOnceAndShowsTheDot) {
    Record().BuildLevelDic[14000] = 1;
    OpenFuncManager::Instance().UnlockFuncID(TempleFairManager::FuncID);
    Fair().Data().OpenBuildBuff_AD_Timer = 3;
    Fair().Install();
    // The count of 3 is still below the default size of 4.
    EXPECT_FALSE(Community().IsShowRedDic.at(14000)());
    // The callback reads the size when it is called, so the same registration now sees 3 >= 2
    // without another install.
    CommonData::Instance->Build5_FixADNumber = 2;
    EXPECT_TRUE(Community().IsShowRedDic.at(14000)());
    OpenFuncManager::Instance().LocalData()->UnlockFuncList.clear();
    EXPECT_FALSE(Fair().IsMainRed()) << "the feature is closed";
    // Closing the feature hides the dot but does not stop the counting: n becomes 4, passes 2 and
    // resets the count.
    EXPECT_TRUE(Fair().AddBuffLookVedioNum());
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(Fair().RedSpaceRed());
}

TEST_F(TempleFairManagerTest, TheDotWaitsUntilTheFairIsBuilt) {
    // Level 0 stands for a building not yet built, so Install leaves the dot unregistered until
    // BuildUnlock.
    Record().BuildLevelDic[14000] = 0;
    Fair().Install();
    EXPECT_FALSE(Community().IsShowRedDic.contains(14000));
    Community().BuildUnlock(14000);
    EXPECT_TRUE(Community().IsShowRedDic.contains(14000));
    EXPECT_TRUE(Fair().ComBuffIDS.empty());
    Fair().Uninstall();
}

}  // namespace
