// Behaviour elements that change their character: shields, the HP guard, attack,
// speed and camp, casts, resistances and buffs.
#include <gtest/gtest.h>

#include "battle/behaviours/BehaviourTestKit.h"
#include "battle/behaviours/ShieldElements.h"
#include "data/account/BuffManager.h"

namespace {

using ChangeElementTest = BehaviourTest;
// Event ids travel over the character's bus as plain ints, next to the numbers the graphs choose
// themselves, so the built-in events are cast once here to serve as start ids in `E` and as ids in
// `Times`.
constexpr int Inite = static_cast<int>(CharacterEventTP::Inite);
constexpr int OtherSkill = static_cast<int>(CharacterEventTP::OtherSkill);

// Each case hits a fresh character of 1000 HP. No frame is run between `Behave` and the first hit,
// so a shield without a delay must be up as soon as `Inite` has been broadcast.
TEST_F(ChangeElementTest, ShieldsAbsorbUntilUsedUpAndNeverLetThroughLessThanNothing) {
    struct Case {
        const char* name;
        std::string fields;
        std::int64_t hit;
        // The hit that uses a shield up is still swallowed whole: with 100 against hits of 30,
        // three take 90, the fourth meets the last 10 and costs no HP, and the fifth costs all 30.
        std::vector<std::int64_t> through;  // HP taken by each hit
        // A running total, not a count per hit: `{0, 0, 0, 1, 1}` means the shield passed on once,
        // at the fourth hit, and not again at the fifth. For the quarter shield, 101 loses 25.25
        // and 76 HP go through.
        std::vector<int> passedOn;          // pass-ons after each hit
    } cases[] = {
        {"whole hits up to 100", R"(,"MaxDefensive":100)", 30, {0, 0, 0, 0, 30}, {0, 0, 0, 1, 1}},
        {"50 a hit against hits of 20", R"(,"MaxDefensive":1000,"OneDefensive":50)", 20, {0, 0}, {0, 0}},
        {"a quarter of each hit", R"(,"UsePre":true,"MaxPre":0.5,"OneDefensivePre":0.25)", 101, {76, 76}, {0, 0}},
    };
    for (const Case& k : cases) {
        CharacterActionControl* c = Behave({E("AddShield", Inite, 500, k.fields)}, {}, 1000);
        std::vector<std::int64_t> through;
        std::vector<int> passedOn;
        for (std::size_t i = 0; i < k.through.size(); ++i) {
            through.push_back(Hit(c, k.hit));
            passedOn.push_back(Count(c, 500));
        }
        EXPECT_EQ(through, k.through) << k.name;
        EXPECT_EQ(passedOn, k.passedOn) << k.name;
    }

    // The filter itself: a fixed amount above the hit lets 0 through, not a heal.
    CharacterActionControl* c = Behave({E("AddShield", Inite, 500, R"(,"MaxDefensive":1000,"OneDefensive":50)")}, {}, 1000);
    // The next line indexes the snapshot, so an empty list has to end the test here.
    ASSERT_EQ(c->defenseCallBackList.size(), 1u);
    EXPECT_EQ((*c->defenseCallBackList.Snapshot()[0])(20, nullptr, 0), 0);
    // The shield is charged with what it really absorbed, the 20 of the hit, and not with the 50
    // it may take from one hit.
    EXPECT_EQ(ActionOf<AddShieldCharacterAction>(c)->curDefensive, 20);

    // Sized from current HP; an unlimited one passes on at once and lasts.
    c = Behave({E("AddShield", Inite, 500, R"(,"UsePre":true,"MaxPre":0.5)")}, {}, 1000);
    // Half of the 1000 HP the character has when the element works.
    EXPECT_EQ(ActionOf<AddShieldCharacterAction>(c)->MaxDefensive, 500);
    c = Behave({E("AddShield", Inite, 500, R"(,"MaxDefensive":-1)")}, {}, 1000);
    EXPECT_EQ(Count(c, 500), 1);
    // Five hits of 400 add up to 2000, twice the character's HP, so a limit of any size up to that
    // would show. The pass-on count must still be 1 afterwards.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Hit(c, 400), 0);
    EXPECT_EQ(Count(c, 500), 1);
}

TEST_F(ChangeElementTest, TheHpGuardHoldsOneHitAtItsFloor) {
    CharacterActionControl* c = Behave({E("ProtectHP", Inite, 510, R"(,"HPPro":0.3)")}, {}, 1000);
    // The floor is 0.3 of 1000. A hit of 800 would leave 200, so only 700 is taken and 300 HP
    // remain.
    EXPECT_EQ(Hit(c, 800), 700);
    EXPECT_EQ(c->HP(), 300);
    EXPECT_EQ(Count(c, 510), 1);
    // The guard serves one hit and then takes its filter off the character, which is why the
    // second 800 kills. That hit reports 300 because HP stops at 0.
    EXPECT_TRUE(c->defenseCallBackList.empty());
    EXPECT_EQ(Hit(c, 800), 300);
    EXPECT_TRUE(c->isDead());
}

TEST_F(ChangeElementTest, UndoingKindsTakeBackOnlyWhatTheyDidAndOnlyOnce) {
    struct Case {
        const char* name;
        std::string element;
        // The readings differ in type (a factor, a speed, a counter, a list size), so each is
        // turned into a float and one loop can compare them all.
        std::function<float(CharacterActionControl*)> read;
    } cases[] = {
        {"attack bonus", E("SetAttack", 600, -1, R"(,"Prec":0.5)"), [](auto* c) { return c->upAttackPrec; }},
        {"speed", E("ChangeSpeed", 600, -1, R"(,"CurSpeed":0)"), [](auto* c) { return c->Speed(); }},
        {"attack stop", E("AttackState", 600, -1, R"(,"IsStop":true)"),
         [](auto* c) { return static_cast<float>(c->attackStopStateNum); }},
        {"buff resistance", E("ResistanceBuff", 600, -1, R"(,"BuffID":[3001,3002])"),
         [](auto* c) { return static_cast<float>(c->resistanceBuffList.size()); }},
    };
    for (const Case& k : cases) {
        // 601 stops the element (its place 0) without passing on.
        const std::string stop = E("StopAtion", 601, -1, R"(,"ActionIndex":0)");
        CharacterActionControl* c = Behave({k.element, stop});
        // Taken once and used for the later characters too. They come from the same soldier row
        // and graph, so they start from the same value.
        const float before = k.read(c);
        // A stop also takes a one-shot element's start listener off, so this character can't be
        // used for the real run; a new one is made below.
        c->BroadcastListening(601);  // before its work: nothing to take back
        EXPECT_EQ(k.read(c), before) << k.name;

        c = Behave({k.element, stop});
        c->BroadcastListening(600);
        const float changed = k.read(c);
        // Without this check an element that does nothing would pass every comparison with
        // `before`.
        EXPECT_NE(changed, before) << k.name;
        c->BroadcastListening(601);
        EXPECT_EQ(k.read(c), before) << k.name << ": stopped";
        // Recycling calls `OnRecovery` on an action that was realised, even if it has been stopped
        // since. The undo must not run twice: a bonus of 0.5 withdrawn again would read 0.5 below
        // `before`.
        c->ActionMananger->RecoveryDestroy();
        EXPECT_EQ(k.read(c), before) << k.name << ": stopped, then recycled";

        // Taken from the pool again and stopped before its work.
        c = Behave({k.element, stop});
        // Values recorded in the earlier use must not be undone on this new character, whose
        // element never did its work.
        c->BroadcastListening(601);
        EXPECT_EQ(k.read(c), before) << k.name << ": a pooled action";
    }
}

TEST_F(ChangeElementTest, AStoppedWalkerStandsAndWalksOnWhenTheElementStops) {
    CharacterActionControl* c = Behave({E("ChangeSpeed", Inite, -1, R"(,"CurSpeed":0)"),
                                        E("StopAtion", 601, -1, R"(,"ActionIndex":0)")});
    Pass(0.5);
    const float x = c->transform()->position().x;
    Pass(0.5);
    // Exact equality is meant: at speed 0 the position must not change at all. Enemies walk
    // towards smaller x, hence the "less than" check once the speed is back.
    EXPECT_EQ(c->transform()->position().x, x);
    c->BroadcastListening(601);
    EXPECT_EQ(c->Speed(), 2);
    Pass(0.5);
    EXPECT_LT(c->transform()->position().x, x);
}

TEST_F(ChangeElementTest, ResistancesAlreadyHeldAreNeitherAddedNorWithdrawn) {
    CharacterActionControl* c = Behave({E("ResistanceBuff", 600, -1, R"(,"BuffID":[3001,3002])"),
                E("ResistanceState", 600, -1, R"(,"State":[1,3])"), E("StopAtion", 601, -1, R"(,"ActionIndex":0)"),
                E("StopAtion", 601, -1, R"(,"ActionIndex":1)"), E("RemoveResistanceState", 602, -1, R"(,"State":[1])")});
    // Held before the element works, so `AddMissing` skips 3001 and records only 3002. The stop
    // then withdraws 3002 alone. The state list goes the same way, with Vertigo as the one already
    // held.
    c->AddResistanceBuff(3001);
    c->AddResistanceState(CharacterState::Vertigo);
    c->BroadcastListening(600);
    EXPECT_EQ(c->resistanceBuffList, (std::vector<int>{3001, 3002}));
    EXPECT_EQ(c->resistanceStateList, (std::vector<CharacterState>{CharacterState::Vertigo, CharacterState::Decelerate}));
    c->BroadcastListening(601);
    EXPECT_EQ(c->resistanceBuffList, (std::vector<int>{3001}));
    EXPECT_EQ(c->resistanceStateList, (std::vector<CharacterState>{CharacterState::Vertigo}));
    // Unlike a stop, this element keeps no record of who added a resistance, so it also lifts the
    // one the test gave the character directly.
    c->BroadcastListening(602);
    EXPECT_TRUE(c->resistanceStateList.empty());
}

TEST_F(ChangeElementTest, CampAndFlagsChange) {
    CharacterActionControl* c = Behave({E("ChangeCamp", 600, -1, R"(,"Camp":2)"), E("StopAtion", 601, -1, ""),
                                        E("ChangeCamp", 603, -1, R"(,"Camp":6)"),
                                        E("SetInvincible", 602, -1, ""), E("SetIsCanSelect", 602, -1, ""),
                                        E("ChangeRunBackSpeed", 602, -1, R"(,"DelSpeed":0.25)"),
                                        E("ChangeNorSkill", 602, -1, R"(,"SkillID":2103)")});
    c->BroadcastListening(600);
    EXPECT_EQ(c->CampType, CampTP::Player);
    // A change of camp must also move the character into the other side's list, not just set the
    // field.
    EXPECT_TRUE(Listed(*BattlePlayerManager::Instance().PlayerSoldierList(), c));
    c->BroadcastListening(601);
    EXPECT_EQ(c->CampType, CampTP::Enemy);
    c->BroadcastListening(603);  // not one camp: a designer error
    EXPECT_EQ(c->CampType, CampTP::Enemy);
    // Read before 602, which starts four elements at once, so that the cut of 0.25 can be measured
    // against it.
    const float back = c->MoveBackSpeed();
    c->BroadcastListening(602);
    EXPECT_TRUE(c->m_isInvincible);
    EXPECT_FALSE(c->IsCanSelected());
    EXPECT_FLOAT_EQ(c->MoveBackSpeed(), back - 0.25f);
    EXPECT_EQ(c->NorSkillID(), 2103);
}

TEST_F(ChangeElementTest, ExtraCastsFollowTheirCountsAndCoolDowns) {
    // Skill 2102: a cool-down of 1.2 s at star 0; each cast ends on the frame after its
    // bullet's 0.5 s, 0.625 s after it starts.
    struct Case {
        const char* name;
        std::string fields;
        float cdPre;  // the character's other-skill cool-down factor
        // Seconds from the trigger to each cast. A cool-down of 1.2 s falls between frames and is
        // over at 1.25. Counted from the cast's end instead, the second cast comes at 1.75, that
        // is 1.125 s after the end at 0.625.
        std::vector<double> casts;
        // A counted element passes on when its last cast ends, not when it starts: 2.5 + 0.625 =
        // 3.125 and 3.5 + 0.625 = 4.125.
        std::vector<double> passOns;
    } cases[] = {
        {"once, passing on at its end", R"(,"Count":1,"NextCount":1)", 1, {0}, {0.625}},
        {"one by the repeating caster, its cool-down shorter than the cast", R"(,"NextCount":1)", 0.25, {0}, {0.625}},
        {"three, a cool-down apart", R"(,"NextCount":3)", 1, {0, 1.25, 2.5}, {3.125}},
        {"three, a cool-down after each end", R"(,"NextCount":3,"IsCdIsRemoveStar":true)", 1, {0, 1.75, 3.5}, {4.125}},
        {"on and on, passing on at once", R"(,"NextCount":0)", 1, {0, 1.25, 2.5, 3.75}, {0}},
    };
    for (const Case& k : cases) {
        // The log tells characters apart by address only, so entries of an earlier case would be
        // counted again if its object were reused.
        heardAt.clear();
        CharacterActionControl* c = Behave({E("CreateOtherSkill", 700, 701, R"(,"SkillID":2102)" + k.fields)});
        c->SetOtherCDPre(k.cdPre);
        const double start = clock;
        c->BroadcastListening(700);
        // Long enough for the latest pass-on at 4.125, and short of the endless caster's fifth
        // cast, which would come at 5.
        Pass(4.5);
        std::vector<double> casts, passOns;
        for (double t : Times(c, OtherSkill)) casts.push_back(t - start);
        for (double t : Times(c, 701)) passOns.push_back(t - start);
        // The doubles can be compared exactly because every time is a multiple of `Dt`, which
        // binary holds without rounding.
        EXPECT_EQ(casts, k.casts) << k.name;
        EXPECT_EQ(passOns, k.passOns) << k.name;
        c->DestroyDic();
    }
}

TEST_F(ChangeElementTest, RefusedCastsAreRetriedEveryFrameUnlessSingle) {
    struct Case {
        int count;
        // With `Count` 1 the refused cast is lost for good. With 0 the element keeps trying, so
        // one cast follows once attacks are allowed again.
        std::size_t casts;
    } cases[] = {{1, 0}, {0, 1}};
    for (const Case& k : cases) {
        CharacterActionControl* c =
            Behave({E("CreateOtherSkill", 700, -1, R"(,"SkillID":2102,"NextCount":1,"Count":)" + std::to_string(k.count))});
        // The ban has to stand before 700 is broadcast, or the cast would start at once.
        c->IsStopAttack(true);
        c->BroadcastListening(700);
        Pass(1);  // eight frames of 0.125 s: a count-down past -1
        EXPECT_TRUE(Times(c, OtherSkill).empty());
        const double lifted = clock;
        c->IsStopAttack(false);
        Pass(1);
        const auto casts = Times(c, OtherSkill);
        // Also guards the index below: nothing may be read from an empty list.
        ASSERT_EQ(casts.size(), k.casts) << "Count " << k.count;
        if (!casts.empty()) {
            EXPECT_EQ(casts[0], lifted + Dt) << "on the next frame";
        }
    }
}

TEST_F(ChangeElementTest, BlockingEndsRunningCasts) {
    CharacterActionControl* c = Behave({E("CreateOtherSkill", 700, -1, R"(,"SkillID":2102,"Count":1)"),
                                        E("BlockOtherSkill", 701, -1, ""), E("BlockNorSkill", 701, -1, "")});
    c->BroadcastListening(700);
    ASSERT_EQ(c->m_skillOtherControlList.size(), 1u);
    c->BroadcastListening(701);
    EXPECT_TRUE(c->m_skillOtherControlList.empty());
    // Two elements hear 701, but there was one running cast, so one removal is reported.
    EXPECT_EQ(Count(c, static_cast<int>(CharacterEventTP::RemoveSkill)), 1);
}

TEST_F(ChangeElementTest, BuffLifeTimesShrinkByStateOrForTheTriggeringBuff) {
    BuffManager::Instance().BuffDataDic.item[3901] = BuffData::FromJson(
        nlohmann::json::parse(R"({"BuffID":3901,"State":3,"IDEqualTP":0,"LifeTime":10,"ElementIniteArray":[]})"),
        "test");
    CharacterActionControl* c = Behave({E("StateLifeTime", 800, -1, R"(,"State":[3],"TimePre":0.5)")});
    // With `TimePre` 0.5 the element takes (1 - 0.5) * 10 = 5 s off each buff. This one has run 6
    // s and has 4 left, so it ends; the younger has 8 left and keeps 3.
    ASSERT_NE(c->AddBuff(3901, 1, nullptr, 0), nullptr);
    Pass(4);
    BuffActionContr* young = c->AddBuff(3901, 1, nullptr, 0);
    Pass(2);
    ASSERT_EQ(c->buffManager->Buffs().size(), 2u);
    c->BroadcastListening(800);
    // Lets a frame run so that the ended buff is gone from the list. The younger one loses that
    // frame too, hence `3 - Dt`.
    Pass(Dt);
    ASSERT_EQ(c->buffManager->Buffs().size(), 1u) << "six seconds of a 10 s buff: past half";
    EXPECT_EQ(c->buffManager->Buffs()[0].get(), young);
    EXPECT_FLOAT_EQ(young->leftLeftTime(), 3 - Dt);

    // Shortening follows a buff handed on by the add-buff listener, and nothing else.
    const std::string repeating = R"(,"IsAtionOne":false,"BuffID":3901,"DelTime":4)";
    // Both shortening elements are made repeating because each is triggered twice, and a one-shot
    // would drop its listener after the first. The listener hands the new buff on as the first
    // argument of 810.
    c = Behave({E("OnAddBuff", Inite, 810, R"(,"BuffIDList":[3901,3002])"), E("DelBuffLifeTime", 810, 811, repeating),
                E("DelBuffLifeTime", 812, 813, repeating)});
    BuffActionContr* buff = c->AddBuff(3901, 1, nullptr, 0);
    ASSERT_NE(buff, nullptr);
    EXPECT_FLOAT_EQ(buff->LifeTime(), 6);
    // This buff triggers 810 as well, but its id is not 3901, so nothing may be shortened.
    EXPECT_NE(c->AddBuff(3002, 1, nullptr, 0), nullptr);
    c->BroadcastListening(812);
    // Neither a missing argument nor one of another type is a buff, so both triggers leave the
    // life time at 6.
    c->BroadcastListening(812, {std::string("3901")});
    EXPECT_FLOAT_EQ(buff->LifeTime(), 6);
    // All four triggers pass on, though only the first shortened a buff: finding nothing to do
    // does not break the chain.
    EXPECT_EQ(Sequence(c, {811, 813}), (std::vector<int>{811, 811, 813, 813}));

    c = Behave({E("RemoveAllBuff", 820, -1, "")});
    c->AddBuff(3901, 1, nullptr, 0);
    c->AddBuff(3001, 1, nullptr, 0);
    c->BroadcastListening(820);
    EXPECT_TRUE(c->buffManager->Buffs().empty());
}

}  // namespace

namespace {

TEST_F(ChangeElementTest, TheSampleBruteRagesAtHalfHp) {
    CharacterActionControl* c = Run(7103, 300);
    // The shield's action is read again below, so its place in the message list is checked first.
    ASSERT_NE(ActionOf<AddShieldCharacterAction>(c, 1), nullptr);
    EXPECT_FALSE(Logged("策划")) << "every element of the sample graph is known";
    // Leaves 160 of 300, still above half, so the attack bonus must stay 0.
    EXPECT_EQ(Hit(c, 140), 140);
    EXPECT_EQ(c->upAttackPrec, 0);
    EXPECT_EQ(Hit(c, 20), 20);  // down to 140 of 300: rage
    EXPECT_FLOAT_EQ(c->Speed(), 1.2f);
    EXPECT_FLOAT_EQ(c->upAttackPrec, 0.5f);
    // Three tenths of the 140 HP left when the rage starts, not of the full 300.
    EXPECT_EQ(ActionOf<AddShieldCharacterAction>(c, 1)->MaxDefensive, 42);
    EXPECT_EQ(Hit(c, 20), 10) << "half of each hit absorbed";
}

}  // namespace
