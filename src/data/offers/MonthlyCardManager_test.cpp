#include "data/offers/MonthlyCardManager.h"

#include <gtest/gtest.h>

#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "data/IapManager.h"
#include "engine/testing/EngineTest.h"

namespace {

class MonthlyCardManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        IapConfig::SetString(IapConfigTable("1003,card.adfree,,ios.card.adfree,4,1,0,101|300,,,x,1,9.99,0,0\n"));
        IapManager::Instance().SwitchToCloudData();
        IapManager::Instance().Install();
    }
};

TEST_F(MonthlyCardManagerTest, TheThirdSlotTakesTheBoughtCardOnceTheAdFreeProductIsPurchased) {
    MonthlyCardManager& cards = MonthlyCardManager::Instance();
    cards.Install();
    EXPECT_EQ(cards.MonthlyCardIDList, (std::vector<int>{13, 80, 90, 10}));
    IapManager::Instance().CreatePurchaseRecord(IapManager::Instance().AdFree());
    cards.Install();
    EXPECT_EQ(cards.MonthlyCardIDList, (std::vector<int>{13, 80, 100, 10}));
}

}  // namespace
