/*
 * Runs equipment actions on a bare role and compares the steps their states log with the expected
 * order. The fixture opens entries through the config, `File` builds an action from JSON, and
 * `ProbeEquipmentS` writes each step to a static log shared by all machines. A test sets `holds`
 * to choose which states are left, then drives the action directly or through the role's events.
 * As `Start` already runs one step, `holds` must be filled before it whenever the first step
 * matters.
 */
#include "battle/equipment/EquipmentActionRun.h"

#include <map>

#include "battle/characters/CharacterTestKit.h"
#include "battle/characters/PlayerContr.h"
#include "battle/equipment/EquipmentEntry.h"
#include "battle/equipment/EquipmentS.h"
#include "battle/equipment/EquipmentSM.h"
#include "battle/equipment/EquipmentStateTable.h"
#include "battle/skills/BattleSkillManager.h"
#include "config/CharacterEquipmentConfig.h"
#include "data/roles/EquipmentManager.h"
#include "data/battledata/EquipmentAction.h"

namespace {

using nlohmann::json;

/// A test state: logs each step as "<step> <Name>" and leaves while its name has holds
/// left (each leave uses one).
class ProbeEquipmentS : public EquipmentS {
public:
    // Static, so it keeps one order across all states and machines and outlives a test; the
    // fixture clears it.
    inline static std::vector<std::string> log;
    // Keyed by name and not by instance: two states of the same name draw on one counter. A name
    // not listed counts as 0, so that state stays where it is.
    inline static std::map<std::string, int> holds;

    void Read(const data::JsonValue& json, const std::string& source) override {
        EquipmentS::Read(json, source);
        Name = json.value("Name", Name);
    }
    bool Condition() override {
        // With a hold of 1 the first call answers true and the state is left; if it is entered
        // again the next call finds 0 and the machine stops there.
        int& left = holds[Name];
        if (left <= 0) return false;
        --left;
        return true;
    }
    void OnInstall() override { log.push_back("install " + Name); }
    void OnUninstall() override { log.push_back("uninstall " + Name); }
    void OnEnter() override { log.push_back("enter " + Name); }
    void OnLeave() override {
        log.push_back("leave " + Name);
        EquipmentS::OnLeave();
    }
    void OnUpdate() override { log.push_back("update " + Name); }

    std::string Name;
};

// A `next` of -1 means the following state in the list, or the end of the machine after the last
// one; 0 or more is an index to jump to.
json S(const std::string& name, int next = -1) { return {{"$type", "ProbeEquipmentS"}, {"Name", name}, {"m_next", next}}; }
json Machine(json states) { return {{"m_states", std::move(states)}}; }
// The nesting is action, entries, machines, states, so even a single state needs all the wrappers.
json Entry(json machines) { return {{"m_smList", std::move(machines)}}; }

}  // namespace

/// Role 1004 of the sample data, whose equipment 501 opens entries 0 and 1 at level 1
/// and entry 2 at level 99 (no runes needed); its action is built from `File`.
class EquipmentRunTest : public CharacterKitTest {
protected:
    void SetUp() override {
        CharacterKitTest::SetUp();
        BattleSkillManager::Instance().Install();
        // Must be registered before an action starts, since the first start is what turns the JSON
        // into states.
        EquipmentStateTable::Regist<ProbeEquipmentS>("ProbeEquipmentS");
        ProbeEquipmentS::log.clear();
        ProbeEquipmentS::holds.clear();
        CharacterEquipmentConfig* equipment = CharacterEquipmentConfig::GetConfigByID(501);
        ASSERT_NE(equipment, nullptr);
        // The position is the entry's index. A role of level 5 therefore gets the flags true,
        // true, false.
        equipment->UnlockEntryRoleLevel = {1, 1, 99};
        equipment->UnlockEntryRuneNeed = {"0|0", "0|0", "0|0"};
        role = MakeRole();
    }
    void TearDown() override {
        ProbeEquipmentS::log.clear();
        CharacterKitTest::TearDown();
    }
    // Sets only the role record, which is what the unlock check reads, and does not call `Inite`.
    // Level 5 lies between the limits 1 and 99 used by the fixture.
    PlayerContr* MakeRole() {
        auto* r = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
        r->role = RoleInfo(1004);
        r->role.roleLevel = 5;
        return r;
    }
    /// An action of id 701 with `names` and `entrys`.
    static std::shared_ptr<EquipmentAction> File(json entrys, std::vector<std::string> names = {}) {
        return EquipmentAction::FromJson(
            {{"m_id", 701}, {"m_type", 2}, {"m_equipmentEntrys", std::move(entrys)}, {"m_curAttributeNames", names}},
            "Config/EquipmentData/701.bin");
    }
    // Gives the live log and not a copy, so a size to compare with must be taken before the step.
    static const std::vector<std::string>& Log() { return ProbeEquipmentS::log; }

    PlayerContr* role = nullptr;
};

// The file already names the current-time attribute, so only the config-time name is appended,
// behind the existing two. Entry 1 is unlocked but has no machines, and entry 2 is locked, which
// is why only A shows up in the log.
TEST_F(EquipmentRunTest, StartingZeroesTheBlackboardAndSlotsAddsTheTimerNamesOnceAndStepsOnce) {
    auto action = File(json::array({Entry(json::array({Machine(json::array({S("A")}))})), Entry(json::array()),
                                    Entry(json::array({Machine(json::array({S("C")}))}))}),
                       {"energyNum", "UpdateNSeconsEquipmentS_CurTime"});
    // Values other than zero, so that the zeros expected after the start can only come from the
    // start itself.
    role->SetAttackRotaByEquipAction(701, 0.5f);
    role->SetNorSkillCDPreByEquipAction(701, 0.5f);
    role->SetCriticaHitProbabilityRotaByEquipAction(701, 0.5f);
    role->SetCriticaHitRotaByEquipAction(701, 0.5f);
    const std::vector<std::string> names = {"energyNum", "UpdateNSeconsEquipmentS_CurTime",
                                            "UpdateNSeconsEquipmentS_ConfigTime"};
    // The second round shows that a restart adds no name twice and clears the 3 stored in
    // `energyNum` by the first.
    for (int round = 0; round < 2; ++round) {
        EquipmentActionRun::Start(*action, role);
        EXPECT_TRUE(action->IsStart());
        EXPECT_EQ(action->m_playerContr, role);
        EXPECT_EQ(action->m_curAttributeNames, names) << round;
        EXPECT_EQ(action->m_curAttributeValues, std::vector<float>(3, 0.0f)) << round;
        EXPECT_EQ(action->m_isEntryUnlock, (std::vector<bool>{true, true, false}));
        EXPECT_EQ(role->upAttackPrecByEquipActionDic.at(701), 0);
        EXPECT_EQ(role->addNorSkillCDPreByEquipActionDic.at(701), 0);
        EXPECT_EQ(role->upCriticaHitProbabilityPrecByEquipActionDic.at(701), 0);
        EXPECT_EQ(role->upCriticaHitPrecByEquipActionDic.at(701), 0);
        EXPECT_EQ(Log(), (std::vector<std::string>{"install A", "enter A", "update A"})) << "one step inside the start";
        action->SetAttribute("energyNum", 3);
        role->SetAttackRotaByEquipAction(701, 0.5f);
        EquipmentActionRun::End(*action);
        // Drops the lines written by `End`, as the next round compares the whole log.
        ProbeEquipmentS::log.clear();
    }
    // The second of these calls must return before it hooks anything. The count of 1 also shows
    // that the two earlier rounds left no hook on the role.
    EquipmentActionRun::Start(*action, role);
    EquipmentActionRun::Start(*action, role);
    EXPECT_TRUE(Logged("already started"));
    EXPECT_EQ(role->UpdateAction.Count(), 1u) << "a started action is not started again";
}

// Each case gives the states, how often each may be left, the steps expected in the start frame
// and the index where the machine rests. For the jump back, A and B are each left once, A is
// entered again with no hold remaining, and so it is updated at index 0.
TEST_F(EquipmentRunTest, AMachineWalksHoldingStatesInOneFrameAndUpdatesOnlyWhereItStops) {
    struct Case {
        const char* what;
        json states;
        std::map<std::string, int> holds;
        std::vector<std::string> log;  // after the install lines
        int cur;
    };
    const std::vector<Case> cases = {
        {"a first state that holds passes in the start frame", json::array({S("A"), S("B")}), {{"A", 1}},
         {"enter A", "leave A", "enter B", "update B"}, 1},
        {"a chain of holding states", json::array({S("A"), S("B"), S("C")}), {{"A", 1}, {"B", 1}},
         {"enter A", "leave A", "enter B", "leave B", "enter C", "update C"}, 2},
        {"leaving the last state ends the machine", json::array({S("A"), S("B")}), {{"A", 1}, {"B", 1}},
         {"enter A", "leave A", "enter B", "leave B", "uninstall A", "uninstall B"}, -1},
        {"a jump back enters the state again", json::array({S("A"), S("B", 0)}), {{"A", 1}, {"B", 1}},
         {"enter A", "leave A", "enter B", "leave B", "enter A", "update A"}, 0},
        {"a jump outside the list ends it", json::array({S("A", 7), S("B")}), {{"A", 1}},
         {"enter A", "leave A", "uninstall A", "uninstall B"}, -1},
    };
    for (const Case& c : cases) {
        // Set before the start, because the walk under test happens inside it.
        ProbeEquipmentS::holds = c.holds;
        ProbeEquipmentS::log.clear();
        auto action = File(json::array({Entry(json::array({Machine(c.states)}))}));
        EquipmentActionRun::Start(*action, role);
        // Every state logs one install line before the walk begins, so as many lines as there are
        // states are skipped: three for the chain A, B, C.
        std::vector<std::string> walked(Log().begin() + static_cast<std::ptrdiff_t>(c.states.size()), Log().end());
        EXPECT_EQ(walked, c.log) << c.what;
        EXPECT_EQ(action->m_entryList.at(0)->m_smList.at(0)->m_cur, c.cur) << c.what;
        const std::size_t before = Log().size();
        // A resting machine would log another update here, so the size is compared only for
        // machines that ended with index -1.
        EquipmentActionRun::Update(*action);
        if (c.cur == -1) {
            EXPECT_EQ(Log().size(), before) << "an ended machine does nothing: " << c.what;
        }
        // All cases share one role, so each action has to be unhooked before the next is started.
        EquipmentActionRun::End(*action);
    }
}

// A and B lead to each other and can both be left 1000 times, so only the limit ends the walk. Two
// leaves in one frame are still accepted, as the jump-back case above shows; a third is refused
// and reported.
TEST_F(EquipmentRunTest, ALoopOfLeavingStatesStopsTheFrameWithADesignerError) {
    ProbeEquipmentS::holds = {{"A", 1000}, {"B", 1000}};
    auto action = File(json::array({Entry(json::array({Machine(json::array({S("A"), S("B", 0)})),
                                                        Machine(json::array({S("Z")}))}))}));
    EquipmentActionRun::Start(*action, role);
    EXPECT_TRUE(Logged("策划数据错误: Config/EquipmentData/701.bin 的装备状态机一帧内离开状态超过 2 次"));
    // Counted right after the start, so the two leaves belong to a single frame.
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "leave A") + std::count(Log().begin(), Log().end(), "leave B"), 2);
    EXPECT_NE(std::find(Log().begin(), Log().end(), "update Z"), Log().end()) << "the other machine still runs";
    EquipmentActionRun::Update(*action);
    // The second `Update` meets the loop again, yet the log still holds just one such line.
    EXPECT_EQ(LinesWith("状态循环").size(), 1u) << "told once";
    EquipmentActionRun::End(*action);
}

// The flags taken at the start hold for the whole run. Raising the level to 99 in between would
// open entry 2, but update, pause and end must still pass it by.
TEST_F(EquipmentRunTest, ALockedEntryIsNeverStartedSteppedOrEndedThatRun) {
    auto action = File(json::array({Entry(json::array({Machine(json::array({S("A")}))})), Entry(json::array()),
                                    Entry(json::array({Machine(json::array({S("C")}))}))}));
    EquipmentActionRun::Start(*action, role);
    role->role.roleLevel = 99;  // unlocks entry 2 from now on
    EquipmentActionRun::Update(*action);
    EquipmentActionRun::Pause(*action);
    EquipmentActionRun::End(*action);
    // The leading space matches the state's name and not a letter within a step word.
    for (const auto& line : Log()) EXPECT_EQ(line.find(" C"), std::string::npos) << line;
    EXPECT_EQ(Log().back(), "uninstall A");

    ProbeEquipmentS::log.clear();
    // The same action is reused: its entries are already built, but the flags are taken anew and
    // now include entry 2, so C is entered.
    EquipmentActionRun::Start(*action, role);
    EXPECT_EQ(action->m_isEntryUnlock, (std::vector<bool>{true, true, true})) << "a later start asks again";
    EXPECT_NE(std::find(Log().begin(), Log().end(), "enter C"), Log().end());
    EquipmentActionRun::End(*action);
}

// Follows the running skill through the role's events, then checks what `End` resets and what it
// keeps. The last part repeats the end with the role destroyed first.
TEST_F(EquipmentRunTest, EndUnhooksTheRoleZeroesTheSlotsAndKeepsTheNames) {
    auto action = File(json::array({Entry(json::array({Machine(json::array({S("A")}))}))}), {"energyNum"});
    EquipmentActionRun::Start(*action, role);
    auto* cast = BattleSkillManager::Instance().GetSkillControlFromPool(31);
    // Wrapped in a `Ref`, since the handler casts to exactly that type and would store null for a
    // plain pointer.
    role->BroadcastListening(CharacterEventTP::WillMaxSkill, {std::any(engine::Ref<BattleSkillControl>(cast))});
    EXPECT_EQ(action->m_skillControl, cast);
    role->BroadcastListening(CharacterEventTP::WillRemoveMaxSkill);
    EXPECT_EQ(action->m_skillControl, nullptr);
    // Sent again so that the control is set when `End` runs; otherwise the null expected later
    // would prove nothing.
    role->BroadcastListening(CharacterEventTP::WillMaxSkill, {std::any(engine::Ref<BattleSkillControl>(cast))});
    role->UpdateAction.Invoke();
    // One update comes from the start and one from the `Invoke` above.
    EXPECT_EQ(std::count(Log().begin(), Log().end(), "update A"), 2) << "stepped on the role's frame";

    role->SetCriticaHitRotaByEquipAction(701, 0.25f);
    EquipmentActionRun::End(*action);
    EXPECT_FALSE(action->IsStart());
    EXPECT_EQ(action->m_playerContr, nullptr);
    EXPECT_EQ(action->m_skillControl, nullptr);
    EXPECT_TRUE(action->m_curAttributeValues.empty());
    EXPECT_TRUE(action->m_isEntryUnlock.empty());
    // `energyNum` and the two timer names remain, while the values are emptied; the next start
    // sizes them from the names.
    EXPECT_EQ(action->m_curAttributeNames.size(), 3u);
    EXPECT_EQ(role->upCriticaHitPrecByEquipActionDic.at(701), 0);
    EXPECT_EQ(Log().back(), "uninstall A");
    EXPECT_EQ(role->UpdateAction.Count(), 0u);
    role->BroadcastListening(CharacterEventTP::WillMaxSkill, {std::any(engine::Ref<BattleSkillControl>(cast))});
    EXPECT_EQ(action->m_skillControl, nullptr) << "the handlers are gone";
    EquipmentActionRun::End(*action);  // a stopped action is left alone
    EXPECT_EQ(Log().back(), "uninstall A");

    // An end after the role is gone touches nothing of it.
    EquipmentActionRun::Start(*action, role);
    // After this the stored id is no longer alive, so `End` skips the role and resets only the
    // action. The fixture's `role` must not be used from here on.
    engine::DestroyNow(role->gameObject());
    EquipmentActionRun::End(*action);
    EXPECT_FALSE(action->IsStart());
}

// The manager hands out a new instance per call, which keeps blackboard, role and start mark
// apart. With a shared one the second start would be refused and the second role would get no
// steps.
TEST_F(EquipmentRunTest, TwoRolesWithOneActionIdRunInstancesOfTheirOwn) {
    auto loaded = File(json::array({Entry(json::array({Machine(json::array({S("A")}))}))}), {"energyNum"});
    EquipmentManager::Instance().m_EquipmentActionDataDic.item[701] = loaded;
    auto first = EquipmentManager::Instance().GetEquipmentAction(701);
    auto second = EquipmentManager::Instance().GetEquipmentAction(701);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second);
    PlayerContr* other = MakeRole();
    EquipmentActionRun::Start(*first, role);
    EquipmentActionRun::Start(*second, other);
    EXPECT_TRUE(second->IsStart()) << "not refused as already started";
    first->SetAttribute("energyNum", 2);
    EXPECT_EQ(second->GetAttribute("energyNum"), 0);
    EXPECT_EQ(second->m_playerContr, other);
    EXPECT_FALSE(loaded->IsStart());
    // The timer names were appended to the two instances only, so the loaded object still has just
    // `energyNum`.
    EXPECT_EQ(loaded->m_curAttributeNames.size(), 1u) << "the file object stays as read";
    EquipmentActionRun::End(*first);
    EquipmentActionRun::End(*second);
}

// Broken data is reported and left out while the rest runs. The string in place of an entry
// becomes an empty entry, because unlock flags are matched by index and dropping it would move the
// real entry from 1 to 0. Within the machine the unknown type and the state with a text `m_next`
// are dropped, leaving A, and the 7 is no machine at all.
TEST_F(EquipmentRunTest, UnknownStatesAndBadShapesAreDesignerErrorsAndEntriesKeepTheirPlaces) {
    auto action = File(json::array({"not an entry", Entry(json::array({Machine(json::array(
                                                        {{{"$type", "MadeUpEquipmentS"}}, S("A"),
                                                         {{"$type", "ProbeEquipmentS"}, {"m_next", "x"}}})),
                                                    7}))}));
    EquipmentActionRun::Start(*action, role);
    EXPECT_TRUE(Logged("策划数据错误: Config/EquipmentData/701.bin 的装备状态类型 \"MadeUpEquipmentS\" 不存在"));
    EXPECT_TRUE(Logged("的装备状态 \"ProbeEquipmentS\" 读不出"));
    EXPECT_TRUE(Logged("的装备状态机不是对象"));
    ASSERT_EQ(action->m_entryList.size(), 2u);
    EXPECT_TRUE(action->m_entryList[0]->m_smList.empty());
    ASSERT_EQ(action->m_entryList[1]->m_smList.size(), 1u);
    EXPECT_EQ(action->m_entryList[1]->m_smList[0]->m_states.size(), 1u);
    EXPECT_EQ(Log(), (std::vector<std::string>{"install A", "enter A", "update A"}));
    EquipmentActionRun::End(*action);
}

// The role is level 5. With limits of 10, 1 and 1 the later two entries are open, but entry 0 is
// not, so there is no action.
TEST_F(EquipmentRunTest, ARoleGetsAnActionOnlyWithAnEquipmentAndItsFirstEntryOpen) {
    auto action = EquipmentActionRun::GetRoleAction(role->role);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->m_id, 701);
    EXPECT_FALSE(action->IsStart());
    EXPECT_EQ(EquipmentActionRun::GetRoleAction(RoleInfo(9999)), nullptr) << "no equipment";
    CharacterEquipmentConfig::GetConfigByID(501)->UnlockEntryRoleLevel = {10, 1, 1};
    EXPECT_EQ(EquipmentActionRun::GetRoleAction(role->role), nullptr) << "entry 0 opens at level 10";
}

TEST_F(EquipmentRunTest, AnActionDroppedWithoutItsEndIsNotCalledByTheRole) {
    auto action = File(json::array({Entry(json::array({Machine(json::array({S("A")}))}))}));
    EquipmentActionRun::Start(*action, role);
    // Releases the only owner without `End`, so the hooks stay on the role and their weak pointers
    // find nothing to call.
    action.reset();
    ProbeEquipmentS::log.clear();
    role->UpdateAction.Invoke();
    role->BroadcastListening(CharacterEventTP::WillRemoveMaxSkill);
    EXPECT_TRUE(Log().empty());
}

// Pausing holds back `OnUpdate` only; conditions are still asked. Once A may be left, B is entered
// and updated in that same step although the machine was paused on A.
TEST_F(EquipmentRunTest, APausedMachineStillWalksButWithholdsUpdates) {
    auto action = File(json::array({Entry(json::array({Machine(json::array({S("A"), S("B")}))}))}));
    EquipmentActionRun::Start(*action, role);
    EquipmentActionRun::Pause(*action);
    ProbeEquipmentS::log.clear();
    EquipmentActionRun::Update(*action);
    EXPECT_TRUE(Log().empty()) << "no update while paused";
    ProbeEquipmentS::holds["A"] = 1;
    EquipmentActionRun::Update(*action);
    EXPECT_EQ(Log(), (std::vector<std::string>{"leave A", "enter B", "update B"})) << "entering clears the paused mark";
    ProbeEquipmentS::log.clear();
    EquipmentActionRun::Pause(*action);
    EquipmentActionRun::Update(*action);
    EquipmentActionRun::Resume(*action);
    EquipmentActionRun::Update(*action);
    // The update while paused logs nothing, so the single line comes from the one after `Resume`.
    EXPECT_EQ(Log(), (std::vector<std::string>{"update B"}));
    EquipmentActionRun::End(*action);
}
