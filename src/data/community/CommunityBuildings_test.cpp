/*
 * Checks how the hospital turns the owned attributes in its record into row ids, and that a second
 * call refills the same list object instead of returning another one.
 */
#include <gtest/gtest.h>

#include "data/community/HospitalManager.h"
#include "engine/testing/EngineTest.h"

namespace {

class CommunityBuildingsTest : public engine::testing::EngineTest {};

TEST_F(CommunityBuildingsTest, TheHospitalListsTheLevelRowOfEveryOwnedAttributeInOneRefilledList) {
    HospitalManager& hospital = HospitalManager::Instance();
    EXPECT_TRUE(hospital.GetAttribsData().empty()) << "no record";
    // The expected ids equal attribute times 1000 plus level: {2, 1} gives 2001 and {1, 3} gives
    // 1003.
    hospital.Data().BuffIDDic = {{2, 1}, {1, 3}};
    const std::vector<int>& first = hospital.GetAttribsData();
    EXPECT_EQ(first, (std::vector<int>{2001, 1003})) << "in the record's order, the order of purchase";
    hospital.Data().BuffIDDic = {{4, 2}};
    const std::vector<int>& second = hospital.GetAttribsData();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, (std::vector<int>{4002}));
}

}  // namespace
