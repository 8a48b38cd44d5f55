#include "data/progression/ExpeditionInstanceManager.h"

#include <gtest/gtest.h>

#include "config/ExpeditionInstanceLevelConfig.h"
#include "data/CommonData.h"
#include "engine/testing/EngineTest.h"

namespace {

class ExpeditionInstanceManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
    }
    ExpeditionInstanceManager& Expedition() { return ExpeditionInstanceManager::Instance(); }
};

TEST_F(ExpeditionInstanceManagerTest, StaminaAndHiredAttackFallBackWhenNotRecorded) {
    CommonData::Instance->ExpeditionRolePhysicalMax = 40;
    Expedition().Data().RolePhysicalDic = {{1001, 3}, {1002, 0}};
    Expedition().Data().PostStationRoleDic = {{-1003, 5000000000LL}};
    EXPECT_EQ(Expedition().GetRolePhysical(1001), 3);
    EXPECT_EQ(Expedition().GetRolePhysical(1002), 0);
    EXPECT_EQ(Expedition().GetRolePhysical(1004), 40);
    EXPECT_EQ(Expedition().GetPostStationRoleAttack(-1003), 5000000000LL);
    EXPECT_EQ(Expedition().GetPostStationRoleAttack(-1004), 0);
}

TEST_F(ExpeditionInstanceManagerTest, LevelDataTakesTheLayersRowAndTheLastRowPastTheEnd) {
    const auto& rows = ExpeditionInstanceLevelConfig::ConfigList();
    ASSERT_GE(rows.size(), 2u);
    struct Case {
        int layer, id;
    } cases[] = {{0, rows[0]->ID}, {1, rows[1]->ID}, {100, rows.back()->ID}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        auto level = Expedition().CreateLevelData(c.layer);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->id, c.id);
        EXPECT_FALSE(level->key.has_value());
        ASSERT_NE(level->Config(), nullptr);
        EXPECT_EQ(level->Config()->ID, c.id);
    }
    EXPECT_EQ(Expedition().CreateLevelData(-1), nullptr);
}

}  // namespace
