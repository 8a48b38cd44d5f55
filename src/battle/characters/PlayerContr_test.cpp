/*
 * Runs real roles through whole battles on the RoleTest fixture and checks the state, events and
 * pooled objects they leave behind. A typical test stores a record, spawns a role, starts it under
 * the record's key, advances frames with Run and then reads the captured events. Record has to
 * come before Start, because Inite copies the record at that moment. Several tests clear the
 * events after the start, so that only what follows is counted. The last two tests load prefabs to
 * check a following soldier and the anchors that roles and the house need.
 */
#include <gtest/gtest.h>

#include "battle/characters/RoleTestKit.h"
#include "data/roles/CharacterManager.h"
#include "battle/equipment/EquipmentActionRun.h"
#include "battle/skills/BattlePassiveSkillControl.h"
#include "engine/core/LayerMask.h"

namespace {

using IdList = std::vector<int>;
// Captured events are compared as plain ints, so the enum has to be converted.
constexpr int E(CharacterEventTP id) { return static_cast<int>(id); }

// Takes the cast from the first argument; any_cast throws if the event carried something other
// than a Ref.
BattleSkillControl* CastOf(const CharacterContrBase::EventArgs& args) {
    return std::any_cast<engine::Ref<BattleSkillControl>>(args[0]).get();
}

// Uses a hired role's negative key, so that a lookup by the wrong form of the id shows: the record
// exists only under -7, while ID must come out as 7.
TEST_F(RoleTest, InitialisationTakesTheRecordUnderItsKeyAndTheRowsOfTheAbsoluteId) {
    RoleInfo record(-7);
    record.roleLevel = 12;
    record.SkillEvolutionLevel = 2;
    // The rune in slot 0 provides the 0.25 that is expected in the cooldown cut below.
    record.EquipSlotDic = {{0, 411}};
    const auto stored = Record(-7, record);
    PlayerContr* role = Spawn();
    Start(role, -7);

    EXPECT_EQ(role->ID, 7);
    EXPECT_EQ(role->role.roleId, 7);
    EXPECT_EQ(role->role.roleLevel, 12);
    // Writes to the role's record and reads the stored one; a shared record would show 1 instead
    // of 12.
    role->role.roleLevel = 1;
    EXPECT_EQ(stored->roleLevel, 12) << "the role runs on its own copy";
    EXPECT_EQ(role->NorSkillID(), 2101);
    EXPECT_EQ(role->MaxSkillID, MaxSkill) << "the main skill of evolution level 2";
    ASSERT_NE(role->SkillMaxData, nullptr);
    EXPECT_EQ(role->BigSkillCD(), 12);
    EXPECT_EQ(role->BigSkillCDSpeed(), 1);
    EXPECT_EQ(role->MaxAttackRange, 6);
    EXPECT_EQ(role->MinAttackRange, 0.5f);
    EXPECT_EQ(role->Height, 1.7f);
    EXPECT_EQ(role->baseCdSpeed, 100);
    // The evolution share is asked from the manager, and checked to be above zero so that the sum
    // below really tests both parts.
    const float evolution = CharacterManager::Instance().GetSkillEvolustionSubAttackSpeed(&role->role);
    EXPECT_GT(evolution, 0);
    EXPECT_FLOAT_EQ(role->addNorSkillCDPre, evolution + 0.25f) << "evolution cut plus the rune bonus of type 2";
    EXPECT_EQ(engine::LayerMask::LayerToName(role->gameObject()->layer()), "Player");
    EXPECT_EQ(role->SkAni()->CurrentName(), "idle");
    // The attack bone lies 0.5 to the right of the house position and 2 above it.
    EXPECT_EQ(role->SkillStartTrans()->position(), (engine::Vector3{HouseX + 0.5f, 2, 0})) << "on the attack bone";
    EXPECT_EQ(Raised(role, CharacterEventTP::Inite), 1);
    EXPECT_EQ(Ids(role).back(), E(CharacterEventTP::Inite)) << "raised at the end";

    // Asks for level 9 while the role is running. The level stays 3 and no second Inite event
    // appears, because the call returns at its first check.
    Start(role, -7, 9);
    EXPECT_EQ(role->Level(), 3) << "an initialised role is not initialised again";
    EXPECT_EQ(Raised(role, CharacterEventTP::Inite), 1);
}

// Starts one role twice with different passives, to cover reuse by position, trimming and the
// merging of extras in one go.
TEST_F(RoleTest, PassiveControlsAreReusedByPositionTrimmedAndJoinedByTheExtras) {
    PlayerContr* role = Spawn();
    RoleInfo first(7);
    first.PassiveSkillLevelDic = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    Record(7, first);
    Start(role, 7);
    auto& list = role->PassiveSkillControlList;
    ASSERT_EQ(list.size(), 7u) << "five of the record, then the extras 12 and 30";
    // Copies the shared pointers, so the old controls stay alive and comparable after the list has
    // been trimmed.
    const std::vector<std::shared_ptr<BattlePassiveSkillControl>> before = list;

    role->RecoveryDestroy();
    for (const auto& c : before) EXPECT_TRUE(c->isDestroy) << c->PassiveSkillConfigID;
    // Leaving the battle switched the object off, and Inite does not switch it on again.
    role->gameObject()->SetActive(true);
    RoleInfo second(7);
    // Three levels against seven old controls: positions 0 to 2 are reused and the other four
    // dropped. Extra 12 then finds the control at position 1, and extra 30 is appended.
    second.PassiveSkillLevelDic = {{10, 2}, {12, 3}, {20, 1}};
    Record(7, second);
    Start(role, 7);

    struct Expected {
        int id, level;
    };
    // Levels are the stored ones less 1, so 10 has 2 - 1 = 1 and 20 has 1 - 1 = 0. Skill 12 first
    // gets 3 - 1 = 2 and is then set to 0 by the extra.
    const std::vector<Expected> expected = {{10, 1}, {12, 0}, {20, 0}, {30, 0}};
    ASSERT_EQ(list.size(), expected.size()) << "three of the record; 12 is started again on its own control";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list[i]->PassiveSkillConfigID, expected[i].id) << i;
        EXPECT_EQ(list[i]->SkillLevel, expected[i].level) << i;
        EXPECT_EQ(list[i]->FromCharacter, role);
    }
    // Stops at three because the control for 30 is created after the trim and matches no earlier
    // one.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(list[i], before[i]) << "reused by position " << i;
}

// The timer must stand still during a max cast, neither running on nor being refilled, and go on
// from the same value afterwards.
TEST_F(RoleTest, TheNormalSkillTimerFreezesWhileAMaxCastRunsAndResumesWhereItStopped) {
    RoleInfo record(7);
    record.SkillEvolutionLevel = 2;
    Record(7, record);
    PlayerContr* role = Spawn();
    Start(role, 7);
    Run(3);
    EXPECT_EQ(Raised(role, CharacterEventTP::NorSkill), 0) << "no enemy in reach";
    // The timer began at zero and no cast refilled it, so it has been falling since the first
    // frame.
    EXPECT_LE(role->norSkillCdDownTime, 0) << "tried again every frame";

    // Placed at the role's attack range of 6, to test the far end of its reach.
    Make(Walker, {HouseX + 6, 0, 0});
    Run(1);
    ASSERT_EQ(Raised(role, CharacterEventTP::NorSkill), 1);
    // The cast happened in this very frame, so the whole cooldown is still left.
    EXPECT_FLOAT_EQ(role->norSkillCdDownTime, role->NorSkillCD());
    Run(10);
    // Taken after ten more frames, so the value lies between a full and an empty timer and either
    // kind of reset would be noticed.
    const float frozen = role->norSkillCdDownTime;

    events.clear();
    BattleSkillControl* cast = role->CreateMaxSkill();
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->SkillConfigID, MaxSkill);
    EXPECT_TRUE(role->isMaxSkillStopNorSkill);
    // 200 frames of 0.02 seconds are 4 seconds, in which a running timer would have moved visibly.
    Run(200);
    EXPECT_EQ(role->norSkillCdDownTime, frozen);
    EXPECT_EQ(Raised(role, CharacterEventTP::NorSkill), 0);

    // Ends the cast from its own side. The role learns of it through the end hook, which leads to
    // RemoveBigSkill.
    cast->RecoveryDestroy();
    // The exact order matters: one announcement before the launch and one after, then one before
    // the removal and one after.
    EXPECT_EQ(Ids(role), (IdList{E(CharacterEventTP::WillMaxSkill), E(CharacterEventTP::MaxSkill),
                              E(CharacterEventTP::WillRemoveMaxSkill), E(CharacterEventTP::RemoveSkill)}));
    EXPECT_EQ(CastOf(*LastArgs(role, CharacterEventTP::WillMaxSkill)), cast);
    EXPECT_EQ(std::any_cast<int>((*LastArgs(role, CharacterEventTP::RemoveSkill))[0]), MaxSkill);
    EXPECT_FALSE(role->isMaxSkillStopNorSkill);
    EXPECT_TRUE(role->m_skillMaxControlList.empty());
    Run(1);
    // One frame of 0.02 seconds has been taken off the frozen value, so the timer neither
    // restarted nor caught up on the time it was held.
    EXPECT_FLOAT_EQ(role->norSkillCdDownTime, frozen - 0.02f);
}

// The cast ends inside its own launch. If the role set the hold regardless, no later end would
// release it and the normal skill would stay silent for the rest of the battle.
TEST_F(RoleTest, AMaxSkillWithoutDataEndsAtOnceAndLeavesTheNormalSkillRunning) {
    Record(7, RoleInfo(7));  // evolution level 1: skill 2501, which has no data
    PlayerContr* role = Spawn();
    Start(role, 7);
    Make(Walker, {HouseX + 3, 0, 0});
    events.clear();
    // Null comes from the check after the launch, which no longer finds the cast on the list.
    EXPECT_EQ(role->CreateMaxSkill(), nullptr);
    EXPECT_FALSE(role->isMaxSkillStopNorSkill);
    EXPECT_TRUE(role->m_skillMaxControlList.empty());
    EXPECT_EQ(Raised(role, CharacterEventTP::MaxSkill), 0);
    // An enemy is in reach and the timer starts at zero, so one frame is enough to show that the
    // normal skill still runs.
    Run(1);
    EXPECT_EQ(Raised(role, CharacterEventTP::NorSkill), 1);
}

// Goes through IsStopAttack, which has to block both skills, and repeats each call to show that an
// unchanged state is not broadcast.
TEST_F(RoleTest, BlockingAttackBlocksBothSkillsAndTellsTheSkillButtonsOfEachChange) {
    std::vector<std::pair<int, bool>> told;
    // Reads the message as the skill buttons get it: the role as a base class Ref at 0 and the
    // blocked state at 1.
    MsgManager::Instance().Register(BattleMsg::IsStopCreateMaxSkill, MsgManager::MsgDelegate::Make([&](MsgArgs* m) {
        told.emplace_back(m->Get<engine::Ref<CharacterContrBase>>(0)->GetInstanceID(), m->Get<bool>(1));
    }));
    Record(7, RoleInfo(7));
    PlayerContr* role = Spawn();
    Start(role, 7);
    Make(Walker, {HouseX + 3, 0, 0});
    const int self = role->GetInstanceID();

    role->IsStopAttack(true);
    role->IsStopAttack(true);
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{self, true}})) << "only changes are told";
    EXPECT_EQ(role->CreateMaxSkill(), nullptr);
    // The enemy is in reach and the timer is at zero, so only the block can keep the normal skill
    // from being cast.
    Run(5);
    EXPECT_EQ(Raised(role, CharacterEventTP::NorSkill), 0);
    role->IsStopAttack(false);
    role->IsStopAttack(false);
    EXPECT_EQ(told.back(), (std::pair<int, bool>{self, false}));
    Run(1);
    EXPECT_EQ(Raised(role, CharacterEventTP::NorSkill), 1);

    events.clear();
    // Attacked has an empty body for roles, so the HP of 0 is simply what the role had before. The
    // empty event list shows that the hit went unnoticed.
    role->Attacked(500, house, 1, true, false);
    EXPECT_EQ(role->HP(), 0);
    EXPECT_TRUE(Ids(role).empty()) << "roles take no damage";
}

TEST_F(RoleTest, AnUnlockedEquipmentSkillStartsAtOnceUnlessItIsConstant) {
    // Role 8 has an equipment config and role 7 has none. Entry 0 opens with level 10 and a rune
    // together: level 9 with rune 411 fails, and so does level 10 without a rune. The constant
    // case is unlocked but must not start by itself.
    const struct {
        const char* name;
        int id, roleLevel, rune, type;
        bool hasAction, started;
    } cases[] = {
        {"charging, unlocked", 8, 10, 411, EquipmentAction::CHARGING, true, true},
        {"constant: started by its button", 8, 10, 411, EquipmentAction::CONSTANT, true, false},
        {"entry 0 locked by level", 8, 9, 411, EquipmentAction::CHARGING, false, false},
        {"entry 0 locked without rune", 8, 10, 0, EquipmentAction::CHARGING, false, false},
        {"no equipment config", 7, 10, 411, EquipmentAction::CHARGING, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = std::make_shared<EquipmentAction>();
        action->m_type = c.type;
        // Replaced in each round, so the type under test is the one that the role's action is made
        // from.
        EquipmentManager::Instance().m_EquipmentActionDataDic.item[901] = action;
        RoleInfo record(c.id);
        record.roleLevel = c.roleLevel;
        if (c.rune) record.EquipSlotDic = {{0, c.rune}};
        Record(c.id, record);
        PlayerContr* role = Spawn();
        Start(role, c.id);
        EXPECT_EQ(role->equipAction != nullptr, c.hasAction);
        // Keeps the action alive after the role lets go of it, so its end can still be checked
        // below.
        const std::shared_ptr<EquipmentAction> own = role->equipAction;
        if (own) {
            EXPECT_NE(own, action) << "an instance of the role's own";
            EXPECT_EQ(own->m_type, c.type);
            EXPECT_EQ(own->IsStart(), c.started);
        }
        EXPECT_FALSE(action->IsStart()) << "the loaded action is never started";
        role->DestroyDic();
        EXPECT_EQ(role->equipAction, nullptr);
        if (own) {
            EXPECT_FALSE(own->IsStart()) << "ended with the battle";
        }
    }
}

// Ends a battle with a max cast, a normal cast and a passive all running, ends it again, and then
// starts the next battle on the same object.
TEST_F(RoleTest, LeavingTheBattleRecyclesCastsAndPassivesOnceAndReadiesTheNextBattle) {
    RoleInfo record(7);
    record.SkillEvolutionLevel = 2;
    record.PassiveSkillLevelDic = {{1, 1}};
    Record(7, record);
    PlayerContr* role = Spawn();
    Start(role, 7);
    Make(Walker, {HouseX + 3, 0, 0});
    int died = 0;
    // Counts only calls that name this role. The list is cleared after the first end, so the count
    // has to stay at 1.
    role->DieCallBack.Add([&](CharacterContrBase* c) { died += c == role; });
    BattleSkillControl* big = role->CreateMaxSkill();
    ASSERT_NE(big, nullptr);
    // A direct call works during the max cast, because CreateNorSkill looks at isStopNorSkill
    // while the hold by a max cast is checked in Update.
    ASSERT_NE(role->CreateNorSkill(0, 0), nullptr);
    // Fetched now, because the lists are empty once the role has left the battle.
    BattleSkillControl* nor = role->m_skillNorControlList[0].get();

    events.clear();
    role->RecoveryDestroy();
    EXPECT_EQ(Raised(role, CharacterEventTP::WillRemoveMaxSkill), 1);
    // Being taken out of the battle calls DieCallBack but is not a death in combat, so neither
    // death event may appear.
    EXPECT_EQ(Raised(role, CharacterEventTP::DieFront) + Raised(role, CharacterEventTP::DieBack), 0);
    EXPECT_TRUE(big->isDestroy && nor->isDestroy);
    EXPECT_EQ(big->transform()->parent(), BattleSkillManager::Instance().SkillRoot.get());
    EXPECT_TRUE(role->m_skillMaxControlList.empty() && role->m_skillNorControlList.empty());
    EXPECT_TRUE(role->PassiveSkillControlList[0]->isDestroy);
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(role->isDead());
    EXPECT_FALSE(role->isInite);
    EXPECT_TRUE(role->IsStopBigSkill() && role->isStopAttack && role->isStopNorSkill);
    EXPECT_EQ(role->SkillMaxData, nullptr);
    EXPECT_EQ(role->SkillNorData, nullptr);
    EXPECT_FALSE(role->gameObject()->IsActiveSelf());

    events.clear();
    // The role is dead by now: RecoveryDestroy returns at once, and DestroyDic finds no casts left
    // to announce.
    role->RecoveryDestroy();
    role->DestroyDic();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(died, 1);

    role->gameObject()->SetActive(true);
    Start(role, 7);
    EXPECT_TRUE(role->isInite);
    // All three blocks were set when the role left. If one survived the new start, the role would
    // stand idle for the whole battle.
    EXPECT_FALSE(role->IsStopBigSkill() || role->isStopNorSkill || role->isMaxSkillStopNorSkill);
    EXPECT_NE(role->SkillMaxData, nullptr);
    // The walker is still in reach and Inite set the timer to zero, so the first frame casts.
    Run(1);
    EXPECT_EQ(Raised(role, CharacterEventTP::NorSkill), 1) << "casts again in the next battle";
}

// The two callbacks add 1 and 10, so the total tells which of them ran: 1 after the replacement,
// 11 after the second one completes.
TEST_F(RoleTest, OneShotAnimationsReturnToIdleAndFollowTheGameSpeed) {
    Record(7, RoleInfo(7));
    PlayerContr* role = Spawn();
    Start(role, 7);
    engine::SkeletonPlayer* sk = role->SkAni();
    int completed = 0;
    role->PlayAni("attack", false, false, 2, [&] { ++completed; });
    EXPECT_EQ(sk->CurrentName(), "attack");
    EXPECT_EQ(sk->timeScale, 2);
    // Same animation name as before, so the replaced one-shot has to be told apart by its track
    // and not by its name.
    role->PlayAni("attack", false, false, 1, [&] { completed += 10; });
    EXPECT_EQ(completed, 1) << "the one replaced is completed at once";
    // Completes the second one-shot, which is still pending; its callback runs and the role goes
    // back to idle.
    sk->CompleteNow(0);
    EXPECT_EQ(completed, 11);
    EXPECT_EQ(sk->CurrentName(), "idle");

    // The idle animation is already playing at scale 1, so 1.5 can only arrive through the game
    // speed message.
    Game().SetGameTimeScale(1.5f);
    EXPECT_FLOAT_EQ(sk->timeScale, 1.5f);
    role->PlayWalkAni();
    EXPECT_EQ(sk->CurrentName(), "idle") << "roles do not walk";
}

// The soldier is a child in the role's own prefab. It has to wait for the role's Inite event, take
// over its level and star, and afterwards receive the role's events with 1000 added to their ids.
TEST_F(RoleTest, AFollowingSoldierStartsWithItsRoleAndHearsItsEventsPlus1000) {
    engine::AssetTestHooks::Add("Battle/RoleWithSoldier", engine::Template::FromJson("RoleWithSoldier", R"({
        "name": "Role", "components": [{"type": "PlayerContr"}], "children": [
          {"name": "Soldier", "components": [{"type": "CharacterActionControl"},
                                             {"type": "FllowPlayerSoldier", "SoldierID": 2001}]}]})"));
    auto* role = RsLoadManager::Instance().Get<PlayerContr>("Battle/RoleWithSoldier");
    auto* soldier = role->transform()->Find("Soldier")->gameObject()->GetComponent<CharacterActionControl>();
    std::vector<std::pair<int, CharacterContrBase::EventArgs>> heard;
    // Subscribed before the role starts, so the events of the soldier's own start are captured
    // too.
    soldier->AllActionEvent.Add([&](int id, const CharacterContrBase::EventArgs& a) { heard.emplace_back(id, a); });
    EXPECT_FALSE(soldier->isInite);

    Record(7, RoleInfo(7));
    // Level 4 and star 2 differ from the usual start values, so finding them on the soldier shows
    // that they came from the role.
    Start(role, 7, 4, 2);
    ASSERT_TRUE(soldier->isInite);
    EXPECT_EQ(soldier->ID, 2001);
    EXPECT_EQ(soldier->gameObject()->name(), "PlayerSoldier" + std::to_string(soldier->gameObject()->GetInstanceID()));
    EXPECT_EQ(soldier->CharacterType, CharacterTP::PlayerCall);
    EXPECT_EQ(soldier->CampType, CampTP::Player);
    EXPECT_EQ(soldier->Level(), 4);
    EXPECT_EQ(soldier->Star(), 2);
    EXPECT_EQ(soldier->MaxHp(), 100);
    EXPECT_TRUE(Listed(playerSide.PlayerSoldierList, soldier));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().first, 1001) << "the role's Inite, after the soldier's own";

    // Drops what the start produced, so the two events below can be checked by position.
    heard.clear();
    // Attack arrives as 1017 with its argument unchanged. The plain number 77 arrives as 1077, so
    // the forwarding is not tied to the named events.
    role->BroadcastListening(CharacterEventTP::Attack, {std::int64_t{9}});
    role->BroadcastListening(77);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 1017);
    EXPECT_EQ(std::any_cast<std::int64_t>(heard[0].second[0]), 9);
    EXPECT_EQ(heard[1].first, 1077);
}


// Loads the shipped prefabs rather than test templates. Awake looks anchors up by child name, so a
// renamed child would otherwise show only as a null pointer in play.
TEST_F(RoleTest, TheSampleRoleAndHouseTemplatesCarryTheirAnchors) {
    for (const char* id : {"1001", "1002", "1003", "1004_Equipment", "1104", "1106_Equipment"}) {
        SCOPED_TRACE(id);
        auto* role = RsLoadManager::Instance().Get<PlayerContr>(std::string("Prefabs/Role/Role") + id);
        ASSERT_NE(role, nullptr);
        EXPECT_NE(role->VfxRoot, nullptr);
        EXPECT_NE(role->HUDTrans, nullptr);
        EXPECT_NE(role->m_skillStartTrans, nullptr);
        // Shows that the bone was found in each skeleton; without it, skills would start from the
        // fixed SkillPos child.
        EXPECT_EQ(role->startposBone, "Attack_Pose");
        ASSERT_NE(role->SkAni(), nullptr);
        EXPECT_TRUE(role->SkAni()->HasAnimation(role->DefaultIdleAni));
    }
    auto* sampleHouse = RsLoadManager::Instance().Get<HouseContr>("SceneMain/HouseContr");
    ASSERT_NE(sampleHouse, nullptr);
    EXPECT_NE(sampleHouse->VfxRoot, nullptr);
    EXPECT_NE(sampleHouse->HpPivot, nullptr);
    // The two hurt effects are checked only after Inite, unlike the anchors, which must be there
    // as soon as the prefab is loaded.
    sampleHouse->Inite(1, CharAttr(10, 10, 0, 0, 0, 0, 0), CharacterTP::House, CampTP::Player, 1, 1);
    EXPECT_NE(sampleHouse->m_HurtVfx, nullptr);
    EXPECT_NE(sampleHouse->m_HurtReboundVfx, nullptr);
}

}  // namespace
