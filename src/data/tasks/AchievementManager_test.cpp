/*
 * Runs the achievement manager on a small table of four rows in two chapters, with three roles
 * supplying the game state. The fixture creates the records and a change counter but installs
 * nothing; Start does that and then raises the end of the data install, which is what fills the
 * list. From there the tests send events, broadcasts and claims, or edit the record directly, and
 * compare progress and notifications.
 */
#include "data/tasks/AchievementManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "config/AchievementTaskConfig.h"
#include "config/BonusTaskConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/tasks/TaskDataManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

constexpr auto kLevel = AchievementType::UpgradeRole;

class AchievementManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Role levels by role and quality, any third value: counting in chapter 1, gated
        // to chapter 1, counting in chapter 2; a house level of 8.
        AchievementTaskConfig::SetString(
            "h\nh\nh\n"
            "4101,0,1,1,0,1,0;0,G;G,AND,20,0,0,1\n"
            "4102,1,1,1,0,1,0;0,G;G,AND,20,0,0,2\n"
            "4103,0,2,2,0,1,1003;0,E;G,AND,3,0,0,1\n"
            "4104,0,2,2,0,5,8,GE,,1,0,0,2\n");
        // One row, so a BonusTaskGetPro of 1 is enough for Unlock.
        BonusTaskConfig::SetString("h\nh\nh\n3001,1,0,-1,-1,-1,2,1,100,10\n");
        CharacterManager& roles = CharacterManager::Instance();
        roles.SwitchToCloudData();
        // Levels 1, 4 and 10 lie 0, 3 and 9 above the first, which gives the starting counts
        // expected below.
        for (auto [id, level] : {std::pair{1001, 1}, {1002, 4}, {1003, 10}}) {
            roles.Data().RoleInfoDic[id] = RoleInfo(id);
            roles.Data().RoleInfoDic[id].roleLevel = level;
        }
        TaskDataManager::Instance().SwitchToCloudData();
        Achievements().SwitchToCloudData();
        // Added before the set-up runs, so the notification from Init is counted as well.
        Achievements().OnAchievementDataChanged.Add([this] { ++changes; });
    }
    AchievementManager& Achievements() { return AchievementManager::Instance(); }
    // Install only subscribes; the list and the index appear when the delegate is invoked.
    void Start() {
        Achievements().Install();
        DataManager::Instance().DataInstallEnd.Invoke();
    }
    int Progress(int id) {
        for (const Achievement& a : Achievements().LocalData()->AchievementList)
            if (a.m_id == id) return a.m_progress;
        // Lies outside the range of real progress, so a missing record cannot pass for one at 0.
        return -100;
    }
    int changes = 0;
};

TEST_F(AchievementManagerTest, NewAchievementsStartFromTheRolesAndChapterGatedOnesFromZero) {
    Start();
    ASSERT_EQ(Achievements().LocalData()->AchievementList.size(), 4u);
    EXPECT_EQ(Progress(4101), 3 + 9);  // levels 4 and 10 count their levels above the first
    EXPECT_EQ(Progress(4102), 0);
    EXPECT_EQ(Progress(4103), 3);      // role 1003's nine levels, capped at the target
    EXPECT_EQ(Progress(4104), 0);      // the house is not at level 8
    EXPECT_EQ(changes, 1);
}

TEST_F(AchievementManagerTest, EventsCountUnderTheConditionAndChapterGatesWaitForTheirChapter) {
    Start();
    // The first element is the amount: 12 from the set-up plus 1 gives 13.
    Achievements().TriggerAchievementTask(kLevel, {1, 1002, 2, 5});
    EXPECT_EQ(Progress(4101), 13);
    EXPECT_EQ(Progress(4102), 0);  // achievements are not shown yet
    // Unlock needs this flag and the claimed bonus task below; the fixture's fresh record has
    // neither.
    Achievements().LocalData()->unlocked = true;
    TaskDataManager::Instance().LocalData()->BonusTaskGetPro = 1;
    ASSERT_TRUE(Achievements().Unlock());
    // Chapter 1 is still current, so the gated 4102 now counts beside 4101: 0 + 2 and 13 + 2.
    Achievements().TriggerAchievementTask(kLevel, {2, 1002, 2, 6});
    EXPECT_EQ(Progress(4101), 15);
    EXPECT_EQ(Progress(4102), 2);
    // Quality 0 fails "G 0"; an event without its arguments matches nothing.
    Achievements().TriggerAchievementTask(kLevel, {1, 1002, 0, 6});
    Achievements().TriggerAchievementTask(kLevel, {});
    EXPECT_EQ(Progress(4101), 15);
}

TEST_F(AchievementManagerTest, CompletingAnAchievementNotifiesOnceAndStopsItsCount) {
    Start();
    // Discards the notification of the set-up itself.
    changes = 0;
    // 12 + 50 would be 62; the count stops at the target of 20.
    Achievements().TriggerAchievementTask(kLevel, {50, 1001, 1, 2});
    EXPECT_EQ(Progress(4101), 20);
    EXPECT_EQ(changes, 1);
    // A completed achievement is skipped before the amount is added, so a negative one cannot
    // reopen it.
    Achievements().TriggerAchievementTask(kLevel, {-5, 1001, 1, 2});
    EXPECT_EQ(Progress(4101), 20);
    EXPECT_EQ(changes, 1);
}

// Installed but without the end of the data install, so there is neither a list to fill nor an
// index to search.
TEST_F(AchievementManagerTest, EventsBeforeTheSetUpAreNotCounted) {
    Achievements().Install();
    Achievements().TriggerAchievementTask(kLevel, {1, 1002, 2, 5});
    EXPECT_TRUE(Achievements().LocalData()->AchievementList.empty());
}

TEST_F(AchievementManagerTest, ARowAddedByANewTableStartsFromTheStateAndOthersKeepTheirCount) {
    Start();
    // Takes 4101 from 12 to 17, a count the state alone would not give, so a recount would show.
    Achievements().TriggerAchievementTask(kLevel, {5, 1001, 1, 2});
    AchievementTaskConfig::SetString(
        "h\nh\nh\n"
        "4101,0,1,1,0,1,0;0,G;G,AND,20,0,0,1\n"
        "4105,0,1,1,0,1,0;0;5,G;G;GE,AND;AND,9,0,0,2\n");
    AchievementTaskConfig::SetValue();
    // Two rows against four records start the merge: 4105 is appended and seeded, while 4101 is
    // already held and left alone.
    MsgManager::Instance().Broadcast(BattleMsg::GetBonusTask);  // the set-up runs again
    EXPECT_EQ(Progress(4101), 17);
    EXPECT_EQ(Progress(4105), 1);  // one role at level 5 or more
    // Reaches 4105 only if the index was rebuilt after the record was added.
    Achievements().TriggerAchievementTask(kLevel, {1, 1003, 3, 11});
    EXPECT_EQ(Progress(4105), 2);
}

TEST_F(AchievementManagerTest, AClaimedBonusTaskRunsTheSetUpAgain) {
    Start();
    changes = 0;
    MsgManager::Instance().Broadcast(BattleMsg::GetBonusTask);
    EXPECT_EQ(changes, 1);
    Achievements().Uninstall();
    // Uninstall cleared the subscribers. Without adding the counter again, the last check would
    // hold even if the broadcast still ran the set-up.
    Achievements().OnAchievementDataChanged.Add([this] { ++changes; });
    MsgManager::Instance().Broadcast(BattleMsg::GetBonusTask);
    EXPECT_EQ(changes, 1);
}

TEST_F(AchievementManagerTest, OnlyANewAccountSeesAchievements) {
    Achievements().FirstIniteData();
    EXPECT_TRUE(Achievements().LocalData()->unlocked);
}

TEST_F(AchievementManagerTest, TheLowestChapterWithAnOpenAchievementIsShownUntilAllOfItAreClaimed) {
    Start();
    const auto ids = [this] {
        std::vector<int> out;
        for (const Achievement* a : Achievements().CurChapterList()) out.push_back(a->m_id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{4101, 4102}));
    EXPECT_FALSE(Achievements().HasReward());  // 4103 of chapter 2 is complete, but not shown
    // Stays valid through the test, because nothing adds records to the list after Start.
    Achievement& first = *Achievements().CurChapterList()[0];
    changes = 0;
    EXPECT_FALSE(Achievements().ClaimAchievment(first));  // 12 of 20
    EXPECT_EQ(changes, 0);

    // Writes the progress directly, past Check, so no notification is raised. The chapter stays
    // the same, as nothing is claimed yet.
    for (Achievement* a : Achievements().CurChapterList()) a->m_progress = 20;
    EXPECT_TRUE(Achievements().HasReward());
    Achievement& second = *Achievements().CurChapterList()[1];
    // Claims 4102 while 4101 is still open, which keeps chapter 1 current and lets the order
    // within it be checked.
    EXPECT_TRUE(Achievements().ClaimAchievment(second));
    EXPECT_FALSE(Achievements().ClaimAchievment(second));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ids(), (std::vector<int>{4101, 4102}));  // the claimed one last
    // The last claim of chapter 1 drops the cached chapter, so the next list comes from chapter 2.
    EXPECT_TRUE(Achievements().ClaimAchievment(*Achievements().CurChapterList()[0]));
    // Chapter 2: the complete one first.
    EXPECT_EQ(ids(), (std::vector<int>{4103, 4104}));
    EXPECT_TRUE(Achievements().HasReward());
    // Eight is enough to complete both achievements of chapter 2.
    for (Achievement* a : Achievements().CurChapterList()) a->m_progress = 8;
    // The loop walks the list returned at its start, so the claims made inside it do not disturb
    // it.
    for (Achievement* a : Achievements().CurChapterList()) Achievements().ClaimAchievment(*a);
    EXPECT_TRUE(Achievements().CurChapterList().empty());
    EXPECT_FALSE(Achievements().HasReward());
}

TEST_F(AchievementManagerTest, AnUpgradeRecountsOpenAchievementsFromTheStateWithoutCountingTwice) {
    Start();
    auto& list = Achievements().LocalData()->AchievementList;
    const auto at = [&](int id) -> Achievement& {
        return *std::find_if(list.begin(), list.end(), [id](const Achievement& a) { return a.m_id == id; });
    };
    at(4101).m_progress = 15;  // events counted more than the state shows (12)
    // Raises what the state shows for 4101 from 12 to 3 + 10 = 13, still below the 15 held.
    CharacterManager::Instance().Data().RoleInfoDic[1003].roleLevel = 11;
    Achievements().UpVersion();
    EXPECT_EQ(Progress(4101), 15);
    // Now below the state's 13. Adding without zeroing first would give 18.
    at(4101).m_progress = 5;
    Achievements().UpVersion();
    EXPECT_EQ(Progress(4101), 3 + 10);  // the state's count wins, once
    EXPECT_EQ(Progress(4102), 0);       // chapter-gated: nothing from the state
    // Complete and claimed, so the recount must leave it as it is.
    at(4103).m_isClaim = true;
    at(4103).m_progress = 3;
    Achievements().UpVersion();
    EXPECT_EQ(Progress(4103), 3);
}

}  // namespace
