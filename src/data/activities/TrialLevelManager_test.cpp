/*
 * Checks the trial records' daily counters, the claim rule, the saved JSON form and the look-up of
 * a trial's roles. The fixture loads a one-row table before it installs the manager and adds the
 * record of trial 7, and the first three tests act on that record. The last two read the table
 * again and ask for roles by trial, battle index and site, leaving the record alone.
 */
#include "data/activities/TrialLevelManager.h"

#include <gtest/gtest.h>

#include <string>

#include "config/TrialLevelConfig.h"
#include "data/account/AccountManager.h"
#include "data/json/JsonMapper.h"
#include "engine/testing/EngineTest.h"

namespace {

class TrialLevelManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Trial 7: two battles a day, one reward a day.
        TrialLevelConfig::SetString("h\nh\nh\n7,bg,2;2,3;3,,1;1,2,1,101|50\n");
        // SetValue reads the text set just above, so the two calls must keep this order.
        TrialLevelConfig::SetValue();
        Trials().SwitchToCloudData();
        Trials().Install();
        Trials().AddRecord(7);
    }
    void TearDown() override {
        Trials().Uninstall();
        EngineTest::TearDown();
    }
    static TrialLevelManager& Trials() { return TrialLevelManager::Instance(); }
    // Dereferences without a check, so it may be called only while record 7 exists; after
    // RemoveRecord(7) the look-up gives null.
    static TrialLevel& Trial() { return *Trials().GetRecord(7); }
};

TEST_F(TrialLevelManagerTest, OneRewardADayHoweverManyChainsAreWon) {
    TrialLevel& trial = Trial();
    EXPECT_FALSE(trial.HasRewardUnClaim());
    trial.ClaimReward();
    EXPECT_EQ(trial.dailyClaimRewardCount, 0) << "nothing won yet";
    // Two wins against a limit of one claim: after the first claim a win is still left over, and
    // the limit alone closes the reward.
    trial.CompleteLevel();
    trial.CompleteLevel();
    EXPECT_TRUE(trial.HasRewardUnClaim());
    trial.ClaimReward();
    EXPECT_TRUE(trial.HasClaimedAll());
    EXPECT_FALSE(trial.HasRewardUnClaim()) << "two chains won, one reward a day";
    trial.ClaimReward();
    EXPECT_EQ(trial.dailyClaimRewardCount, 1);
}

TEST_F(TrialLevelManagerTest, TheDaysBattlesAndCountersClearAtTheNewDay) {
    TrialLevel& trial = Trial();
    // The row allows two battles: with one counted a battle is still open, with two counted none
    // is.
    trial.CountBattle();
    EXPECT_TRUE(trial.CanBattle());
    trial.CountBattle();
    EXPECT_FALSE(trial.CanBattle());
    trial.CompleteLevel();
    trial.ClaimReward();
    // The event is raised by hand, without moving the clock. The counters are read through the
    // same reference afterwards, so they must be cleared in the record itself.
    AccountManager::Instance().OnNewDay.Invoke();
    EXPECT_EQ(trial.dailyBattleCount, 0);
    EXPECT_EQ(trial.dailyClaimRewardCount, 0);
    EXPECT_EQ(trial.dailyCompleteLevelCount, 0);
    EXPECT_TRUE(trial.CanBattle());
    EXPECT_FALSE(TrialLevel(99).CanBattle()) << "no row, no battle";
}

TEST_F(TrialLevelManagerTest, RecordsRoundTripAndLogDuplicates) {
    Trial().CountBattle();
    Trial().CompleteLevel();
    // The battle count of 1 checked below shows that a second add leaves the existing record as it
    // was.
    Trials().AddRecord(7);
    EXPECT_TRUE(Logged("TrialLevelManager.AddRecord Duplicate 7"));
    EXPECT_EQ(Trial().dailyBattleCount, 1);
    const std::string json = data::JsonMapper::ToJson(*Trials().LocalData());
    for (const char* key : {"trialLevelRecords", "dailyBattleCount", "dailyClaimRewardCount", "dailyCompleteLevelCount"})
        EXPECT_NE(json.find(std::string("\"") + key + "\""), std::string::npos) << key;
    auto back = data::JsonMapper::ToObject<TrialLevelLocalData>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->trialLevelRecords.at(7).dailyCompleteLevelCount, 1);
    Trials().RemoveRecord(7);
    EXPECT_EQ(Trials().GetRecord(7), nullptr);
}

// Sample trial 1 (the sample table, read again) fights its battles 0 and 1 with pool rows 1 and 2.
TEST_F(TrialLevelManagerTest, RoleInfoIsANewRecordOfThePoolRowsSite) {
    // The table from SetUp has a row for trial 7 alone, so trial 1 needs this second read.
    TrialLevelConfig::SetValue();
    auto role = TrialLevelManager::Instance().GetRoleInfo(1, 0, 0);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->roleId, 1001);
    EXPECT_EQ(role->roleLevel, 30);
    EXPECT_EQ(role->Star, 2);
    EXPECT_EQ(role->SkillEvolutionLevel, 1);
    EXPECT_EQ(role->PassiveSkillLevelDic, (std::map<int, int>{{303, 3}}));
    EXPECT_TRUE(role->EquipSlotDic.empty());

    // Site 5 mirrors site 0: slots filled and no passive skills, so both dictionaries are seen
    // full and empty.
    auto equipped = TrialLevelManager::Instance().GetRoleInfo(1, 0, 5);
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->roleId, 1004);
    EXPECT_EQ(equipped->EquipSlotDic, (std::map<int, int>{{0, 401}, {1, 402}}));
    EXPECT_TRUE(equipped->PassiveSkillLevelDic.empty());

    // Battle 1 takes the other pool row, hence level 40 where battle 0 gave 30.
    auto second = TrialLevelManager::Instance().GetRoleInfo(1, 1, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->roleId, 1006);
    EXPECT_EQ(second->roleLevel, 40);
    EXPECT_NE(TrialLevelManager::Instance().GetRoleInfo(1, 0, 0), role);  // a new record each time
}

TEST_F(TrialLevelManagerTest, NoRoleWhereTheIndexSiteOrTrialHasNone) {
    TrialLevelConfig::SetValue();
    // Each case spoils one argument of a call that otherwise finds a role: index 2 is one past the
    // battles 0 and 1, and site 1 is empty in a pool row that has roles at sites 0 and 5.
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
