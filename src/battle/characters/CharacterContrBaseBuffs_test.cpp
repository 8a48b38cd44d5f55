/*
 * Checks how a character handles listeners, states, buffs, resistances, attack blocks and casts,
 * largely through the events it raises. The `raised` list keeps those events in order and Last
 * looks up one by its id, so the tests can read arguments as well as occurrence. Where silence is
 * the expected result, `raised` is cleared first, so that an empty list speaks for the calls that
 * follow. Buff tests draw on templates the fixture registers, and the skill test registers its
 * own.
 */
#include <gtest/gtest.h>

#include "battle/characters/CharacterTestKit.h"
#include "battle/skills/BattleSkillControl.h"
#include "config/SkillBaseConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/LevelDataPool.h"

namespace {

using Args = CharacterContrBase::EventArgs;

// Adds two buff templates to the kit, and a handler maker whose handlers do nothing but log a
// label.
class CharacterBusTest : public CharacterKitTest {
protected:
    void SetUp() override {
        CharacterKitTest::SetUp();
        // Each buff has a state of its own, so a test can resist 502 by id and 501 through Vertigo
        // without one affecting the other.
        for (auto [id, state] : {std::pair{501, CharacterState::Vertigo}, std::pair{502, CharacterState::Charm}}) {
            auto data = std::make_shared<BuffData>();
            data->BuffID = id;
            data->State = static_cast<int>(state);
            BuffManager::Instance().BuffDataDic.item[id] = data;
        }
    }
    // The label is copied into the handler but the log is held by reference, so the log must
    // outlive every broadcast that reaches it.
    static CharacterContrBase::EnemyActionEvent::Handler Note(std::vector<std::string>& log, std::string what) {
        return CharacterContrBase::EnemyActionEvent::Make([&log, what](int, const Args&) { log.push_back(what); });
    }
};

TEST_F(CharacterBusTest, DeadCharactersTakeNoListenersButDieBackThroughItsEventForm) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    std::vector<std::string> log;
    c->SetIsDead(true);
    c->AddListening(CharacterEventTP::Hurted, Note(log, "hurt"));
    // The same event as a plain int is refused on a dead character; only the enum form below lets
    // DieBack through.
    c->AddListening(static_cast<int>(CharacterEventTP::DieBack), Note(log, "int form"));
    c->AddListening(CharacterEventTP::DieBack, Note(log, "die back"));
    c->BroadcastListening(CharacterEventTP::Hurted);
    c->BroadcastListening(CharacterEventTP::DieBack);
    EXPECT_EQ(log, std::vector<std::string>{"die back"});
}

TEST_F(CharacterBusTest, BroadcastRunsTheIdsHandlersThenTheCatchAllAndLateHandlersNextTime) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    std::vector<std::string> log;
    // Added before any handler for id 40, yet expected after them: the order comes from the kind
    // of listener, not from when it was added.
    c->AllActionEvent.Add(Note(log, "all"));
    auto late = Note(log, "late");
    c->AddListening(40, CharacterContrBase::EnemyActionEvent::Make([&](int id, const Args& a) {
        log.push_back("first " + std::to_string(id) + " " + std::to_string(std::any_cast<int>(a.at(0))));
        // Adds a handler to the very id being broadcast. It must not run in the current round, or
        // the first log would contain "late".
        c->AddListening(40, late);
    }));
    c->BroadcastListening(40, {7});
    EXPECT_EQ(log, (std::vector<std::string>{"first 40 7", "all"}));
    log.clear();
    c->RemoveListening(41, late);  // no entry: ignored
    c->BroadcastListening(40, {8});
    // The first handler adds late again during this round too, but the log shows it once, from the
    // earlier registration.
    EXPECT_EQ(log, (std::vector<std::string>{"first 40 8", "late", "all"}));
}

TEST_F(CharacterBusTest, CampChangeHasItsOwnIdSoStateListenersDoNotHearIt) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    int stateHeard = 0;
    // If ChangeCamp and RemoveState shared a number, this handler would run on the camp change and
    // the count would be 1.
    c->AddListening(CharacterEventTP::RemoveState,
                    CharacterContrBase::EnemyActionEvent::Make([&](int, const Args&) { ++stateHeard; }));
    c->ChangeCamp(CampTP::Player);
    EXPECT_EQ(stateHeard, 0);
    const auto* change = Last(CharacterEventTP::ChangeCamp);
    ASSERT_NE(change, nullptr);
    EXPECT_NE(static_cast<int>(CharacterEventTP::ChangeCamp), static_cast<int>(CharacterEventTP::RemoveState));
    // The old camp comes first and the new one second.
    EXPECT_EQ(std::any_cast<CampTP>(change->args.at(0)), CampTP::Enemy);
    EXPECT_EQ(std::any_cast<CampTP>(change->args.at(1)), CampTP::Player);
}

TEST_F(CharacterBusTest, StatesCountTheirHoldersAndReportEachChange) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    BuffActionContr buff;
    c->AddState(CharacterState::Repel, &buff);
    // A second holder without a buff still counts, so the event below carries 2.
    c->AddState(CharacterState::Repel, nullptr);
    const auto* added = Last(CharacterEventTP::AddState);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(std::any_cast<CharacterState>(added->args.at(0)), CharacterState::Repel);
    EXPECT_EQ(std::any_cast<int>(added->args.at(1)), 2);
    // The front entry is the first AddState, the one that was given a buff; the latest one carries
    // null.
    EXPECT_EQ(std::any_cast<BuffActionContr*>(raised.front().args.at(2)), &buff);

    c->RemoveState(CharacterState::Repel);
    // Two holders less one leaves 1, so the state is still held.
    EXPECT_EQ(std::any_cast<int>(Last(CharacterEventTP::RemoveState)->args.at(1)), 1);
    EXPECT_TRUE(c->IsHaveState(CharacterState::Repel));
    c->RemoveState(CharacterState::Repel);
    // The last removal reports 0, and by then the state is no longer held.
    EXPECT_EQ(std::any_cast<int>(Last(CharacterEventTP::RemoveState)->args.at(1)), 0);
    EXPECT_FALSE(c->IsHaveState(CharacterState::Repel));
    raised.clear();
    c->RemoveState(CharacterState::Repel);
    EXPECT_TRUE(raised.empty()) << "a state without holder raises nothing";
}

TEST_F(CharacterBusTest, AddBuffRefusesDeadHostsAndResistedIdsOrStates) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    std::vector<CharacterState> resisted;
    c->OnResistanceState.Add([&](CharacterState s) { resisted.push_back(s); });
    c->AddResistanceBuff(502);
    c->AddResistanceState(CharacterState::Vertigo);
    // Buff 502 is refused by its id, so OnResistanceState stays silent. Buff 501 passes the id
    // check and is refused for its Vertigo state, which is announced.
    EXPECT_EQ(c->AddBuff(502, 1, nullptr, 0), nullptr);
    EXPECT_TRUE(resisted.empty()) << "a resisted id is refused before its state is read";
    EXPECT_EQ(c->AddBuff(501, 1, nullptr, 0), nullptr);
    EXPECT_EQ(resisted, std::vector<CharacterState>{CharacterState::Vertigo});
    EXPECT_EQ(Last(CharacterEventTP::AddBuff), nullptr);
    EXPECT_EQ(LevelDataPool<BuffData>::SpareCount(501), 1u) << "the copy read for its state went back";

    c->RemoveResistanceState(CharacterState::Vertigo);
    // The same request that was refused above succeeds once the state resistance is lifted.
    BuffActionContr* buff = c->AddBuff(501, 1, nullptr, 0);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->BuffID, 501);
    EXPECT_TRUE(c->IsHaveState(CharacterState::Vertigo)) << "the started buff holds its state";
    const auto* added = Last(CharacterEventTP::AddBuff);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(std::any_cast<BuffActionContr*>(added->args.at(0)), buff);

    raised.clear();
    c->SetIsDead(true);
    // A dead character does not record new resistances, so id 7 never enters the list.
    c->AddResistanceBuff(7);
    EXPECT_EQ(std::count(c->resistanceBuffList.begin(), c->resistanceBuffList.end(), 7), 0);
    EXPECT_EQ(c->AddBuff(501, 1, nullptr, 0), nullptr);
    EXPECT_TRUE(raised.empty());
}

TEST_F(CharacterBusTest, RemoveBuffByIdReportsEveryRequestAndTellsWhetherOneEnded) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    BuffActionContr* buff = c->AddBuff(501, 1, nullptr, 0);
    ASSERT_NE(buff, nullptr);
    // No buff has id 777, so the call returns false, but the event still names the requested id.
    EXPECT_FALSE(c->RemoveBuff(777));
    EXPECT_EQ(std::any_cast<int>(Last(CharacterEventTP::RemoveBuff)->args.at(0)), 777);
    EXPECT_TRUE(c->RemoveBuff(501));
    EXPECT_EQ(std::any_cast<int>(Last(CharacterEventTP::RemoveBuff)->args.at(0)), 501);
    EXPECT_TRUE(buff->IsDestroy());
    EXPECT_FALSE(c->IsHaveState(CharacterState::Vertigo));

    // A fresh buff for the overload that takes the buff itself instead of its id.
    buff = c->AddBuff(501, 1, nullptr, 0);
    c->RemoveBuff(buff);
    EXPECT_TRUE(buff->IsDestroy());
    EXPECT_EQ(c->buffManager->GetBuff(501), nullptr);

    buff = c->AddBuff(501, 1, nullptr, 0);
    raised.clear();
    // Once the host is dead, both overloads return before reaching the container: no event is
    // raised and the buff goes on.
    c->SetIsDead(true);
    EXPECT_FALSE(c->RemoveBuff(501));
    c->RemoveBuff(buff);
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(buff->IsDestroy()) << "a dead host's buffs end with its reset only";
}

TEST_F(CharacterBusTest, ResistancesCountRepeatsAndRemoveOneAtATime) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    c->AddResistanceState(CharacterState::Charm);
    // Listed twice and removed once, Charm still has one entry, which is enough to refuse buff
    // 502.
    c->AddResistanceState(CharacterState::Charm);
    c->RemoveResistanceState(CharacterState::Charm);
    EXPECT_EQ(c->AddBuff(502, 1, nullptr, 0), nullptr);
    EXPECT_EQ(Last(CharacterEventTP::AddBuff), nullptr) << "one resistance is left";
    c->RemoveResistanceState(CharacterState::Charm);
    c->AddBuff(502, 1, nullptr, 0);
    EXPECT_NE(Last(CharacterEventTP::AddBuff), nullptr);
}

TEST_F(CharacterBusTest, AttackBlockIsCountedAndDrivesBothSkillBlocks) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    // A release at count zero leaves the count alone but still passes false to the big skill
    // block, the first entry of bigSkillSets.
    c->IsStopAttack(false);
    EXPECT_EQ(c->attackStopStateNum, 0);
    c->IsStopAttack(true);
    c->IsStopAttack(true);
    EXPECT_TRUE(c->isStopAttack && c->isStopNorSkill && c->IsStopBigSkill());
    // Clears only the normal skill flag while the count is 2. The release after it lowers the
    // count to 1 and sets the flag again.
    c->IsStopNorSkill(false);
    c->IsStopAttack(false);
    EXPECT_TRUE(c->isStopNorSkill) << "the next call overwrites a direct set";
    c->IsStopAttack(false);
    EXPECT_FALSE(c->isStopAttack || c->isStopNorSkill || c->IsStopBigSkill());
    // One entry for each of the five IsStopAttack calls, whose counts are 0, 1, 2, 1 and 0.
    EXPECT_EQ(c->bigSkillSets, (std::vector<bool>{false, true, true, true, false}));
}

TEST_F(CharacterBusTest, RemovedCastsLeaveTheirListAreHandedBackAndReported) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    // Builds a cast with nothing but an id, which is all the removal events read from it.
    auto make = [](int id) {
        auto* cast = engine::SceneObject::Create("Cast")->AddComponent<BattleSkillControl>();
        cast->SkillConfigID = id;
        return cast;
    };
    BattleSkillControl* nor = make(2101);
    BattleSkillControl* other = make(2102);
    BattleSkillControl* big = make(2103);
    // Put straight into the lists, so the test depends on no code that starts a cast.
    c->m_skillNorControlList.emplace_back(nor);
    c->m_skillOtherControlList.emplace_back(other);
    c->m_skillMaxControlList.emplace_back(big);

    c->RemoveNorSkill(nor);
    c->RemoveOtherSkill(other);
    c->RemoveBigSkill(big);
    EXPECT_TRUE(c->m_skillNorControlList.empty() && c->m_skillOtherControlList.empty() &&
                c->m_skillMaxControlList.empty());
    EXPECT_TRUE(nor->isDestroy && other->isDestroy && big->isDestroy);
    std::vector<int> removedIds;
    // Collects the ids in the order raised. 2103 is absent because RemoveBigSkill broadcasts
    // nothing.
    for (const auto& r : raised)
        if (r.id == static_cast<int>(CharacterEventTP::RemoveSkill)) removedIds.push_back(std::any_cast<int>(r.args[0]));
    EXPECT_EQ(removedIds, (std::vector<int>{2101, 2102})) << "the max list raises nothing in the base";

    raised.clear();
    // The cast left its list the first time, so the lookup fails and the call ends before the
    // hand-back and the event.
    c->RemoveNorSkill(nor);
    EXPECT_TRUE(raised.empty()) << "a cast not listed is not reported twice";
}

TEST_F(CharacterBusTest, NormalSkillIdTakesACopyForTheStarAndHandsTheOldOneBack) {
    // Column names, types and a row of empty cells come before the two data rows.
    SkillBaseConfig::SetString(
        "ID,Name,Type,Des,UpDes,Icon,EnergyPower,IsNormalAttack\nint,int,int,int,int,string,int,int\n,,,,,,,\n"
        "2101,0,0,0,0,i,0,1\n2102,0,0,0,0,i,0,1\n");
    // The intervals differ so that BaseNorSkillCD shows which template was last taken.
    for (auto [id, interval] : {std::pair{2101, 2.5f}, std::pair{2102, 0.75f}}) {
        auto data = std::make_shared<BattleSkillData>();
        data->ConfigId = id;
        data->SkillSpceTime = interval;
        SkillManager::Instance().m_BattleSkillDataDic.item[id] = data;
    }
    ProbeCharacter* c = Make(CampTP::Player, {0, 0, 0});
    c->MinAttackRange = 1;
    // With a target at x 5, the character at 0 and a range of 1, setting the skill must put the
    // goal at x 4.
    c->SetTargetCharacterPos({5, 0, 0});
    c->SetNorSkillID(2101);
    ASSERT_NE(c->SkillNorBaseConfig, nullptr);
    EXPECT_EQ(c->SkillNorBaseConfig->ID, 2101);
    ASSERT_NE(c->SkillNorData, nullptr);
    EXPECT_NE(c->SkillNorData, SkillManager::Instance().GetBattleSkillData(2101)) << "a copy, not the template";
    EXPECT_EQ(c->SkillNorData->CurLevel(), 1);
    EXPECT_EQ(c->SkillNorData->FromID, 1001);
    EXPECT_EQ(c->BaseNorSkillCD, 2.5f);
    EXPECT_EQ(c->TargetPos(), (engine::Vector3{4, 0, 0}));

    c->SetNorSkillID(2102);
    // One spare copy of 2101 shows that switching to 2102 returned the old data to the pool.
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(2101), 1u);
    EXPECT_EQ(c->BaseNorSkillCD, 0.75f);
    EXPECT_EQ(c->NorSkillID(), 2102);
}

}  // namespace
