#include "data/activities/TrialLevelManager.h"

#include <gtest/gtest.h>

#include "config/TrialLevelConfig.h"
#include "engine/testing/EngineTest.h"

namespace {

class TrialLevelManagerTest : public engine::testing::EngineTest {};

// Sample trial 1 fights its battles 0 and 1 with pool rows 1 and 2.
TEST_F(TrialLevelManagerTest, RoleInfoIsANewRecordOfThePoolRowsSite) {
    auto role = TrialLevelManager::Instance().GetRoleInfo(1, 0, 0);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->roleId, 1001);
    EXPECT_EQ(role->roleLevel, 30);
    EXPECT_EQ(role->Star, 2);
    EXPECT_EQ(role->SkillEvolutionLevel, 1);
    EXPECT_EQ(role->PassiveSkillLevelDic, (std::map<int, int>{{303, 3}}));
    EXPECT_TRUE(role->EquipSlotDic.empty());

    auto equipped = TrialLevelManager::Instance().GetRoleInfo(1, 0, 5);
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->roleId, 1004);
    EXPECT_EQ(equipped->EquipSlotDic, (std::map<int, int>{{0, 401}, {1, 402}}));
    EXPECT_TRUE(equipped->PassiveSkillLevelDic.empty());

    auto second = TrialLevelManager::Instance().GetRoleInfo(1, 1, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->roleId, 1006);
    EXPECT_EQ(second->roleLevel, 40);
    EXPECT_NE(TrialLevelManager::Instance().GetRoleInfo(1, 0, 0), role);  // a new record each time
}

TEST_F(TrialLevelManagerTest, NoRoleWhereTheIndexSiteOrTrialHasNone) {
    struct Case {
        const char* name;
        int trial, idx, site;
    } cases[] = {{"empty site", 1, 0, 1}, {"index past the pool list", 1, 2, 0},
                 {"negative index", 1, -1, 0}, {"unknown trial", 99, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TrialLevelManager::Instance().GetRoleInfo(c.trial, c.idx, c.site), nullptr);
    }
}

}  // namespace
