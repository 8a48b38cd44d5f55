#include "data/community/HouseManager.h"

#include <gtest/gtest.h>

#include "config/HouseConfig.h"
#include "data/CommonData.h"
#include "engine/testing/EngineTest.h"

namespace {

class HouseManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        HouseConfig::SetString(
            "ID,Unlock,FitmentUnlock,Exp,HpAdd,Cost,ExpAdd,UnlockAttrbID,BuffID,BuffFrom\n"
            "int,int,string,int,int,int,int,int,int,int\n,,,,,,,,,\n"
            "1,1,f,0,0,0,0,0,0,0\n2,0,f,0,150,0,0,0,0,0\n3,1,f,0,300,0,0,0,0,0\n");
    }
};

TEST_F(HouseManagerTest, CurrentHpAddsTheRowOfTheLowerOfLevelAndMaximum) {
    HouseManager& house = HouseManager::Instance();
    EXPECT_EQ(house.GetHouseLevel(), 1);  // a new player's house
    EXPECT_EQ(house.HouseCurHP(), 200);
    struct Case {
        int level, maxLevel, hp;
    } cases[] = {{2, 3, 350}, {3, 3, 500}, {7, 3, 500}, {3, 2, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        house.MaxLevel = c.maxLevel;
        house.SetHouseLevel(c.level);
        EXPECT_EQ(house.HouseCurHP(), c.hp);
    }
}

TEST_F(HouseManagerTest, BuffTypeTruncatesTowardZero) {
    struct Case {
        int buffId, type;
    } cases[] = {{51001, 1}, {52999, 2}, {50000, 0}, {49500, 0}, {48000, -2}, {1, -49}, {0, -1}, {-5, -1}};
    for (const Case& c : cases) EXPECT_EQ(HouseManager::GetBuffTypeByBuffID(c.buffId), c.type) << c.buffId;
}

}  // namespace
