#include <gtest/gtest.h>

#include "config/CommunityBuildConfig.h"
#include "data/community/CommunityManager.h"
#include "data/community/HospitalManager.h"
#include "engine/testing/EngineTest.h"

namespace {

class CommunityBuildingsTest : public engine::testing::EngineTest {};

TEST_F(CommunityBuildingsTest, ABuildingIsUnlockedOnlyWhenBuiltInAnUnlockedArea) {
    CommunityBuildConfig::SetString(
        "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
        "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
        "19000,0,0,,,1,0,,,0\n"
        "13000,0,0,,,0,0,,,0\n");
    CommunityManager& community = CommunityManager::Instance();
    EXPECT_FALSE(community.IsUnlockBuild(13000)) << "no record";
    const struct {
        int building;
        std::map<int, int> levels;
        std::vector<int> areas;
        bool unlocked;
    } cases[] = {
        {13000, {}, {0}, false},              // not yet available
        {13000, {{13000, 0}}, {0}, false},    // available, not built
        {13000, {{13000, 1}}, {0}, true},
        {19000, {{19000, 3}}, {0}, false},    // its area is still locked
        {19000, {{19000, 3}}, {0, 1}, true},
        {17000, {{17000, 1}}, {0, 1}, false}, // built but without a row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        community.Data().BuildLevelDic = c.levels;
        community.Data().UnlockArea = c.areas;
        EXPECT_EQ(community.IsUnlockBuild(c.building), c.unlocked);
    }
}

TEST_F(CommunityBuildingsTest, TheHospitalListsTheLevelRowOfEveryOwnedAttributeInOneRefilledList) {
    HospitalManager& hospital = HospitalManager::Instance();
    EXPECT_TRUE(hospital.GetAttribsData().empty()) << "no record";
    hospital.Data().BuffIDDic = {{2, 1}, {1, 3}};
    const std::vector<int>& first = hospital.GetAttribsData();
    EXPECT_EQ(first, (std::vector<int>{1003, 2001}));
    hospital.Data().BuffIDDic = {{4, 2}};
    const std::vector<int>& second = hospital.GetAttribsData();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, (std::vector<int>{4002}));
}

}  // namespace
