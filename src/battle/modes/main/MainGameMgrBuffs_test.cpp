/*
 * Checks the two ways a buff enters the main battle. SendBuff writes into tables kept per kind of
 * owner, which Recorded() reads back, while BattleAddBuff hands the buff straight to the
 * characters standing in the battle and leaves the tables alone. In both, the third argument is a
 * kind number that picks the target. The managers are singletons, so a test that runs several
 * cases clears their tables between them. Live characters get a recording container, so a test can
 * see who was reached, in which order, and whose control came back.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "battle/sides/ABBattleEnemyMgr.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffRootContr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "config/Build_Hospital_BuffLevelConfig.h"
#include "config/FriendConfig.h"
#include "data/account/GuideManager.h"
#include "data/community/HospitalManager.h"
#include "engine/core/SceneObject.h"
#include "framework/RandomHelper.h"

namespace {

/// A buff container that takes every buff and says who took it.
struct TakingBuffs : BuffRootContr {
    // The log is held by reference, so the containers of one test write into one list and keep the
    // order across characters. The list must outlive them.
    TakingBuffs(std::string who, std::vector<std::string>& log) : who(std::move(who)), log(log) {}
    BuffActionContr* AddBuffAction(int aBuffID, int aLevel, engine::Transform* aFrom, int aFromID) override {
        // Buff 601 at level 3 with source id 9 on p1 is logged as "p1 601/3/9". A source transform
        // would add " from", so the expected strings also state that none was passed.
        log.push_back(fmt::format("{} {}/{}/{}{}", who, aBuffID, aLevel, aFromID, aFrom ? " from" : ""));
        taken.BuffID = aBuffID;
        // The address of the container's own member is returned, which lets Owner tell by pointer
        // which container answered.
        return &taken;
    }
    std::string who;
    std::vector<std::string>& log;
    BuffActionContr taken;
};

class MainBattleBuffsTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        // With 1102 saved, an install in these tests does not start the first battle's own guide.
        GuideManager::Instance().SaveGuide(1102);
    }
    // The tables live in singletons and would otherwise carry one case's buffs into the next.
    // Uninstalling each side empties them.
    static void ClearTables() {
        MainBattleHouseMgr::Instance().Uninstall();
        MainBattlePlayerMgr::Instance().Uninstall();
        BattleTrapManager::Instance().Uninstall();
        BattleModeSet::Of(BattleTP::MainBattle).enemy->Uninstall();
    }
    /// A description whose line-up holds `roleIds`, kept by the manager as the install would.
    static void SeatRoles(std::initializer_list<int> roleIds) {
        // Sites are numbered from 0 in the order of the list. An empty list still gives a
        // description, which is a different case from having none at all.
        auto data = std::make_shared<BattleLevelData>();
        int site = 0;
        for (int id : roleIds) data->AddRole(site++, std::make_shared<RoleInfo>(id));
        Mgr().battleLevelData = data;
    }
    template <class T>
    T* Character(const std::string& who) {
        auto* c = engine::SceneObject::Create(who)->AddComponent<T>();
        // Owner casts buffManager back to TakingBuffs without a check, so a character passed to it
        // must have been made here.
        c->buffManager = std::make_shared<TakingBuffs>(who, taken);
        return c;
    }
    // Gives the name of the character whose container holds the control, "none" for null, and "?"
    // for a control that belongs to nobody in the list.
    static std::string Owner(BuffActionContr* control, std::initializer_list<CharacterContrBase*> among) {
        for (CharacterContrBase* c : among)
            if (control == &static_cast<TakingBuffs&>(*c->buffManager).taken) return c->gameObject()->name();
        return control ? "?" : "none";
    }
    std::vector<std::string> taken;
};

TEST_F(MainBattleBuffsTest, EachKindRecordsItsBuffInItsOwnersTable) {
    // An ofID of -1 means the whole kind. Kinds 2 and 5 have a table per id as well, while kind 3
    // ignores the id and stays with all roles. Kind 7 draws a seated role, and with 1004 alone in
    // the line-up the draw has one possible outcome. Kinds 0, 8 and 801 record nothing.
    const struct {
        int kind, ofID;
        Tables expected;
    } cases[] = {
        {1, -1, {{"house", {{501, 2}}}}},
        {2, -1, {{"roles", {{501, 2}}}}},
        {2, 1001, {{"role 1001", {{501, 2}}}}},
        {3, -1, {{"roles", {{501, 2}}}}},
        {3, 1001, {{"roles", {{501, 2}}}}},
        {4, -1, {{"summoned", {{501, 2}}}}},
        {5, -1, {{"traps", {{501, 2}}}}},
        {5, 7, {{"trap 7", {{501, 2}}}}},
        {6, -1, {{"enemies", {{501, 2}}}}},
        {7, -1, {{"role 1004", {{501, 2}}}}},
        {0, -1, {}},
        {8, -1, {}},
        {801, -1, {}},
    };
    SeatRoles({1004});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.ofID);
        ClearTables();
        Mgr().SendBuff(501, 2, c.kind, c.ofID);
        EXPECT_EQ(Recorded(), c.expected);
    }
}

TEST_F(MainBattleBuffsTest, ASetKindTakesTheLaterLevelAndARepeatedInsertKeepsTheHigherWithAWarning) {
    // Two rules are covered. Kinds 1, 3, 4 and 6 overwrite, so level 3 followed by 1 leaves 1.
    // Kinds 2, 5 and 7 keep the higher level and warn about the repeat, even when the second level
    // is the higher one: 1 followed by 3 leaves 3 with one warning.
    const struct {
        int kind, ofID, first, second, kept;
        bool warned;
    } cases[] = {
        {1, -1, 3, 1, 1, false}, {3, -1, 3, 1, 1, false}, {4, -1, 1, 3, 3, false}, {6, -1, 3, 1, 1, false},
        {2, -1, 3, 1, 3, true},  {2, 1001, 1, 3, 3, true}, {5, -1, 3, 1, 3, true}, {5, 7, 1, 3, 3, true},
        {7, -1, 3, 1, 3, true},
    };
    SeatRoles({1004});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.ofID);
        ClearTables();
        // The count from before the two sends is subtracted, so that warnings of earlier cases do
        // not matter.
        const auto warningsBefore = LinesWith("策划").size();
        Mgr().SendBuff(501, c.first, c.kind, c.ofID);
        Mgr().SendBuff(501, c.second, c.kind, c.ofID);
        const Tables tables = Recorded();
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables.begin()->second, (std::map<int, int>{{501, c.kept}}));
        EXPECT_EQ(LinesWith("策划").size() - warningsBefore, c.warned ? 1u : 0u);
    }
}

TEST_F(MainBattleBuffsTest, ARandomRoleBuffGoesToOneSeatedRoleAndToNobodyWithoutOne) {
    RandomHelper::SetSeed(7);
    SeatRoles({1001, 1004});
    // The ids 1 to 40 differ because a repeated id would merge inside a role's table and the two
    // sizes would no longer add up to 40.
    for (int buff = 1; buff <= 40; ++buff) Mgr().SendBuff(buff, 1, 7, -1);
    const Tables tables = Recorded();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.at("role 1001").size() + tables.at("role 1004").size(), 40u);

    ClearTables();
    SeatRoles({});
    Mgr().SendBuff(1, 1, 7, -1);
    // First a line-up without roles, then no description at all: both must be survived without a
    // record.
    Mgr().battleLevelData = nullptr;
    Mgr().SendBuff(2, 1, 7, -1);
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(MainBattleBuffsTest, TheInstallRecordsBondsFitmentsAndTheHospitalBeforeTheSides) {
    // Bond 20001 names two roles, so each gets buff 3001 at the bond's level 2. Bond 20003 names
    // nobody and leaves no trace although it is in effect. Bond 20004 has BuffFrom 6 and lands
    // with the enemies.
    FriendConfig::SetString(
        "ID,Name,BuffID,Friends,NeedLevel,BuffLevelSpace,BuffFrom,MaxLevel\n"
        "int,int,int,int list,int,int,int,int\n,,,,,,,\n"
        "20001,0,3001,1001;1002,1,1,2,5\n"
        "20003,0,3003,,1,1,2,5\n"
        "20004,0,3004,1001,1,1,6,5\n");
    Build_Hospital_BuffLevelConfig::SetString(
        "ID,Icon,Name,Des,UnlockLevel,Cost,BuffID,BuffFrom,BuffLevel\n"
        "int,string,int,int,int,int,int,int,int\n,,,,,,,,\n"
        "1000,,0,0,0,0,0,3,0\n"
        "2002,,0,0,0,0,3002,1,2\n");
    // Entry {2, 2} leads to row 2002, and entry {1, 0} to row 1000, whose BuffID is 0 and which
    // records nothing. The level recorded for 3002 is the row's BuffLevel 1, not the 2 held here.
    HospitalManager::Instance().Data().BuffIDDic = {{1, 0}, {2, 2}};
    InstallScreensWithProbes();
    auto data = BattleLevelData::CreateMainBattleBattleLevelData(100001);
    data->friendEffectiveDic = {{20001, 2}, {20003, 4}, {20004, 5}};
    // Fitment levels count from 1 and buff levels from 0: 4001 at 1 is recorded as 0 and 4003 at 3
    // as 2. Level 0 means not owned, so 4002 is left out.
    data->houseData->FitmentBuffDic = {{4001, 1}, {4002, 0}, {4003, 3}};
    data->houseData->FitmentBuffFromDic = {{4001, 1}, {4002, 1}, {4003, 5}};

    SGameManager::Instance().Install(data, BattleTP::MainBattle);

    EXPECT_EQ(Recorded(), (Tables{{"house", {{3002, 1}, {4001, 0}}},
                                  {"role 1001", {{3001, 2}}},
                                  {"role 1002", {{3001, 2}}},
                                  {"enemies", {{3004, 5}}},
                                  {"traps", {{4003, 2}}}}));
    SGameManager::Instance().Uninstall();
    EXPECT_TRUE(Recorded().empty());
}

TEST_F(MainBattleBuffsTest, ABuffGivenDuringTheBattleReachesTheTargetsOfItsKindAndNoTable) {
    // The sides are filled by hand here, without an install, so each kind has known targets.
    auto* house = Character<HouseContr>("house");
    MainBattleHouseMgr::Instance().Contr = house;
    BattleHouseManager::Instance().CurBattleHouseMgr = &MainBattleHouseMgr::Instance();
    auto* p1 = Character<PlayerContr>("p1");
    auto* p2 = Character<PlayerContr>("p2");
    MainBattlePlayerMgr& players = MainBattlePlayerMgr::Instance();
    players.PlayerList = {p1, p2};
    auto* s1 = Character<CharacterActionControl>("s1");
    auto* s2 = Character<CharacterActionControl>("s2");
    players.PlayerSoldierList = {s1, s2};
    auto* t1 = Character<CharacterActionControl>("t1");
    BattleTrapManager::Instance().TrapList = {t1};
    auto* e1 = Character<CharacterActionControl>("e1");
    auto* e2 = Character<CharacterActionControl>("e2");
    BattleModeSet::Of(BattleTP::MainBattle).enemy->EnemyList = {e1, e2};
    // The list's backing array lives as long as this variable, so it can be handed to Owner again
    // and again.
    const std::initializer_list<CharacterContrBase*> all{house, p1, p2, s1, s2, t1, e1, e2};

    // The 9 passed as ofID arrives as the buff's source id and does not narrow the targets. When
    // several are reached, the control returned is that of the last one, as p2 for kind 3. Kind 2
    // reaches nobody during a battle.
    const struct {
        int kind;
        std::vector<std::string> reached;
        std::string result;
    } cases[] = {
        {1, {"house 601/3/9"}, "none"},
        {2, {}, "none"},
        {3, {"p1 601/3/9", "p2 601/3/9"}, "p2"},
        {4, {"s1 601/3/9", "s2 601/3/9"}, "s2"},
        {5, {"t1 601/3/9"}, "t1"},
        {6, {"e1 601/3/9", "e2 601/3/9"}, "e2"},
        {0, {}, "none"},
        {9, {}, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        taken.clear();
        EXPECT_EQ(Owner(Mgr().BattleAddBuff(601, 3, c.kind, 9), all), c.result);
        EXPECT_EQ(taken, c.reached);
    }

    // If both players are equally likely, twenty draws miss one of them about once in 524288 runs.
    std::set<std::string> randomPicks;
    for (int i = 0; i < 20; ++i) {
        taken.clear();
        const std::string owner = Owner(Mgr().BattleAddBuff(601, 3, 7, 9), all);
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(taken[0], owner + " 601/3/9");
        randomPicks.insert(owner);
    }
    EXPECT_EQ(randomPicks, (std::set<std::string>{"p1", "p2"}));

    // A role that is gone is passed over.
    engine::DestroyNow(p2->gameObject());
    taken.clear();
    // The list named all still holds the destroyed p2, and Owner reads through its pointers, so p1
    // alone is passed.
    EXPECT_EQ(Owner(Mgr().BattleAddBuff(601, 3, 3, 9), {p1}), "p1");
    EXPECT_EQ(taken, (std::vector<std::string>{"p1 601/3/9"}));
    EXPECT_TRUE(Recorded().empty());
}

}  // namespace
