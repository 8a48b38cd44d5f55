/*
 * Tests which roles enter a battle, where they sit and what they bring along: attack, buffs,
 * guides, bonds and summoned soldiers. `Seat` fills the battle description, `Begin` turns it into
 * the side's player list with fixed attributes, and `SceneReady` shows the roles, puts their buffs
 * on and starts a guide. A test therefore has to change its data before the step that reads it.
 * The player sides are singletons, so their tables can be set before a battle begins and are
 * checked again after `End`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/characters/CharacterActionControl.h"
#include "battle/modes/ModeSidesTestBase.h"
#include "battle/modes/main/MainGameMgr.h"
#include "battle/skills/BattlePassiveSkillControl.h"
#include "config/CharacterEquipmentConfig.h"
#include "config/FriendConfig.h"
#include "config/GuideConfig.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideManager.h"
#include "data/battledata/EquipmentAction.h"
#include "data/progression/ExpeditionInstanceManager.h"

namespace {

using NuvoFramework::Persistent::RoleInfo;

/// Sample roles 1001 (attack 25, critical 0.06 and 1.5), 1002, 1004 and 1005 (equipment
/// 501 and 502, whose guides are 7001 and 7002).
class LineUpTest : public ModeSidesTest {
protected:
    void SetUp() override {
        ModeSidesTest::SetUp();
        CharacterEquipmentConfig::SetString(
            "ID,RoleID,Name,Type,TypeName,IconBg,Icon,UnlockRoleLevel,UnlockSlotRoleLevel,UnlockEntryRoleLevel,"
            "UnlockEntryRuneNeed,EntryDesc,ActionID,AttackAddByLevel,GuideID\n"
            "int,int,int,int,int,string,string,int,int list,int list,string list,int list,int,float,int\n"
            ",,,,,,,,,,,,,,\n"
            "501,1004,0,1,0,,e,10,10,10,1|1,0,701,0,7001\n"
            "502,1005,0,1,0,,e,10,10,10,1|1,0,702,0,7002\n");
        GuideConfig::SetString(
            "ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
            "int,int,int,int,int,string list,string,int,int,int,int,float,int\n,,,,,,,,,,,,\n"
            "7001,0,0,0,0,,,0,0,0,1,0,0\n7002,0,0,0,0,,,0,0,0,1,0,0\n");
        // The hook records the guide's id in place of showing a panel, so a test can compare which
        // guides were started and how often.
        FuncGuideServices::GuideShowPanel() = [this](int id) { guides.push_back(id); };
    }
    // Stores the same role object by seat and by id, so both tables describe one role. Call it
    // before `Begin`. Seating another role on a used seat replaces the seat's entry but leaves the
    // earlier role in the id table.
    void Seat(int site, int roleId, int level = 1) {
        auto role = std::make_shared<RoleInfo>(roleId);
        role->roleLevel = level;
        data->battleCharacterSiteToRole[site] = role;
        data->battleCharacterIdToRole[roleId] = role;
    }
    static std::vector<engine::Ref<PlayerContr>>& Roles() { return *BattlePlayerManager::Instance().PlayerList(); }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        // A lost reference counts as id 0, so the list keeps its length and the gap shows in a
        // comparison.
        for (const auto& p : Roles()) ids.push_back(p ? p->ID : 0);
        return ids;
    }
    engine::Transform* SeatNode(int i) const {
        return Node("@House/HouseRoot/Node_House/PlayerPosRoot/PlayerPos_" + std::to_string(i));
    }

    std::vector<int> guides;
};

TEST_F(LineUpTest, RolesSitOnTheirSeatsInSeatOrderHiddenUntilTheSceneIsReady) {
    // The seats are filled out of order to show that the list follows the seat number: seats 0, 2
    // and 5 give 1002, 1004 and 1001.
    Seat(5, 1001);
    Seat(0, 1002);
    Seat(2, 1004);
    Seat(6, 1005);  // no seventh seat in any house
    Begin();
    EXPECT_EQ(BattlePlayerManager::Instance().CurBattlePlayerMgr, &MainBattlePlayerMgr::Instance());
    ASSERT_EQ(Ids(), (std::vector<int>{1002, 1004, 1001}));
    // A list index is not a seat number: with seats 1, 3 and 4 empty, the third entry sits on seat
    // 5.
    EXPECT_EQ(Roles()[2]->transform()->position(), SeatNode(5)->position());
    EXPECT_EQ(Roles()[0]->transform()->parent(), Node("@Player"));
    for (const auto& p : Roles()) EXPECT_FALSE(p->gameObject()->IsActiveSelf());
    SceneReady();
    for (const auto& p : Roles()) EXPECT_TRUE(p->gameObject()->IsActiveSelf());
    // The role of seat 6 is missing from the id record as well, not just from the list of created
    // players.
    EXPECT_EQ(MainBattlePlayerMgr::Instance().PlayerIDList.size(), 3u);
}

TEST_F(LineUpTest, AHouseWithFourSeatsLeavesOutTheRolesOfSeatsFourAndFive) {
    SeatNode(4)->gameObject()->SetActive(false);
    SeatNode(5)->gameObject()->SetActive(false);
    // Seats 0 to 3 get roles 1001 to 1004, seats 4 and 5 get 1105 and 1106. The house has four
    // active seats left, so the last two roles find no place.
    for (int site = 0; site < 6; ++site) Seat(site, site < 4 ? 1001 + site : 1101 + site);
    Begin();
    EXPECT_EQ(Ids(), (std::vector<int>{1001, 1002, 1003, 1004}));
}

TEST_F(LineUpTest, AttributesAreFixedAtSeatingWithTheSeatingBuffCountedOnlyThen) {
    BuffManager::Instance().AddComBuff(DoubleAtkBuff);
    Seat(0, 1001);
    // The seating buff raises the share from 0.5 to 0.75. In the first case 12.5 rounds to the
    // even 12 and gives 37, where rounding up would give 38; in the second, 18.75 rounds to 19 and
    // gives 44.
    const struct {
        bool seatingBuff;
        std::int64_t attack;
    } cases[] = {
        {false, 37},  // 25 + round_half_even(12.5)
        {true, 44},   // 25 + round(25 x 0.75)
    };
    for (const auto& c : cases) {
        MainGameMgr::Instance().IsAddComBuff = c.seatingBuff;
        Begin();
        ASSERT_EQ(Roles().size(), 1u);
        const CharAttr& attr = Roles()[0]->BaseAttr;
        EXPECT_EQ(attr.Attack, c.attack) << c.seatingBuff;
        EXPECT_FLOAT_EQ(attr.CriticaHitProbability, 0.06f);
        EXPECT_FLOAT_EQ(attr.CriticaHit, 1.5f);
        EXPECT_EQ(attr.HP, 0);
        EXPECT_EQ(Roles()[0]->CharacterType, CharacterTP::NorPlayer);
        // The attack checked above still holds the extra share although the buff is gone, because
        // it was worked out once while the role was seated.
        EXPECT_FALSE(BuffManager::Instance().HasComBuff(SeatingBuff)) << "gone before the battle starts";
        End();
    }
}

TEST_F(LineUpTest, AHiredExpeditionRoleFightsWithItsStoredAttackAndItsOwnBuffs) {
    auto buff = std::make_shared<BuffData>();
    buff->BuffID = 501;
    BuffManager::Instance().BuffDataDic.item[501] = buff;
    BuffManager::Instance().AddComBuff(DoubleAtkBuff);
    // A hired role is kept under its negative id together with its stored attack. -1003 is missing
    // here, so that role still gets its seat but has an attack of 0.
    ExpeditionInstanceManager::Instance().Data().PostStationRoleDic = {{-1002, 500}};
    Seat(0, -1002);
    Seat(1, -1003);  // no longer hired
    Seat(2, 1001);
    ExpeditionInstanceBattlePlayerMgr& side = ExpeditionInstanceBattlePlayerMgr::Instance();
    side.PlayerOfIDBridsBuffDic[1002] = {{501, 0}};
    Begin(BattleTP::ExpeditionInstance);
    ASSERT_EQ(Roles().size(), 3u);
    // The stored 500 is taken as it is: the common attack buff, which lifts role 1001 from 25 to
    // 37, adds nothing to it.
    EXPECT_EQ(Roles()[0]->BaseAttr.Attack, 500);
    EXPECT_EQ(Roles()[1]->BaseAttr.Attack, 0);
    EXPECT_EQ(Roles()[2]->BaseAttr.Attack, 37) << "an own role as everywhere";
    ASSERT_EQ(side.PlayerRealIDList.size(), 3u);
    // Two records run side by side: the real list keeps the negative id that marks a hired role,
    // the other holds the positive id used to look up its buffs.
    EXPECT_EQ(side.PlayerRealIDList[0].roleId, -1002);
    EXPECT_EQ(side.PlayerIDList[0].roleId, 1002);
    SceneReady();
    ASSERT_EQ(Roles()[0]->buffManager->Buffs().size(), 1u) << "looked up under the positive id";
    EXPECT_EQ(Roles()[0]->buffManager->Buffs()[0]->BuffID, 501);
    End();
    EXPECT_TRUE(side.PlayerRealIDList.empty());
}

TEST_F(LineUpTest, OnlyTheFirstRoleInSeatOrderWithAnUnsavedEquipmentGuideStartsIt) {
    const struct {
        bool firstSaved, firstEquipped;
        std::vector<int> started;
    } cases[] = {
        {false, true, {7001}},
        {true, true, {7002}},  // a saved guide does not block the next role's
        {false, false, {7002}},
    };
    Seat(1, 1004);
    Seat(3, 1005);
    for (const auto& c : cases) {
        guides.clear();
        // Reset so that a guide started in the round before has no bearing on this one.
        GuideManager::Instance().IsInGuide = false;
        if (c.firstSaved) GuideManager::Instance().SaveGuide(7001);
        Begin();
        ASSERT_EQ(Roles().size(), 2u);
        // The equipment has to be on the role before `SceneReady`, which looks for the guide. A
        // role without an `equipAction` is passed over, so the guide of the next one starts.
        if (c.firstEquipped) Roles()[0]->equipAction = std::make_shared<EquipmentAction>();
        Roles()[1]->equipAction = std::make_shared<EquipmentAction>();
        SceneReady();
        EXPECT_EQ(guides, c.started) << c.firstSaved << c.firstEquipped;
        End();
    }
}

TEST_F(LineUpTest, SummonedSoldiersAreNamedAndBuffedAndListedBeforeTheHouse) {
    auto buff = std::make_shared<BuffData>();
    buff->BuffID = 501;
    BuffManager::Instance().BuffDataDic.item[501] = buff;
    Seat(0, 1001);
    Begin();
    BattlePlayerManager& players = BattlePlayerManager::Instance();
    // This soldier is made before the buff table is filled and the next one after it. Buffs are
    // read when a soldier is created, so a later entry does not reach those already standing.
    CharacterActionControl* plain = players.CreatePlayerSoldier(1001, {1, 0, 0}, 5, 50, 1, 1);
    *players.CallSoldierBirdsBuffDic() = {{501, 2}};
    CharacterActionControl* buffed = players.CreatePlayerSoldier(1001, {2, 0, 0}, 5, 50, 1, 1);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(buffed, nullptr);
    // The instance id in the name keeps soldiers of the same kind apart.
    EXPECT_EQ(buffed->gameObject()->name(), "PlayerSoldier" + std::to_string(buffed->gameObject()->GetInstanceID()));
    EXPECT_EQ(buffed->CharacterType, CharacterTP::PlayerCall);
    EXPECT_EQ(buffed->transform()->parent(), Node("@Player"));
    EXPECT_TRUE(plain->buffManager->Buffs().empty());
    ASSERT_EQ(buffed->buffManager->Buffs().size(), 1u);
    EXPECT_EQ(buffed->buffManager->Buffs()[0]->Level, 2);
    EXPECT_EQ(players.CreatePlayerSoldier(1002, {}, 5, 50, 1, 1), nullptr) << "its template is missing";

    CharacterContrBase* house = BattleHouseManager::Instance().Contr();
    // The list starts with the house in it, so the result shows that the call appends and does not
    // filter duplicates: the house stands at both ends.
    std::vector<engine::Ref<CharacterContrBase>> all{house};
    players.GetAllPlayerContr(all, true, true, true);
    std::vector<CharacterContrBase*> got;
    for (const auto& r : all) got.push_back(r.get());
    EXPECT_EQ(got, (std::vector<CharacterContrBase*>{house, Roles()[0].get(), plain, buffed, house}))
        << "appended to what the list held";
    // With the three flags off the call neither adds nor clears, so the five entries stay.
    players.GetAllPlayerContr(all, false, false, false);
    EXPECT_EQ(all.size(), 5u);

    players.RemovePlayer(Roles()[0].get());
    EXPECT_TRUE(Roles().empty());
    EXPECT_EQ(MainBattlePlayerMgr::Instance().PlayerIDList.size(), 1u) << "the record stays";
    End();
    EXPECT_TRUE(MainBattlePlayerMgr::Instance().PlayerSoldierList.empty());
    EXPECT_TRUE(MainBattlePlayerMgr::Instance().CallSoldierBirdsBuffDic.empty());
}

TEST_F(LineUpTest, PreviewRolesNeverAttackOnTheirOwnAndRunNoPassiveSkill) {
    Seat(0, 1001);
    Seat(1, 1002);
    Begin(BattleTP::SkillPreview);
    SkillPreviewBattlePlayerMgr& side = SkillPreviewBattlePlayerMgr::Instance();
    ASSERT_EQ(side.PlayerList.size(), 2u);
    // The passive skill is added and the normal skill released before `SceneReady`, so the checks
    // below prove that this step removes the one and stops the other again.
    auto passive = std::make_shared<BattlePassiveSkillControl>();
    side.PlayerList[0]->PassiveSkillControlList.push_back(passive);
    side.PlayerList[0]->IsStopNorSkill(false);
    // The side's buff table is filled on purpose: the preview roles must still end up without
    // buffs.
    side.PlayerBridsBuffDic = {{501, 0}};
    SceneReady();
    for (const auto& p : side.PlayerList) {
        EXPECT_TRUE(p->gameObject()->IsActiveSelf());
        EXPECT_TRUE(p->isStopNorSkill);
        EXPECT_TRUE(p->PassiveSkillControlList.empty());
        EXPECT_TRUE(p->buffManager->Buffs().empty());
    }
    EXPECT_EQ(side.GetPlayerById(1002), side.PlayerList[1].get());
    EXPECT_EQ(side.GetPlayerById(1003), nullptr);
}

TEST_F(LineUpTest, MinerBondsAreRecordedPerNamedRoleOrOnceForTheirKind) {
    // `BuffFrom` decides where a bond's buff goes: 1 to the house, 2 to the roles it names, 3 once
    // to the whole side. Bond 3 with level 2 thus puts {603, 2} under both 1001 and 1002, while
    // bond 1 is of kind 2 but names nobody, so 601 is recorded nowhere.
    FriendConfig::SetString(
        "ID,Name,BuffID,Friends,NeedLevel,BuffLevelSpace,BuffFrom,MaxLevel\n"
        "int,int,int,int list,int,int,int,int\n,,,,,,,\n"
        "1,0,601,,0,1,2,5\n2,0,602,1001;1002,0,1,3,5\n3,0,603,1001;1002,0,1,2,5\n4,0,604,1001,0,1,1,5\n");
    Seat(0, 1001);
    Seat(1, 1002);
    MinerBattlePlayerMgr& side = MinerBattlePlayerMgr::Instance();
    // The bond feature is closed in a fresh game: the table stays as the run gave it.
    side.friendBuffDic = {{1, 1}, {2, 0}, {3, 2}, {4, 1}};
    Begin(BattleTP::Miner);
    EXPECT_EQ(side.PlayerBridsBuffDic, (BuffLevelTable{{602, 0}}));
    EXPECT_EQ(side.PlayerOfIDBridsBuffDic, (std::map<int, BuffLevelTable>{{1001, {{603, 2}}}, {1002, {{603, 2}}}}));
    EXPECT_EQ(MinerBattleHouseMgr::Instance().HouseBridsBuffDic, (BuffLevelTable{{604, 1}}));
    EXPECT_EQ(side.GetPlayerContr(1002), side.PlayerList[1].get());
}

}  // namespace
