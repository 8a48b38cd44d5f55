/*
 * Checks the attack formula, power, battle attack and the unlock bonuses against values worked out
 * by hand. Each test sets the coefficients in the live config row and, where an interval matters,
 * puts a skill into the skill manager's table before calling the manager. Expected values lie at
 * rounding points or follow from the order of the steps, so a regrouped formula is likely to show
 * here.
 */
#include <gtest/gtest.h>

#include "config/PlayerCharacterConfig.h"
#include "config/RuneConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/roles/SkillManager.h"

namespace {

class CharacterPowerTest : public RoleGrowthTest {
protected:
    // Writes to the shared row itself, so each later call for that role sees the new values until
    // the row is set again.
    PlayerCharacterConfig& Row(int id, int attack, float cl, float cs) {
        PlayerCharacterConfig& row = *PlayerCharacterConfig::GetConfigByID(id);
        row.Attack = attack;
        row.LevelAddCoefficient = cl;
        row.StarAddCoefficient = cs;
        return row;
    }
};

TEST_F(CharacterPowerTest, AttackFollowsTheLevelInSinglePrecisionAndRoundsHalvesToEven) {
    struct Case {
        int attack;
        float cl, cs;
        int level;
        std::int64_t expected;
    } cases[] = {
        {77, 9.0f, 9.0f, 1, 77},      // level 1 is the base whatever the coefficients
        {100, 0.05f, 0.1f, 2, 100},   // T = 2
        {100, 0.05f, 0.1f, 3, 120},   // T = 8
        {25, 0.0f, -0.5f, 2, 12},     // 12.5
        {27, 0.0f, -0.5f, 2, 14},     // 13.5
        {45, 0.1f, 0.2f, 10, 819},
    };
    // At level 10 T is 330, so the factor is 0.05 x 328 + 1 - 1 + 1.8 = 18.2 and 45 becomes 819.
    // The two cases with a factor of 0.5 pin the rounding: 12.5 goes down to 12, 13.5 up to 14.
    for (const Case& c : cases) {
        Row(1001, c.attack, c.cl, c.cs);
        EXPECT_EQ(Roles().CountAttack(1001, c.level, -1), c.expected) << c.attack << " L" << c.level;
    }
    Own(1001);
    // Different star arguments must give the same attack.
    EXPECT_EQ(Roles().CountAttack(1001, 3, 0), Roles().CountAttack(1001, 3, 5));
    // The row still holds the last case, whose base attack is 45.
    EXPECT_EQ(Roles().CountAttack(1001), 45);  // owned level 1
}

TEST_F(CharacterPowerTest, BattleAttackAddsRuneAndBuffSharesAndSumsOnlyRealSites) {
    Row(1001, 100, 0.05f, 0.1f);
    RoleInfo& info = Own(1001);
    RuneConfig::GetConfigByID(401)->AddAttrRatio = {0.1f, 0, 0, 0};
    // Written straight into the record, which leaves the item store and slot checks out of this
    // test.
    info.EquipSlotDic[0] = 401;
    BuffManager::Instance().AddComBuff(1);  // DOUBLE_ATK 0.5
    EXPECT_EQ(Roles().GetRoleBattleAttack(&info), 165);  // 100 + 10, then + 55
    EXPECT_EQ(Roles().GetRoleBattleAttack(nullptr), 0);

    // Key 7 is not a real site, so two roles of 165 each count and the total is 330.
    const std::map<int, RoleInfo> sites{{0, info}, {2, info}, {7, info}};
    EXPECT_EQ(Roles().GetTotalBattleAttackOnSite(sites), 330);
}

TEST_F(CharacterPowerTest, PowerScalesTheAttackRateOfOwnedRolesOnly) {
    Row(1001, 25, 0.1f, 0.2f);  // PowerCoefficient 1.2, normal skill 2101
    auto skill = std::make_shared<BattleSkillData>();
    skill->SkillSpceTime = 0.5f;
    SkillManager::Instance().m_BattleSkillDataDic.item[2101] = skill;
    // The skill and the row are in place, so the 0 comes from the missing record alone.
    EXPECT_EQ(Roles().CountPower(1001), 0);
    Own(1001);
    // An interval of 0.5 means two attacks a second: 1.2 x (2 x 25) = 60.
    EXPECT_EQ(Roles().CountPower(1001), 60);
    // AllRolePower sums the roles placed on battle sites, so the role needs a site first.
    Roles().SetRoleInfoSite(0, 1001);
    EXPECT_EQ(Roles().AllRolePower(), 60);
    // The manager's table points to this same object, so the change takes effect at once. An
    // interval of 0 has to give 0 power and no division.
    skill->SkillSpceTime = 0;
    EXPECT_EQ(Roles().CountPower(1001), 0);
    Own(1002);  // the sample normal skill 2102 waits 1.2 s
    EXPECT_EQ(Roles().CountPower(1002), 30);
}

TEST_F(CharacterPowerTest, EvolutionAndEquipmentAddAttackFromTheirUnlockLevels) {
    // Role 1005: evolution level 2 opens at level 10 with 10 %; equipment 502 works from
    // level 10 and adds 0.05 of A(10) per equipment level. A(10) = 819.
    Row(1005, 45, 0.1f, 0.2f);
    RoleInfo& info = Own(1005);
    EXPECT_EQ(Roles().GetSkillEvolustionAddedAttackValue(&info), 0);  // level 1 row gives 0 %
    info.SkillEvolutionLevel = 2;
    // 10 % of 819 is 81.9, although the role itself is still at level 1: the bonus uses the unlock
    // level.
    EXPECT_EQ(Roles().GetSkillEvolustionAddedAttackValue(&info), 82);
    EXPECT_EQ(Roles().GetCharacterEquipmentAddAttack(&info), 0);  // below the unlock level
    info.roleLevel = 10;
    info.EquipSlotDic[0] = 403;  // AddLevel 2: equipment level 3
    EXPECT_EQ(Roles().GetCharacterEquipmentAddAttack(&info), 123);  // 40.95 x 3 = 122.85
    EXPECT_EQ(Roles().GetSkillEvolustionAddedAttackValue(nullptr), 0);

    auto skill = std::make_shared<BattleSkillData>();
    skill->SkillSpceTime = 2.0f;
    skill->SkillSpceTimeRota = 1.0f;
    // The star comes from the unlock level and not from the record, so the test does not set
    // info.Star.
    SkillManager::Instance().m_BattleSkillDataDic.item[2105] = skill;
    // Level 10 allows star 1 (10 per star), whose copy waits 2 / (1 + 1); then x 0.5 x 5 %.
    EXPECT_FLOAT_EQ(Roles().GetSkillEvolustionSubAttackSpeed(&info), 0.025f);
}

}  // namespace
