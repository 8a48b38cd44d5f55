/*
 * Checks level costs, passive offers, passive upgrades and the branches of a level-up against
 * sample roles. Random rolls are replaced by a scripted list of draws, and results are read from
 * the role record and the ordered event list. A test has to supply a draw for each roll it causes,
 * because the replacement takes the front of the list without checking that one is left.
 */
#include <gtest/gtest.h>

#include "config/PlayerCharacterConfig.h"
#include "data/roles/RoleGrowthTest.h"

namespace {

class CharacterGrowthTest : public RoleGrowthTest {
protected:
    /// Draws handed out in turn by the passive-offer roll.
    void Draws(std::vector<float> values) {
        draws = std::move(values);
        CharacterManager::PassiveRoll = [this] {
            const float v = draws.front();
            draws.erase(draws.begin());
            return v;
        };
    }
    void TearDown() override {
        // The roll function is static and its lambda holds this fixture, so leaving it set would
        // let a later test call into a destroyed object.
        CharacterManager::PassiveRoll = nullptr;
        RoleGrowthTest::TearDown();
    }
    std::vector<float> draws;
};

TEST_F(CharacterGrowthTest, LevelCostsFollowTheirStages) {
    PlayerCharacterConfig& row = *PlayerCharacterConfig::GetConfigByID(1001);
    row.UpgradeBaseCoin = 100;
    row.UpgradeCoinAdd = 10;
    row.UpgradeCoinStageAdd = 5;
    row.UpgradeBaseFrag = 2;
    row.UpgradeFragAdd = 1;
    // A stage length of 0 switches the fragment stage bonus off instead of dividing by zero.
    row.UpgradeFragStageLen = 0;
    CommonData::Instance->UpMaxFrag = 8;
    RoleInfo& info = Own(1001);
    // Coins show the stage: at level 10 a length of 10 gives 100 + 9 x 15 = 235, a length of 0
    // gives 100 + 9 x 10 = 190. Fragments show the cap: level 9 would cost 2 + 8 = 10 and is held
    // at 8, while level 4 costs 5.
    struct Case {
        int stageLen, level, coins, frags;
    } cases[] = {{10, 1, 100, 2}, {10, 9, 180, 8}, {10, 10, 235, 8}, {0, 10, 190, 8}, {0, 4, 130, 5}};
    for (const Case& c : cases) {
        row.UpgradeCoinStageLen = c.stageLen;
        info.roleLevel = c.level;
        EXPECT_EQ(Roles().UpgradeNeedCoin(1001), c.coins) << c.stageLen << " L" << c.level;
        EXPECT_EQ(Roles().UpgradeNeedFrag(1001), c.frags) << c.level;
    }
    // Role 1002 has no record, so the cost is 0 and the error is logged.
    EXPECT_EQ(Roles().UpgradeNeedCoin(1002), 0);
    EXPECT_TRUE(Logged("未解锁角色->1002"));
}

TEST_F(CharacterGrowthTest, MissedOffersRaiseTheChanceUntilAHitResetsIt) {
    PlayerCharacterConfig& row = *PlayerCharacterConfig::GetConfigByID(1001);
    row.PassiceBaseProb = 0.1f;
    row.PassiceUprob = 0.05f;
    RoleInfo& info = Own(1001);
    // Three misses lift the chance from 0.1 over 0.15 and 0.2 to 0.25, which the last draw just
    // meets.
    Draws({0.9f, 0.9f, 0.9f, 0.25f});
    for (int miss = 0; miss < 3; ++miss) EXPECT_FALSE(Roles().RefreshPassiveUp(1001));
    EXPECT_FLOAT_EQ(info.CurPassiveProb, 0.25f);
    EXPECT_TRUE(Roles().RefreshPassiveUp(1001));
    EXPECT_FLOAT_EQ(info.CurPassiveProb, 0.1f);

    info.PassiveSkillLevelDic[301] = CommonData::Instance->MaxPassiveLevel;
    EXPECT_FALSE(Roles().RefreshPassiveUp(1001));  // no draw left: none is taken
    EXPECT_FLOAT_EQ(info.CurPassiveProb, 0.1f);
}

TEST_F(CharacterGrowthTest, PassiveUpgradesGoRoundTheSixSkills) {
    RoleInfo& info = Own(1001);
    const auto& skills = PlayerCharacterConfig::GetConfigByID(1001)->PassiveSkills;
    // Seven upgrades visit indexes 0 to 5 and then 0 again, so skill 301 reaches level 2 and the
    // index ends at 1.
    for (int i = 0; i < 7; ++i) Roles().UpgradePassiveSkillLevel(1001, skills[info.CurPassiveIndex], DOT_ClaimWay::Video);
    // The message holds index 0, the slot that was upgraded, although the record has moved on to
    // 1.
    EXPECT_EQ(Only("msg 166").back(), "msg 166 1001 301 0");
    EXPECT_EQ(info.PassiveSkillLevelDic.at(301), 2);
    EXPECT_EQ(info.CurPassiveIndex, 1);
    EXPECT_TRUE(Sent(R"(dot PassiveSkillUpgrade {"velmora_arg0":1001,"velmora_arg1":301,"velmora_arg2":2,"velmora_arg3":2})"));
    EXPECT_EQ(shown.back().size(), 2u);

    info.PassiveSkillLevelDic[302] = CommonData::Instance->MaxPassiveLevel;
    events.clear();
    Roles().UpgradePassiveSkillLevel(1001, 302, DOT_ClaimWay::Normal);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(info.CurPassiveIndex, 1);
}

TEST_F(CharacterGrowthTest, ALevelUpWithoutEvolutionBringsTheStarItsLevelAllows) {
    // Star 1 then needs level 2 x (0 + 1) = 2, which the first level-up reaches.
    PlayerCharacterConfig::GetConfigByID(1001)->UpstarNeedLevelBase = 2;
    RoleInfo& info = Own(1001);
    // One draw is for the level-up and one for the star-up it triggers.
    Draws({1.0f, 1.0f});
    Roles().UpgradeRoleByID(1001);
    EXPECT_EQ(info.roleLevel, 2);
    EXPECT_EQ(info.Star, 1);
    // The star-up runs inside the level-up, so its message 110 comes before 109.
    EXPECT_EQ(Only("msg"), (std::vector<std::string>{"msg 137", "msg 110", "msg 109"}));
    EXPECT_TRUE(Sent("show Canvas_RoleRankUp"));
    EXPECT_TRUE(Sent("achievement 1 1 1001 1 2"));

    // Star 1 is the last of two rows: only the roll happens.
    events.clear();
    // A draw of 0 hits at any chance that is not negative.
    Draws({0.0f});
    Roles().UpstarRoleByID(1001);
    EXPECT_EQ(info.Star, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"show Canvas_PassiveSkill"}));
}

TEST_F(CharacterGrowthTest, AnEvolvingRoleOpensTheEvolutionScreenAtItsUnlockLevel) {
    RoleInfo& info = Own(1005);  // evolution level 2 opens at level 10
    info.roleLevel = 9;
    // The roll hits, but the evolution screen takes precedence and receives the offer as its
    // second argument.
    Draws({0.0f});
    Roles().UpgradeRoleByID(1005);
    EXPECT_EQ(info.Star, 0);
    ASSERT_EQ(Only("show"), (std::vector<std::string>{"show Canvas_RoleSkillEvolutionUp"}));
    // The cast needs the exact stored type, so the callback has to be passed as a std::function
    // and not as a bare lambda.
    auto followUp = std::any_cast<std::function<void()>>(shown.back().at(1));
    ASSERT_TRUE(followUp);
    followUp();
    EXPECT_EQ(Only("show").back(), "show Canvas_PassiveSkill");
}

}  // namespace
