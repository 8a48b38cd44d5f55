/*
 * Exercises the line-up through the singleton manager: seating, stamina, battle warnings, hires,
 * power, the sorted role list and bonds. The fixture sets a fixed clock and records the site of
 * each seat message, so a test can check both the resulting state and the order of notifications.
 * Several tests write the manager's saved data directly to reach a starting point, and then have
 * to set the derived maps themselves. Negative ids stand for hired copies throughout, and each is
 * treated as a role separate from its owned counterpart.
 */
#include <climits>

#include <gtest/gtest.h>

#include "config/PlayerCharacterConfig.h"
#include "data/roles/FriendManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/roles/SkillManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "engine/core/Loop.h"
#include "framework/BattleMsg.h"
#include "framework/TimeTools.h"

namespace {

class ExpeditionLineUpTest : public RoleGrowthTest {
protected:
    void SetUp() override {
        RoleGrowthTest::SetUp();
        TimeTools::SetDateTimeStart(1'700'000'000);
        MsgManager::Instance().Register(BattleMsg::ChangeExpeditionInstanceBattleRole,
                                        MsgManager::MsgDelegate::Make([this](MsgArgs* args) {
                                            // A message without arguments is recorded as -100, so
                                            // it shows up as a wrong entry and is not missed.
                                            seatMsgs.push_back(args ? args->Get<int>(0) : -100);
                                        }));
    }
    ExpeditionInstanceManager& E() { return ExpeditionInstanceManager::Instance(); }
    /// Normal-attack interval of role 1001 (skill 2101) and its row's numbers.
    void Rate(float interval, float coefficient, int attack) {
        // Puts fresh skill data in place for skill 2101 and edits the shared config row, so a
        // later call replaces the numbers of an earlier one.
        auto skill = std::make_shared<BattleSkillData>();
        skill->SkillSpceTime = interval;
        SkillManager::Instance().m_BattleSkillDataDic.item[2101] = skill;
        PlayerCharacterConfig& row = *PlayerCharacterConfig::GetConfigByID(1001);
        row.PowerCoefficient = coefficient;
        row.Attack = attack;
    }
    std::vector<int> seatMsgs;
};

// Covers the ways a seat can change, with the seats before and after and the sites reported. In a
// swap, the site the role leaves is reported first and the one it was placed on second, as the {1,
// 0} of the last case shows.
TEST_F(ExpeditionLineUpTest, SeatingSwapsMovesOrPushesOutAndBroadcastsTheChangedSites) {
    struct Case {
        const char* name;
        std::map<int, int> seats;
        int site, role;
        bool changed;
        std::map<int, int> after;
        std::vector<int> msgs;
    } cases[] = {
        {"seated roles swap", {{0, 12}, {1, 7}}, 1, 12, true, {{0, 7}, {1, 12}}, {0, 1}},
        {"a role from the list pushes the occupant out", {{1, 7}}, 1, 9, true, {{1, 9}}, {1}},
        {"a move to an empty site leaves the old one empty", {{0, 12}}, 3, 12, true, {{3, 12}}, {0, 3}},
        {"the same site changes nothing", {{0, 12}}, 0, 12, false, {{0, 12}}, {}},
        {"a hired copy is a role of its own", {{0, 12}}, 1, -12, true, {{0, 12}, {1, -12}}, {1}},
        {"a hired copy swaps like any role", {{0, -12}, {1, 7}}, 0, 7, true, {{0, 7}, {1, -12}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        E().Data().BattleRoleDic = c.seats;
        E().RoleToSite.clear();
        // The seats are written straight into the data, so the reverse map has to be built by
        // hand; SetRoleInfoSite reads it to find where the role sat.
        for (const auto& [site, role] : c.seats) E().RoleToSite[role] = site;
        seatMsgs.clear();
        EXPECT_EQ(E().SetRoleInfoSite(c.site, c.role), c.changed);
        EXPECT_EQ(E().Data().BattleRoleDic, c.after);
        EXPECT_EQ(seatMsgs, c.msgs);
        // Inverting the expected seats and comparing the whole map also catches stale entries of
        // roles that were pushed out.
        std::map<int, int> reverse;
        for (const auto& [site, role] : c.after) reverse[role] = site;
        EXPECT_EQ(E().RoleToSite, reverse);
        for (const auto& [site, role] : c.after) {
            EXPECT_EQ(E().GetRoleIdBySite(site), role);
            EXPECT_TRUE(E().IsOnline(role));
        }
    }
    EXPECT_EQ(E().GetRoleIdBySite(5), -1);
    // The last case leaves -12 seated and 12 not, so a hired copy does not put its owned role
    // online.
    EXPECT_FALSE(E().IsOnline(12));
}

TEST_F(ExpeditionLineUpTest, StaminaStaysWithinZeroAndTheMaximumAndAFullRoleKeepsNoEntry) {
    CommonData::Instance->ExpeditionRolePhysicalMax = 100;
    int changes = 0;
    E().OnPhysicalDataChanged.Add([&] { ++changes; });
    // The cases build on one another: role 12 goes from 100 to 70 and then back to 100, and role 7
    // drops to 0 before it gains 20. The INT_MIN and INT_MAX amounts check that the sum does not
    // wrap.
    struct Case {
        int role, num, stamina;
        bool stored;
    } cases[] = {
        {12, -30, 70, true}, {12, 50, 100, false}, {7, -150, 0, true},     {7, 20, 20, true},
        {9, INT_MIN, 0, true}, {9, INT_MAX, 100, false}, {-12, -1, 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + " " + std::to_string(c.num));
        const int before = changes;
        E().AddRolePhysical(c.role, c.num);
        EXPECT_EQ(E().GetRolePhysical(c.role), c.stamina);
        EXPECT_EQ(E().Data().RolePhysicalDic.contains(c.role), c.stored);
        // One event is expected per call, even when clamping swallowed most of the amount.
        EXPECT_EQ(changes, before + 1);
    }
    EXPECT_EQ(E().GetRolePhysical(12), 100) << "the hired copy's stamina is its own";

    // The whole line-up, seat by seat; the doctor sees those below its threshold.
    E().Data().BattleRoleDic = {{0, 12}, {2, 7}, {4, -12}};
    CommonData::Instance->ExpeditionDoctorPhysicalRecoveryThreshold = 15;
    changes = 0;
    E().AddRolePhysical(-10);
    // Three seated roles give three events, since each is changed by a call of its own.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(E().GetRolePhysical(12), 90);
    EXPECT_EQ(E().GetRolePhysical(7), 10);
    // The hired copy stood at 99 after the cases above, so 99 - 10 = 89, apart from the 90 of role
    // 12.
    EXPECT_EQ(E().GetRolePhysical(-12), 89);
    // Only role 7, with 10, is below 15.
    EXPECT_EQ(E().DoctorPhysicalNotEnouchRoleList(), (std::vector<int>{7}));
}

TEST_F(ExpeditionLineUpTest, ABattlesWarningUsesTheRowItIsGeneratedWithAndTheNextRowForMinusOne) {
    // Unlocked before the install because the manager builds no map while the function is closed,
    // and the -1 cases need the map's row count.
    OpenFuncManager::Instance().UnlockFuncID(ExpeditionInstanceManager::FUNC_ID);
    E().Install();
    // One step of the loop lets the manager do its first-frame work before the test relies on it.
    engine::Loop::Step(0.02);
    ASSERT_TRUE(E().HasUnlock());
    // Sample rows cost 10, 15, 20, 25 and 30 stamina; the map has five rows.
    E().Data().BattleRoleDic = {{0, 1001}, {1, 1002}};
    // With 12 and 22 stamina the costs split the roles: 10 lists neither, 15 and 20 list only
    // 1001, and 30 lists both.
    E().Data().RolePhysicalDic = {{1001, 12}, {1002, 22}};
    struct Case {
        std::vector<std::string> path;
        int levelId;
        std::vector<int> tired;
    } cases[] = {
        {{"0_0"}, -1, {1001}},                          // row 1: 15
        {{"0_0", "1_0", "2_1", "3_0"}, -1, {1001, 1002}},  // row 4: 30
        {{"0_0", "1_0", "2_1", "3_0", "4_0"}, -1, {1001, 1002}},  // the end point: still the last row
        {{"0_0"}, 0, {}},
        {{"0_0"}, 2, {1001}},
        {{"0_0"}, 9, {1001, 1002}},  // past the table: the last row, as the generator takes it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.back() + " " + std::to_string(c.levelId));
        // Only the last key of the path matters for the -1 cases; an explicit level id ignores the
        // path.
        E().Data().PathList = c.path;
        EXPECT_EQ(E().GetBattlePhysicalNotEnouchRoleList(c.levelId), c.tired);
    }
    // Takes the frame hook and the handlers off the singleton, which outlives this test.
    E().Uninstall();
}

// The flag is cleared by hand between the hires, so that the second call with the same id can be
// seen to leave it alone and to keep 500 instead of 900.
TEST_F(ExpeditionLineUpTest, AHireKeepsItsFirstAttackAndOnlyANewOneIsMarked) {
    E().AddPostStationRole(-1001, 500);
    EXPECT_TRUE(E().HasNewPostStationRole);
    EXPECT_TRUE(E().hasPostStationRole(-1001));
    E().HasNewPostStationRole = false;
    E().AddPostStationRole(-1001, 900);
    EXPECT_FALSE(E().HasNewPostStationRole);
    EXPECT_EQ(E().GetPostStationRoleAttack(-1001), 500);
    EXPECT_EQ(E().CountAttack(-1001), 500);

    // A positive id is refused with a log line and changes neither the hires nor the flag.
    E().AddPostStationRole(1002, 900);
    EXPECT_FALSE(E().hasPostStationRole(1002)) << "an owned id is no hire";
    EXPECT_FALSE(E().HasNewPostStationRole);
    EXPECT_TRUE(Logged("a hired role needs a negative id"));
}

// Power is attack / interval x coefficient. Attack 5 gives 5 / 0.5 x 0.25 = 2.5, rounded to the
// even 2, and attack 7 gives 3.5, rounded to the even 4; rounding halves up would make the first
// one 3.
TEST_F(ExpeditionLineUpTest, PowerIsTheWeightedAttackRateRoundedHalfToEvenAndHiresUseTheirOwnAttack) {
    struct Case {
        float interval, coefficient;
        std::int64_t attack;
        int power;
    } cases[] = {
        {0.5f, 0.25f, 5, 2},    // 2.5
        {0.5f, 0.25f, 7, 4},    // 3.5
        {0.5f, 1.2f, 1000, 2400},
        {0.0f, 1.2f, 1000, 0},  // no interval, no rate
    };
    for (const Case& c : cases) {
        Rate(c.interval, c.coefficient, 25);
        EXPECT_EQ(E().CountPower(1001, c.attack), c.power) << c.attack;
        // The same attack must give the same power for the hired id, so the sign has no part in
        // the rate itself.
        EXPECT_EQ(E().CountPower(-1001, c.attack), c.power) << c.attack;
        EXPECT_EQ(CharacterManager::Instance().CountPower(1001, c.attack), c.power) << "not owned, same rate";
    }
    Rate(0.5f, 1.2f, 25);
    Own(1001);
    E().AddPostStationRole(-1001, 1000);
    // The owned role uses its row's attack of 25: 25 / 0.5 x 1.2 = 60. The hire uses its stored
    // 1000 and reaches 2400, so the line-up total below is 2460.
    EXPECT_EQ(E().CountPower(1001), 60) << "the owned role's own attack";
    EXPECT_EQ(E().CountPower(-1001), 2400);
    E().Data().BattleRoleDic = {{0, 1001}, {1, -1001}};
    EXPECT_EQ(E().BattlePowerAll(), 2460);
}

TEST_F(ExpeditionLineUpTest, UsableRolesAreSeatedFirstThenByPowerQualityAndSortAndFollowHiresAndSeats) {
    Rate(0.5f, 1.2f, 25);
    Own(1001);  // power 60
    Own(1002);  // power 30
    CharacterManager::Instance().RefreshRoleList();
    // A callable, not a stored list, so each check asks the manager again and sees rebuilds and
    // new sorts.
    const auto& list = [&]() -> const std::vector<int>& { return E().UnlockedList(); };
    EXPECT_EQ(list(), (std::vector<int>{1001, 1002}));

    E().AddPostStationRole(-1002, 6000);
    // The total grew from two roles to three, which no longer matches the cached size, so the list
    // is built anew.
    EXPECT_EQ(list(), (std::vector<int>{-1002, 1001, 1002})) << "a hire rebuilds the list";

    EXPECT_TRUE(E().SetRoleInfoSite(0, 1002));
    // Role 1002 has the lowest power of the three but is seated, and seated roles come before all
    // others.
    EXPECT_EQ(list(), (std::vector<int>{1002, -1002, 1001})) << "a seat change sorts again";

    // Equal power and quality: the lower role-type sort first (1002's row sorts before 1001's).
    E().Data().PostStationRoleDic.clear();
    // Putting id 0 on site 0 pushes 1002 out, so no listed role is seated any more and power
    // decides again.
    E().SetRoleInfoSite(0, 0);
    E().AddPostStationRole(-1001, 0);
    // Two hires bring the total to four against the three cached, which forces a rebuild. Both
    // have attack 0 and so equal power, which leaves the order to quality and sort.
    E().AddPostStationRole(-1002, 0);
    PlayerCharacterConfig::GetConfigByID(1001)->Quality = 1;
    PlayerCharacterConfig::GetConfigByID(1002)->Quality = 1;
    EXPECT_EQ(list(), (std::vector<int>{1001, 1002, -1002, -1001}));
}

// Bonds are matched by role regardless of sign. A complete bond is in the effective dictionary and
// one with some of its roles seated is in the partial one, never in both.
TEST_F(ExpeditionLineUpTest, AHiredCopyStandsForItsRoleInABond) {
    OpenFuncManager::Instance().UnlockFuncID(FriendManager::OpenFuncID);
    // Bond 20001 needs roles 1001 and 1002, bond 20002 needs 1001, 1003 and 1004.
    struct Case {
        std::vector<std::pair<int, int>> seats;
        bool full20001, partial20002;
    } cases[] = {
        {{{0, 1001}, {1, -1002}}, true, true},
        {{{0, -1001}, {1, -1002}}, true, true},
        {{{0, -1002}}, false, false},
    };
    for (const Case& c : cases) {
        E().Data().BattleRoleDic.clear();
        E().RoleToSite.clear();
        // Seated through SetRoleInfoSite, not written directly, because that call is what
        // recomputes the bonds.
        for (const auto& [site, role] : c.seats) E().SetRoleInfoSite(site, role);
        EXPECT_EQ(E().EffectiveFriendBuffDic().contains(20001), c.full20001);
        EXPECT_EQ(E().SubFriendBuffDic().contains(20001), !c.full20001);
        // Bond 20002 has only 1001 seated in the first two cases, so it is partial; in the third,
        // 1002 is not one of its roles and it is absent.
        EXPECT_EQ(E().SubFriendBuffDic().contains(20002), c.partial20002);
        EXPECT_FALSE(E().EffectiveFriendBuffDic().contains(20002));
    }
}

}  // namespace
