/*
 * Runs equipment state machines from JSON against a real role, house and soldiers, and checks what
 * they leave behind. A test starts an action with StartWith, raises events or sets blackboard
 * values, moves time with Step, and then reads the machine's current index or the slots that
 * states write under the action's id, 701. Many machines pair the state under test with a stat
 * state that adds 1, so the slot counts how often the first state was left. An event or a new
 * value is acted on in a later step, which is why most checks follow a Step.
 */
#include <gtest/gtest.h>

#include "battle/FightTestKit.h"
#include "battle/characters/PlayerContr.h"
#include "battle/buffs/BuffElementSlots.h"
#include "data/account/BuffManager.h"
#include "data/roles/EquipmentManager.h"
#include "battle/equipment/EquipmentActionRun.h"
#include "battle/equipment/EquipmentEntry.h"
#include "battle/equipment/EquipmentSM.h"
#include "battle/equipment/EquipmentStateSlots.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/DelayTimeDestroyElemet.h"
#include "battle/skills/NormalAttackSelectElemet.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/BuffData.h"
#include "config/CharacterEquipmentConfig.h"
#include "data/battledata/EquipmentAction.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

using nlohmann::json;

/// One machine of `states` in entry 0.
json OneMachine(json states) { return json::array({{{"m_smList", json::array({{{"m_states", std::move(states)}}})}}}); }

}  // namespace

/// Role 1004 with its equipment's entry 0 open, the house and the player side of the
/// fight kit, and every state kind registered. Frames are stepped by hand.
class EquipmentStatesTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        EquipmentStateSlots::Regist();
        CharacterEquipmentConfig* equipment = CharacterEquipmentConfig::GetConfigByID(501);
        ASSERT_NE(equipment, nullptr);
        // The role's level of 5 set below meets the first two thresholds of 1 but not the third of
        // 99.
        equipment->UnlockEntryRoleLevel = {1, 1, 99};
        equipment->UnlockEntryRuneNeed = {"0|0", "0|0", "0|0"};
        role = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
        role->role = RoleInfo(1004);
        role->role.roleLevel = 5;
    }
    // Ends the action before the base fixture is torn down. Tests that reset the pointer skip
    // this, but the SkillNotStop test ends its action and keeps it, so End has to bear a second
    // call on the same action.
    void TearDown() override {
        if (action) EquipmentActionRun::End(*action);
        FightTest::TearDown();
    }
    /// Starts an action of id 701 running `states`; the start steps once, in a frame
    /// without time.
    void StartWith(json states, std::vector<std::string> names = {}) {
        // Zero delta time keeps timers at 0 through the starting step, so a test can count its own
        // frames from there.
        engine::Time::BeginFrame(0);
        action = EquipmentAction::FromJson({{"m_id", 701},
                                            {"m_type", 2},
                                            {"m_equipmentEntrys", OneMachine(std::move(states))},
                                            {"m_curAttributeNames", names}},
                                           "Config/EquipmentData/701.bin");
        EquipmentActionRun::Start(*action, role);
    }
    /// One frame of `dt` scaled seconds.
    void Step(float dt = 0.1f) {
        // The frame has to begin first, because the timer states read the delta time during
        // Update.
        engine::Time::BeginFrame(dt);
        EquipmentActionRun::Update(*action);
    }
    int Cur() const { return action->m_entryList.at(0)->m_smList.at(0)->m_cur; }
    // The soldier is put into the player side's list by hand, as no battle code creates it here. A
    // lifeTime of -1 stands for no limit.
    CharacterActionControl* Soldier(int id, float lifeTime = -1) {
        auto* s = engine::SceneObject::Create("S")->AddComponent<CharacterActionControl>();
        s->ID = id;
        s->LifeTime = lifeTime;
        playerSide.PlayerSoldierList.push_back(engine::Ref<CharacterActionControl>(s));
        return s;
    }
    /// A state that holds the machine for good, so that the walk stops after the states before it.
    static json Hold() { return {{"$type", "MaxSkillCheckEquipmentS"}}; }
    // The maximum of 100 lies far above the values used, so it does not cut them. Members in extra
    // are merged last and replace those set here.
    static json Stat(const char* type, float ratio, json extra = json::object()) {
        json s = {{"$type", type}, {"m_ratio", ratio}, {"m_max", 100}};
        s.update(extra);
        return s;
    }
    // The killer travels as the second argument. The first is an empty reference, so a kill check
    // can only go by who killed.
    static void Die(CharacterContrBase* killer) {
        MsgArgs msg({std::any(engine::Ref<CharacterContrBase>()), std::any(engine::Ref<CharacterContrBase>(killer))});
        MsgManager::Instance().Broadcast(BattleMsg::CharacterDie, &msg);
    }

    PlayerContr* role = nullptr;
    std::shared_ptr<EquipmentAction> action;
};

TEST_F(EquipmentStatesTest, CountingChecksCountOnlyTheRolesEventsWhileCurrent) {
    struct Case {
        const char* type;
        std::function<void()> raise;
        std::function<void()> other;  // must not count
    };
    // The events in other come close to the right one but must be ignored: a kill by the house or
    // by nobody, another event of the same role, or the same event raised by the house.
    const std::vector<Case> cases = {
        {"KillEnemyCheckEquipmentS", [this] { Die(role); },
         [this] {
             Die(house);
             Die(nullptr);
         }},
        {"NormalAttackCheckEquipmentS", [this] { role->BroadcastListening(CharacterEventTP::NorSkill); },
         [this] { role->BroadcastListening(CharacterEventTP::CriticalAttack); }},
        {"CriticalAttackCheckEquipmentS",
         [this] { role->BroadcastListening(CharacterEventTP::CriticalAttack); },
         [this] { house->BroadcastListening(CharacterEventTP::CriticalAttack); }},
    };
    for (const Case& c : cases) {
        // Two checks in a loop: the second one is current while the first one's events happen.
        StartWith(json::array({{{"$type", c.type}, {"m_configTimes", 3}},
                               Stat("AddPlayerAttackEquipmentS", 1, {{"m_next", 0}})}));
        c.raise();  // inside the start frame, while current: counted
        c.other();
        c.raise();
        // The count is 2 of 3 at this point, so the step must leave the machine where it is.
        Step();
        EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 0) << c.type;
        c.raise();
        // The third event only raises the count. The machine moves when it is stepped, so the
        // index has not changed yet.
        EXPECT_EQ(Cur(), 0) << c.type;
        Step();
        EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 1) << "left after the third: " << c.type;
        EXPECT_EQ(Cur(), 0) << "entered again: " << c.type;
        // Two new events stay below 3. Had the old count of 3 been kept, the total of 5 would pass
        // the check and the slot would read 2.
        c.raise();
        c.raise();
        Step();
        EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 1) << "counting restarts on entry: " << c.type;
        EquipmentActionRun::End(*action);
        c.raise();  // nobody listens any more
        action.reset();
    }
    // 0 passes in the frame it is entered.
    StartWith(json::array({{{"$type", "KillEnemyCheckEquipmentS"}, {"m_configTimes", 0}},
                           Stat("AddPlayerAttackEquipmentS", 1), {{"$type", "MaxSkillCheckEquipmentS"}}}));
    // The starting step alone walks the whole chain: check 0 passes, state 1 adds 1, and state 2
    // waits for an event, so the index ends at 2.
    EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 1);
    EXPECT_EQ(Cur(), 2);
}

TEST_F(EquipmentStatesTest, FlagChecksWaitForTheirEvent) {
    // The four checks are passed one by one, so the index tells which event is being waited for.
    // The last one only gives the walk a place to stop at 3.
    StartWith(json::array({{{"$type", "MaxSkillCheckEquipmentS"}},
                           {{"$type", "MaxSkillEndCheckEquipmentS"}},
                           {{"$type", "PlayerSoldierCreateCheckEquipmentS"}, {"soldierIds", {7, 8}}},
                           {{"$type", "MaxSkillCheckEquipmentS"}}}));
    role->BroadcastListening(CharacterEventTP::WillRemoveMaxSkill);
    Step();
    EXPECT_EQ(Cur(), 0) << "an end before the cast is not waited for yet";
    role->BroadcastListening(CharacterEventTP::WillMaxSkill);
    Step();
    EXPECT_EQ(Cur(), 1);
    // The same event was already raised while check 0 was current. It has to come again now,
    // because the earlier one did not count for check 1.
    role->BroadcastListening(CharacterEventTP::WillRemoveMaxSkill);
    Step();
    EXPECT_EQ(Cur(), 2);
    // Both ids lie just outside the listed 7 and 8, which would expose a range test that is off by
    // one.
    for (int id : {6, 9}) {
        MsgArgs other({std::any(id)});
        MsgManager::Instance().Broadcast(BattleMsg::AddPlayerSoldier, &other);
    }
    Step();
    EXPECT_EQ(Cur(), 2) << "soldiers not listed";
    MsgArgs listed({std::any(8)});
    MsgManager::Instance().Broadcast(BattleMsg::AddPlayerSoldier, &listed);
    Step();
    EXPECT_EQ(Cur(), 3);
}

TEST_F(EquipmentStatesTest, RechargeTimerRunsOnlyBelowTheMaximumAndPublishesItsProgress) {
    StartWith(json::array({{{"$type", "UpdateNSeconsEquipmentS"},
                            {"m_seconds", 1.0},
                            {"m_curValueAttributeName", "energy"},
                            {"m_maxValueAttributeName", "energyMax"}},
                           Stat("AddPlayerAttackEquipmentS", 1, {{"m_next", 0}})}),
              {"energy", "energyMax"});
    // The configured time is published by the starting step already, before any time has passed.
    EXPECT_EQ(action->GetAttribute(EquipmentActionRun::ConfigTimeName), 1.0f);
    action->SetAttribute("energy", 3);
    action->SetAttribute("energyMax", 3.000001f);  // approximately equal
    // This is 5 seconds in all, five times the configured 1 second, and still no progress, because
    // the two values count as equal.
    for (int i = 0; i < 20; ++i) Step(0.25f);
    EXPECT_EQ(action->GetAttribute(EquipmentActionRun::CurTimeName), 0.0f);
    EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 0);
    action->SetAttribute("energy", 2);
    // 0.25 is exact in binary, so four frames add up to exactly 1 and the test can tell "more
    // than" from "at least".
    for (int i = 0; i < 4; ++i) Step(0.25f);
    EXPECT_FLOAT_EQ(action->GetAttribute(EquipmentActionRun::CurTimeName), 1.0f);
    EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 0) << "1 s is not more than 1 s";
    // The fifth step still tests 1 > 1, fails and adds up to 1.25. The sixth tests 1.25 > 1 and
    // leaves; the stat state adds 1 and jumps back to index 0, where the timer restarts from 0 and
    // takes in this frame's 0.25.
    Step(0.25f);
    Step(0.25f);
    EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 1) << "leaves in the frame after passing it";
    EXPECT_EQ(action->GetAttribute(EquipmentActionRun::CurTimeName), 0.25f) << "restarted on entry";
}

TEST_F(EquipmentStatesTest, PlainTimerScalesItsSecondsByTheAttribute) {
    struct Case {
        float factor;
        int framesBefore;  // frames of 0.5 s that do not yet pass
    };
    // Factor 2 makes the limit 2 x 5 = 10 seconds, which 20 frames of 0.5 reach but do not exceed.
    // Factor 0 makes the limit 0, so no frame has to go by first.
    for (const Case& c : {Case{2, 20}, Case{0, 0}}) {
        StartWith(json::array({{{"$type", "UpdateNSeconsOtherEquipmentS"}, {"m_seconds", 5}, {"m_attributeName", "f"}},
                               Stat("AddPlayerAttackEquipmentS", 1), Hold()}),
                  {"f"});
        action->SetAttribute("f", c.factor);
        for (int i = 0; i < c.framesBefore; ++i) Step(0.5f);
        EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 0) << c.factor;
        // The test comes before the frame's time is added. For factor 2 it compares 10 > 10 and
        // for factor 0 it compares 0 > 0, so neither leaves yet.
        Step(0.5f);
        if (c.factor == 0) {
            EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 0) << "no time has passed yet";
        }
        // Now 10.5 > 10 and 0.5 > 0 both hold, so each timer leaves in this frame.
        Step(0.5f);
        EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 1) << c.factor;
        EquipmentActionRun::End(*action);
        action.reset();
    }
}

TEST_F(EquipmentStatesTest, AddStatesAccumulatePerPassAndSetStatesReplace) {
    struct Case {
        const char* type;
        std::function<float()> read;
        float afterThree;  // with v = 0.5
    };
    // The slots are members of the base class, so one pointer-to-member type fits them all. The
    // read is put off until the returned function is called, and at() throws if nothing was ever
    // stored under 701.
    auto roleSlot = [this](std::map<int, float> CharacterContrBase::*dic) {
        return [this, dic] { return (role->*dic).at(701); };
    };
    auto houseSlot = [this] { return house->upRebountPrecByEquipActionDic.at(701); };
    const std::vector<Case> cases = {
        {"AddPlayerAttackEquipmentS", roleSlot(&PlayerContr::upAttackPrecByEquipActionDic), 1.5f},
        {"AddPlayerAttackSpeedEquipmentS", roleSlot(&PlayerContr::addNorSkillCDPreByEquipActionDic), 1.5f},
        {"AddPlayerCriticalHitEquipmentS", roleSlot(&PlayerContr::upCriticaHitPrecByEquipActionDic), 1.5f},
        {"AddPlayerCriticalTimesEquipmentS", roleSlot(&PlayerContr::upCriticaHitPrecByEquipActionDic), 1.5f},
        {"AddPlayerCriticalPossibilityEquipmentS", roleSlot(&PlayerContr::upCriticaHitProbabilityPrecByEquipActionDic),
         1.5f},
        {"AddHouseRebountValueRatioEquipmentS", houseSlot, 1.5f},
        {"SetPlayerAttackEquipmentS", roleSlot(&PlayerContr::upAttackPrecByEquipActionDic), 0.5f},
        {"SetPlayerAttackSpeedEquipmentS", roleSlot(&PlayerContr::addNorSkillCDPreByEquipActionDic), 0.5f},
        {"SetPlayerCriticalHitEquipmentS", roleSlot(&PlayerContr::upCriticaHitPrecByEquipActionDic), 0.5f},
        {"SetPlayerCriticalPossibilityEquipmentS", roleSlot(&PlayerContr::upCriticaHitProbabilityPrecByEquipActionDic),
         0.5f},
        {"SetHouseRebountValueRatioEquipmentS", houseSlot, 0.5f},
    };
    for (const Case& c : cases) {
        // Each flag check passes when the role's max skill is announced, then the stat state acts.
        StartWith(json::array({{{"$type", "MaxSkillCheckEquipmentS"}}, Stat(c.type, 0.5f, {{"m_next", 0}})}));
        for (int i = 0; i < 3; ++i) {
            role->BroadcastListening(CharacterEventTP::WillMaxSkill);
            Step();
        }
        // Three passes with 0.5 give 0.5 + 0.5 + 0.5 = 1.5 for an adding kind, while a setting
        // kind still shows 0.5.
        EXPECT_FLOAT_EQ(c.read(), c.afterThree) << c.type;
        EquipmentActionRun::End(*action);
        action.reset();
        // The house is shared by all cases. With its map emptied, a later read of key 701 can only
        // find what its own case wrote.
        house->upRebountPrecByEquipActionDic.clear();
    }
    // The two critical-multiplier kinds share one slot.
    StartWith(json::array({Stat("AddPlayerCriticalTimesEquipmentS", 0.25f), Stat("AddPlayerCriticalHitEquipmentS", 0.5f),
                           Hold()}));
    // 0.25 from the first kind and 0.5 from the second add up in the same slot; if one replaced
    // the other, the sum of 0.75 would not appear.
    EXPECT_FLOAT_EQ(role->upCriticaHitPrecByEquipActionDic.at(701), 0.75f);
}

TEST_F(EquipmentStatesTest, AnUpdatingSetStateFollowsTheBlackboardEveryFrameAndNeverLeaves) {
    // With m_calcuWay 2 the attribute takes the place of the ratio, so the ratio of 0 must not
    // show in the result.
    StartWith(json::array({Stat("SetPlayerAttackEquipmentS", 0,
                                {{"m_isUpdate", true}, {"m_calcuWay", 2}, {"m_attributeName", "charge"}}),
                           Stat("AddPlayerCriticalHitEquipmentS", 1)}),
              {"charge"});
    for (float charge : {2.0f, 5.0f}) {
        action->SetAttribute("charge", charge);
        Step();
        EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), charge);
    }
    EXPECT_EQ(Cur(), 0);
    // The second state would add 1 here if the updating state ever let the machine go on.
    EXPECT_EQ(role->upCriticaHitPrecByEquipActionDic.at(701), 0);
}

TEST_F(EquipmentStatesTest, SoldierStatesActOnListedSoldiersOnly) {
    CharacterActionControl* listed = Soldier(7, 10);
    CharacterActionControl* unlimited = Soldier(7, -1);
    CharacterActionControl* other = Soldier(9, 10);
    // The three stat states act one after another in the starting step, and the final check then
    // holds the machine. Id 8 is listed although no such soldier exists, which must do no harm to
    // the others.
    StartWith(json::array({Stat("AddPlayerSoldierAttackEquipmentS", 0.5f, {{"soldierIds", {7, 8}}}),
                           Stat("AddPlayerSoldierLifeTimeEquipmentS", 3, {{"soldierIds", {7}}}),
                           Stat("AddPlayerSoldierRebountValueRatioEquipmentS", 0.25f, {{"soldierIds", {7}}}), Hold()}));
    EXPECT_EQ(listed->upAttackPrecByEquipActionDic.at(701), 0.5f);
    // The test is for a missing key and not for a 0, since an unlisted soldier must not be given a
    // slot at all.
    EXPECT_FALSE(other->upAttackPrecByEquipActionDic.contains(701));
    // The listed soldier's 10 is raised by the ratio of 3.
    EXPECT_EQ(listed->LifeTime, 13);
    EXPECT_EQ(unlimited->LifeTime, -1) << "an unlimited soldier stays unlimited";
    EXPECT_EQ(other->LifeTime, 10);
    EquipmentActionRun::End(*action);

    CharacterActionControl* later = nullptr;
    // The starting step runs before the later soldier exists, so only a repeated write in the next
    // step can reach it.
    StartWith(json::array({Stat("SetPlayerSoldierLifeTimeEquipmentS", 4, {{"soldierIds", {7}}, {"m_isUpdate", true}})}));
    later = Soldier(7, -1);
    Step();
    EXPECT_EQ(later->LifeTime, 4) << "an updating set reaches soldiers created later";
    // Setting overwrites even the -1 of a soldier without a limit, whereas adding left it alone.
    EXPECT_EQ(unlimited->LifeTime, 4);
    EXPECT_EQ(other->LifeTime, 10);
}

namespace {

/// A timed end of another class, to show which matches take derived classes.
class LongerTimedEnd : public DelayTimeDestroyElemet {};

// TypeName is filled in by hand because the element is not read from a file. Only timed ends have
// a DestroyTime, so the assignment has to be compiled out for other element types.
template <class T>
std::shared_ptr<T> Element(const char* typeName, float destroyTime = 0) {
    auto e = std::make_shared<T>();
    e->TypeName = typeName;
    if constexpr (std::is_base_of_v<DelayTimeDestroyElemet, T>) e->DestroyTime = destroyTime;
    return e;
}

}  // namespace

TEST_F(EquipmentStatesTest, SkillNotStopHoldsTheFirstTimedEndOrDerivedFromCastToRemoval) {
    auto* cast = BattleSkillManager::Instance().GetSkillControlFromPool(31);
    ASSERT_NE(cast, nullptr);
    auto data = std::make_shared<BattleSkillData>();
    auto derived = Element<LongerTimedEnd>("LongerTimedEnd", 4);
    auto plain = Element<DelayTimeDestroyElemet>("DelayTimeDestroyElemet", 2);
    // The order matters: an element that is no timed end comes first and has to be passed over,
    // then the derived one must be taken before the plain one is reached.
    data->LauncherData.SkillBullet.SkillElements = {Element<NormalAttackSelectElemet>("NormalAttackSelectElemet"), derived, plain};
    cast->SkillData = data;
    // Not current: a check holds the machine before it.
    StartWith(json::array({Hold(), {{"$type", "SkillNotStopEquipmentS"}}}));
    const std::vector<std::any> args = {std::any(engine::Ref<BattleSkillControl>(cast))};
    // The second round shows that the remembered time is still right. If the held value of -1 had
    // been saved as the original, the time would not return to 4.
    for (int round = 0; round < 2; ++round) {
        role->BroadcastListening(CharacterEventTP::WillMaxSkill, args);
        EXPECT_EQ(derived->DestroyTime, -1) << round;
        EXPECT_EQ(plain->DestroyTime, 2) << "only the first";
        role->BroadcastListening(CharacterEventTP::WillRemoveMaxSkill, args);
        EXPECT_EQ(derived->DestroyTime, 4) << "given back for the next cast";
    }
    EquipmentActionRun::End(*action);
    // After End the same cast must leave the time at 4; a handler still registered would set it to
    // -1 again.
    role->BroadcastListening(CharacterEventTP::WillMaxSkill, args);
    EXPECT_EQ(derived->DestroyTime, 4) << "unhooked at the machine's end";
}

TEST_F(EquipmentStatesTest, SetSkillElementDataMatchesTheExactClassOfTheRunningMaxSkill) {
    auto* cast = BattleSkillManager::Instance().GetSkillControlFromPool(31);
    ASSERT_NE(cast, nullptr);
    auto data = std::make_shared<BattleSkillData>();
    auto derived = Element<LongerTimedEnd>("LongerTimedEnd");
    auto plain = Element<DelayTimeDestroyElemet>("DelayTimeDestroyElemet");
    // The derived element stands first, so a search that accepted derived classes would write to
    // it and miss the plain one.
    data->LauncherData.SkillBullet.SkillElements = {derived, plain};
    cast->SkillData = data;
    StartWith(json::array({{{"$type", "SetSkillElementDataEquipmentS"},
                            {"m_attributeName", "x"},
                            {"m_elementType", {{"$type", "DelayTimeDestroyElemet"}, {"DestroyTime", 9}}}},
                           Stat("AddPlayerAttackEquipmentS", 1), Hold()}),
              {"x"});
    action->SetAttribute("x", 0.25f);
    // Without a running max skill the state writes nothing, but it also stays current, so the cast
    // below still finds it waiting.
    Step();
    EXPECT_EQ(plain->equipValue, 0) << "no max skill runs";
    role->BroadcastListening(CharacterEventTP::WillMaxSkill, {std::any(engine::Ref<BattleSkillControl>(cast))});
    Step();
    // The element receives one minus the attribute: 1 - 0.25 = 0.75.
    EXPECT_EQ(plain->equipValue, 0.75f);
    EXPECT_EQ(derived->equipValue, 0) << "a derived class does not match";
    EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 0) << "leaves in the next frame";
    Step();
    EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 1);
}

TEST_F(EquipmentStatesTest, SetBuffElementDataWritesIntoTheStartingBuffOfATarget) {
    struct Case {
        const char* what;
        int applyTo;
        bool written;  // into the new enemy's starting buff
    };
    BuffElementSlots::Regist();
    // The buff has a single element, so list index 0 in the state's data points at the speed
    // change.
    BuffManager::Instance().BuffDataDic.item[3901] = BuffData::FromJson(
        json::parse(R"({"BuffID": 3901, "IDEqualTP": 0, "LifeTime": 3,
                        "ElementIniteArray": [{"$type": "ChangeSpeedPrecBuffData", "Prec": -0.3}]})"),
        "test");
    for (const Case& c : {Case{"enemies", 3, true}, Case{"nobody", 4, false}, Case{"the house", 1, false}}) {
        CharacterActionControl* older = Make(Unarmed, {1, 0, 0});
        CharacterActionControl* newer = Make(Unarmed, {2, 0, 0});
        ASSERT_TRUE(older && newer);
        // This buff starts before the action does. It shares the id with the later one and must
        // keep its 0.
        BuffActionContr* first = older->AddBuff(3901, 1, nullptr, 0);
        ASSERT_NE(first, nullptr);
        StartWith(json::array({{{"$type", "SetBuffElementDataEquipmentS"},
                                {"m_attributeName", "x"},
                                {"m_buffId", 3901},
                                {"m_applyTo", c.applyTo},
                                {"m_elementListType", 1},
                                {"m_elementListIdx", 0}},
                               Stat("AddPlayerAttackEquipmentS", 1), Hold()}),
                  {"x"});
        action->SetAttribute("x", 0.4f);
        // If the message never came, -1 would remain, which matches neither expected value.
        float seen = -1;
        auto spy = MsgManager::MsgDelegate::Make([&seen](MsgArgs* msg) {
            seen = msg->Get<BuffActionContr*>(0)->BuffEditorData->ElementIniteArray.at(0)->equipValue;
        });
        // The spy reads the value while the start message is being sent, so the state has to have
        // written it by then and not in a later step.
        MsgManager::Instance().Register(BattleMsg::WillStartBuff, spy);
        BuffActionContr* second = newer->AddBuff(3901, 1, nullptr, 0);
        // The spy holds a reference to the local seen, so it must be gone before this pass of the
        // loop ends.
        MsgManager::Instance().UnRegister(BattleMsg::WillStartBuff, spy);
        ASSERT_NE(second, nullptr) << c.what;
        // The attribute of 0.4 arrives as 1 - 0.4 = 0.6 where the target fits, and the element
        // keeps 0 otherwise.
        EXPECT_FLOAT_EQ(seen, c.written ? 0.6f : 0.0f) << c.what;
        ASSERT_NE(first->BuffEditorData, second->BuffEditorData) << "each buff plays a copy of its own";
        EXPECT_EQ(first->BuffEditorData->ElementIniteArray.at(0)->equipValue, 0) << "the older buff: " << c.what;
        Step();
        // The state leaves in all three cases: a start of the right buff is enough, even if its
        // bearer was not a target and nothing was written.
        EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 1) << "left once a matching buff started: " << c.what;
        EquipmentActionRun::End(*action);
        action.reset();
    }
}

TEST_F(EquipmentStatesTest, TheSampleChargingActionGainsEnergyPerKillUpToItsMaximumAndAttackWithIt) {
    action = EquipmentManager::Instance().GetEquipmentAction(701);
    ASSERT_NE(action, nullptr);
    // This test does not go through StartWith, so it has to begin the frame without time itself.
    engine::Time::BeginFrame(0);
    EquipmentActionRun::Start(*action, role);
    // The maximum comes from the action's own data and start step; the test never sets it.
    EXPECT_EQ(action->GetAttribute("energyMaxNum"), 5);
    // Two kills more than the maximum of 5 show that the energy stops there: the sixth and seventh
    // still give 5.
    for (int kill = 1; kill <= 7; ++kill) {
        Die(role);
        Step();
        EXPECT_EQ(action->GetAttribute("energyNum"), std::min(kill, 5)) << kill;
    }
    EXPECT_FLOAT_EQ(role->upAttackPrecByEquipActionDic.at(701), 0.1f);
    // Report puts this text in front of its messages, so an empty result means that no state or
    // machine was reported as skipped.
    EXPECT_TRUE(LinesWith("策划数据错误").empty());
}
