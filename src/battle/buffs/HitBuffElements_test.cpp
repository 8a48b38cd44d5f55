/*
 * Checks the elements that react when their host is hit or refuses a state: reflected damage, the
 * cap on heavy hits, the reduction of normal attacks and the state check. The tests put buffs on
 * fresh characters, strike them with fixed amounts and compare the HP lost, the marks shown or the
 * state counts. Hosts are mostly made anew for each case, so losses do not carry over.
 */
#include <gtest/gtest.h>

#include "battle/buffs/BuffElementTestKit.h"
#include "config/SkillBaseConfig.h"

namespace {

class HitBuffTest : public BuffElementTest {
protected:
    // A missing mark counts as not shown.
    static bool Shown(const engine::Ref<engine::Transform>& t) { return t && t->gameObject()->IsActiveSelf(); }
    /// Gives the character's damage numbers a normal-hit and a heavy-hit mark in slot 0.
    static ExComHurt& Marked(CharacterActionControl* c) {
        // The local pointer is gone on return, so the reference is valid only while something else
        // still owns the numbers.
        std::shared_ptr<ExComHurt> numbers = c->exComHurt.lock();
        numbers->recTrans_IconNormalHurtArray[0] = engine::SceneObject::Create("_IconNormalHurt")->transform();
        numbers->recTrans_IconMassiveHurtArray[0] = engine::SceneObject::Create("_IconMassiveHurt")->transform();
        return *numbers;
    }
    // Positive when HP went down; `before` is the HP the character was made with.
    static std::int64_t Lost(CharacterContrBase* c, std::int64_t before) { return before - c->HP(); }
};

TEST_F(HitBuffTest, ReflectingKindsStrikeTheAttackerAndLetTheHitThroughWhole) {
    struct Case {
        std::string elements;
        std::int64_t reflected;  // the host's attack and the source's are 10
    };
    // For a hit of 100, a share of 0.5 reflects 50, and the ratio of 1 raises that to 100. The
    // flat kind reflects 30 whatever the hit. The last two use attack values of 10 instead of the
    // hit: 0.5 * 10 = 5 from the host and 2 * 10 = 20 from the source.
    const Case cases[] = {
        {E("HurtReboundBuffData", R"("RebountPre":0.5)"), 50},
        {E("SetRebountValueRatioBuffData", R"("RebountRatio":1)") + "," + E("HurtReboundBuffData", R"("RebountPre":0.5)"),
         100},
        {E("HurtReboundValueBuffData", R"("RebountValue":30)"), 30},
        {E("ReboundSelfActtackProBuffData", R"("RebountPre":0.5)"), 5},
        {E("ReboundFromActtackProBuffData", R"("RebountPre":2)"), 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        Define(711, c.elements);
        CharacterActionControl* host = Make(Walker, {2, 0, 0}, CampTP::Enemy, 1000);
        CharacterActionControl* source = Make(Walker, {3, 0, 0}, CampTP::Enemy, 1000);
        CharacterActionControl* attacker = Make(Guard, {1, 0, 0}, CampTP::Player, 1000);
        BuffActionContr* buff = Put(host, 711, 1, source);
        attacker->AttackCharacter(100, host, 2101, false, false);
        EXPECT_EQ(Lost(host, 1000), 100);
        EXPECT_EQ(Lost(attacker, 1000), c.reflected);
        // The source only lends its attack value; it must not be struck itself.
        EXPECT_EQ(Lost(source, 1000), 0);
        // With nobody to strike back at, the host must still take the whole hit, which makes 200
        // lost in total.
        host->Attacked(100, nullptr, 2101, false, false);  // an attacker that is gone
        EXPECT_EQ(Lost(host, 1000), 200);
        End(host, buff);
        // The attacker's loss is a running total, so an unchanged value proves that this second
        // attack reflected nothing.
        attacker->AttackCharacter(100, host, 2101, false, false);
        EXPECT_EQ(Lost(attacker, 1000), c.reflected) << "nothing is reflected after the buff";
        for (auto* ch : {host, source, attacker}) ch->RecoveryDestroy();
    }
}

TEST_F(HitBuffTest, AReflectedHitIsNotReflectedBack) {
    Define(712, E("HurtReboundBuffData", R"("RebountPre":1)"));
    CharacterActionControl* a = Make(Walker, {2, 0, 0}, CampTP::Enemy, 1000);
    CharacterActionControl* b = Make(Guard, {1, 0, 0}, CampTP::Player, 1000);
    Put(a, 712);
    Put(b, 712);
    b->AttackCharacter(100, a, 2101, false, false);
    // Both carry a full reflection, so a reflected hit that could be reflected again would cost
    // `a` more than the first 100.
    EXPECT_EQ(Lost(a, 1000), 100);
    EXPECT_EQ(Lost(b, 1000), 100);
}

TEST_F(HitBuffTest, HeavyHitsAreCappedAtAShareOfMaximumHp) {
    struct Case {
        std::int64_t hit, taken;
        bool marks;
    };
    // The cap is 0.1 * 1000 = 100. A hit of 101 is cut and marked, while one of exactly 100 passes
    // unmarked, so the limit itself does not count as heavy.
    const Case cases[] = {{500, 100, true}, {101, 100, true}, {100, 100, false}, {80, 80, false}};
    Define(713, E("ResistanceMassiveHurtBuffData", R"("Ratio":-0.1)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        CharacterActionControl* host = Make(Walker, {2, 0, 0}, CampTP::Enemy, 1000);
        // The marks have to be in place before the hit, since the check below reads whether it
        // turned one on.
        ExComHurt& numbers = Marked(host);
        Put(host, 713);
        host->Attacked(c.hit, nullptr, 0, false, false);
        EXPECT_EQ(Lost(host, 1000), c.taken);
        EXPECT_EQ(Shown(numbers.recTrans_IconMassiveHurtArray[0]), c.marks);
        host->RecoveryDestroy();
    }
    // Roles and the house are not capped.
    Put(house, 713);
    // The same 500 that costs a walker 100 must cost the house all of it.
    house->Attacked(500, nullptr, 0, false, false);
    EXPECT_EQ(Lost(house, 1000), 500);
}

TEST_F(HitBuffTest, OnlyARolesNormalAttackIsReduced) {
    // The two rows differ in `IsNormalAttack`, so the cases can tell the skill's kind apart from
    // the attacker's.
    SkillBaseConfig::SetString(Table<SkillBaseConfig>(
        {{{"ID", "2101"}, {"IsNormalAttack", "1"}}, {{"ID", "2502"}, {"IsNormalAttack", "0"}}}));
    Define(714, E("ResistanceNormalHurtBuffData", R"("Ratio":0.3)"));
    PlayerContr* role = Spawn();
    CharacterActionControl* soldier = Make(Guard, {1, 0, 0}, CampTP::Player, 1000);
    struct Case {
        CharacterContrBase* attacker;
        int skill;
        std::int64_t taken;
        bool marks;
    };
    // Only a role using a normal attack is reduced: 100 * (1 - 0.3) = 70. The soldier uses the
    // same skill 2101, so there the attacker alone makes the difference.
    const Case cases[] = {
        {role, 2101, 70, true},
        {role, 2502, 100, false},
        {role, 9999, 100, false},  // no row: not a normal attack
        {soldier, 2101, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        CharacterActionControl* host = Make(Walker, {2, 0, 0}, CampTP::Enemy, 1000);
        ExComHurt& numbers = Marked(host);
        Put(host, 714);
        host->Attacked(100, c.attacker, c.skill, false, false);
        EXPECT_EQ(Lost(host, 1000), c.taken);
        EXPECT_EQ(Shown(numbers.recTrans_IconNormalHurtArray[0]), c.marks);
        host->RecoveryDestroy();
    }
    // Looking up the skill without a row must leave a log entry that names its ID.
    EXPECT_TRUE(Logged("9999"));
}

TEST_F(HitBuffTest, AStateCheckHoldsItsListUntilABuffOfTheStateIsRefused) {
    // The check comes before the state element in the list, so `AddStateBuffData` waits until the
    // check lets the list go on.
    Define(715, E("CheckResistanceStateBuffData", R"("State":[1])") + "," + E("AddStateBuffData"));
    Define(716, E("CheckResistanceStateBuffData", R"("State":[1,2])") + "," + E("AddStateBuffData"));
    Define(717, "", /*Vertigo*/ 1);
    Define(718, "", /*Repel*/ 2);
    CharacterActionControl* host = Make(Walker, {2, 0, 0});
    // The host resists both states, which is why putting on 717 or 718 below returns null and sets
    // off the checks.
    host->AddResistanceState(CharacterState::Vertigo);
    host->AddResistanceState(CharacterState::Repel);
    Put(host, 715);
    Put(host, 716);
    // Starting the buffs is not enough: both checks are still waiting, so neither has added its
    // state.
    EXPECT_FALSE(host->IsHaveState(CharacterState::Deposit));
    EXPECT_EQ(Put(host, 718), nullptr);
    EXPECT_EQ(host->StateDic[CharacterState::Deposit], 1) << "only the check that lists Repel goes on";
    // Both checks list state 1, but the one in 716 has already gone on, so only 715 adds to the
    // count: 1 becomes 2.
    EXPECT_EQ(Put(host, 717), nullptr);
    EXPECT_EQ(host->StateDic[CharacterState::Deposit], 2);
    EXPECT_EQ(Put(host, 717), nullptr);
    EXPECT_EQ(host->StateDic[CharacterState::Deposit], 2) << "each check goes on once";
    // A count of 1 after this new start shows that the two finished checks had already removed
    // their callbacks.
    Put(host, 715);
    EXPECT_EQ(host->OnResistanceState.Count(), 1u);
    // Ends the buff while its check is still waiting; a callback left behind would stay on the
    // host without its buff.
    host->buffManager->RemoveAllBuffAction();
    EXPECT_EQ(host->OnResistanceState.Count(), 0u) << "a waiting check lets go of the host when its buff ends";
}

}  // namespace
