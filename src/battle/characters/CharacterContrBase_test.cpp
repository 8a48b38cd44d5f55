/*
 * Pins down the arithmetic and event rules of a character's stats: attack, speed, cooldowns, HP,
 * reflection and criticals, then re-initialisation, the listener bus and the attack overlay. The
 * fixture builds an enemy character from chosen starting values and attaches a recorder to its
 * catch-all event. The tests change a stat through its adders and setters, then compare the
 * derived value with a hand-computed number. Many expected values are picked so that another order
 * of adding, scaling, clamping or rounding would give a different result.
 */
#include "battle/characters/CharacterContrBase.h"

#include <limits>

#include <gtest/gtest.h>

#include "battle/BattleTestBase.h"
#include "battle/characters/PlayerContr.h"
#include "engine/core/Camera.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "framework/CameraController.h"

namespace {

class CharacterBaseTest : public BattleTestBase {
protected:
    /// A character of the enemy camp with these starting values.
    CharacterActionControl* Make(CharAttr attr) {
        auto* c = engine::SceneObject::Create("C")->AddComponent<CharacterActionControl>();
        c->Inite(CharacterActionBaseStruct{1001, 1, 7101, 3}, attr, CharacterTP::NorEnemy, CampTP::Enemy, 1, 1);
        // The recorder is attached after Inite, so what that first initialisation raises is not in
        // `events`.
        c->AllActionEvent.Add([this](int id, const CharacterContrBase::EventArgs&) { events.push_back(id); });
        return c;
    }
    CharacterActionControl* Make(std::int64_t attack = 100, std::int64_t hp = 1000, float speed = 2) {
        return Make(CharAttr(hp, hp, attack, speed, 0, 0, 0));
    }
    int Raised(CharacterEventTP id) const {
        return static_cast<int>(std::count(events.begin(), events.end(), static_cast<int>(id)));
    }
    // Ids in the order raised, from all characters a test makes; clear it before counting what one
    // call raises.
    std::vector<int> events;
};

TEST(CharacterContrBaseRound, ValuesBeyondTheSixtyFourBitRangeGiveItsNearestEnd) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const struct {
        float x;
        std::int64_t expected;
    } cases[] = {
        {2.5f, 2},
        {-3.5f, -4},
        {9.2233715e18f, 9223371487098961920LL},  // the largest float below 2^63
        {9.2233720e18f, max},                    // 2^63
        {1e30f, max},
        {std::numeric_limits<float>::infinity(), max},
        {-9.2233720e18f, min},                   // -2^63 itself fits
        {-1e30f, min},
        {-std::numeric_limits<float>::infinity(), min},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    // Converting a float outside the 64-bit range, or NaN, to an integer is undefined in C++, so
    // Round has to settle these inputs before it converts. Ties go to the even neighbour: 2.5
    // gives 2 and -3.5 gives -4.
    for (const auto& c : cases) EXPECT_EQ(CharacterContrBase::Round(c.x), c.expected) << c.x;
}

TEST_F(CharacterBaseTest, AttackIsRecomputedFromItsBaseAndRoundedHalfToEven) {
    const struct {
        std::int64_t base;
        std::int64_t flat;
        float rate;
        std::vector<std::pair<int, float>> equip;
        std::int64_t expected;
    } cases[] = {
        {100, 0, 0.125f, {{7, 0.2f}}, 135},
        {10, 0, 0.25f, {}, 12},    // 12.5
        {10, 1, 0.5f, {}, 16},     // 16.5
        {13, 0, 0.5f, {}, 20},     // 19.5
        {100, 20, 0, {{1, 0.1f}, {2, 0.15f}}, 150},
        {100, 0, -2, {}, -100},    // no bounds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        CharacterActionControl* ch = Make(c.base);
        ch->AddAttack(c.flat);
        ch->AddAttackRota(c.rate);
        for (const auto& [id, v] : c.equip) ch->AddAttackRotaByEquipAction(id, v);
        EXPECT_EQ(ch->Attack(), c.expected);
    }
    CharacterActionControl* ch = Make(100);
    ch->SetAttackRotaByEquipAction(9, 0.5f);
    ch->SetAttackRotaByEquipAction(9, 0.5f);
    EXPECT_EQ(ch->upAttackPrecByEquipActionDic.at(9), 0.5f) << "a set on a new id creates it, again replaces it";
    EXPECT_EQ(ch->Attack(), 150);
    // Adding to an existing id accumulates, so id 9 now holds 1.0 and attack is 100 * 2 = 200.
    ch->AddAttackRotaByEquipAction(9, 0.5f);
    EXPECT_EQ(ch->Attack(), 200);
}

TEST_F(CharacterBaseTest, SpeedFractionStopsAtMinusOneAndSignChangesAskForAStep) {
    CharacterActionControl* ch = Make(100, 1000, 4);
    // The stored fraction itself is clamped, not just the resulting speed. From -1, adding 0.5
    // leaves -0.5 and a speed of 4 * 0.5 = 2; an unclamped -2 would have become -1.5 and turned
    // the character round at speed -2.
    ch->AddSpeedRota(-2);
    EXPECT_EQ(ch->upSpeedPrec, -1);
    EXPECT_EQ(ch->Speed(), 0);
    EXPECT_TRUE(ch->isRefreshMove) << "stopped";
    ch->AddSpeedRota(0.5f);
    EXPECT_EQ(ch->Speed(), 2) << "a factor of 0.5, not -0.5";

    const struct {
        float base, flat;
        bool refresh;
    } cases[] = {
        {2, 1, false},   // faster, same way
        {2, -2, true},   // to a stop
        {2, -3, true},   // turned round
        {0, 1, true},    // from a stop
        {-1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flat);
        CharacterActionControl* m = Make(100, 1000, c.base);
        // Cleared so that only the AddSpeed below can set it. The flag is expected when the
        // speed's sign changes, with zero counting as a sign of its own: 2 to 3 leaves it off, 2
        // to 0 and 0 to 1 set it.
        m->isRefreshMove = false;
        m->AddSpeed(c.flat);
        EXPECT_EQ(m->isRefreshMove, c.refresh);
    }
    CharacterActionControl* back = Make();
    back->AddBackSpeed(1);
    // The backward speed has the same floor of -1, so a fraction of -5 stops the character instead
    // of reversing it.
    back->AddBackSpeedRota(-5);
    EXPECT_EQ(back->upBackSpeedPrec, -1);
    EXPECT_EQ(back->MoveBackSpeed(), 0);
}

// The cooldown is base * 100 / speed, where speed is (100 + flat) * (1 + rate + equipment rates)
// and counts as 20 at least. In the third row rate and equipment share one factor: 100 * 2 = 200
// gives 2 * 100 / 200 = 1. In the fifth row speed would be 10, so 20 is used and the cooldown is 2
// * 100 / 20 = 10, five times the base.
TEST_F(CharacterBaseTest, NormalSkillCooldownFollowsItsSpeedAndIsAtMostFiveTimesItsBase) {
    const struct {
        float flat, rate;
        std::vector<float> equip;
        float expected;
    } cases[] = {
        {0, 0, {}, 2},
        {100, 0, {}, 1},
        {0, 0.5f, {0.5f}, 1},
        {0, 9, {}, 0.2f},
        {-90, 0, {}, 10},     // the divisor stays at 20 at least
        {0, -5, {}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        CharacterActionControl* ch = Make();
        EXPECT_EQ(ch->baseCdSpeed, 100);
        ch->BaseNorSkillCD = 2;
        ch->AddNorSkillCD(c.flat);
        ch->AddNorSkillCDPre(c.rate);
        for (std::size_t i = 0; i < c.equip.size(); ++i) ch->AddNorSkillCDPreByEquipAction(static_cast<int>(i), c.equip[i]);
        EXPECT_FLOAT_EQ(ch->NorSkillCD(), c.expected);
    }
    CharacterActionControl* ch = Make();
    // Both the adder and the setter stop the big skill's cooldown speed at 0.
    ch->AddBigSkillCDSpeed(-5);
    EXPECT_EQ(ch->BigSkillCDSpeed(), 0);
    ch->SetBigSkillCDSpeed(-1);
    EXPECT_EQ(ch->BigSkillCDSpeed(), 0);
}

TEST_F(CharacterBaseTest, HpFiltersAddTheirCorrectionsAndHealingIsCapped) {
    CharacterActionControl* ch = Make(100, 1000);
    std::vector<std::int64_t> seen;
    // A filter gets the candidate HP and returns its own version of it; what counts is the
    // difference between the two. The sign stored in `seen` tells which of the two filters ran.
    auto plus = CharacterContrBase::HpFilters::Make([&](std::int64_t hp, CharacterContrBase*, int) {
        seen.push_back(hp);
        return hp + 10;
    });
    auto minus = CharacterContrBase::HpFilters::Make([&](std::int64_t hp, CharacterContrBase*, int) {
        seen.push_back(-hp);
        return hp - 30;
    });
    EXPECT_EQ(ch->InvokeHpChangeCallBack(500, nullptr, 0), 500) << "no filter";
    ch->AddHpChangeCallBack(plus);
    ch->AddHpChangeCallBack(minus);
    // The corrections are summed on the same candidate: 500 + 10 - 30 = 480.
    EXPECT_EQ(ch->InvokeHpChangeCallBack(500, nullptr, 0), 480);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{-500, 500})) << "last added first, each on the same candidate";
    ch->RemoveHpChangeCallBack(minus);

    // Only `plus` is still attached: 1000 - 300 = 700 is the candidate, and its correction makes
    // 710.
    ch->AddHP(-300, nullptr, 0);
    EXPECT_EQ(ch->HP(), 710);
    ch->AddHP(5000, nullptr, 0);
    EXPECT_EQ(ch->HP(), 1000) << "capped after the filters";
    ch->RemoveHpChangeCallBack(plus);
    // HP has no lower bound on this path: 1000 - 2000 stays at -1000.
    ch->AddHP(-2000, nullptr, 0);
    EXPECT_EQ(ch->HP(), -1000);
    EXPECT_FALSE(ch->isDead()) << "a drain never starts a death";

    CharacterActionControl* r = Make(100, 1000);
    r->AddHPRota(-0.5f, nullptr, 0);
    EXPECT_EQ(r->HP(), 500);
    r->SetHP(5);
    // The fraction is taken of the current HP, not of the maximum: 5 - 2.5 = 2.5. The sum is what
    // gets rounded, since rounding the loss to 2 first would leave 3.
    r->AddHPRota(-0.5f, nullptr, 0);
    EXPECT_EQ(r->HP(), 2) << "2.5 rounds to even";
}

TEST_F(CharacterBaseTest, MaxHpAnnouncesOnceAndNeverRaisesHp) {
    // 16777217 is the first whole number a float cannot hold, so HP that passed through a float on
    // the way would come back as 16777216.
    const std::int64_t big = (std::int64_t{1} << 24) + 1;
    CharacterActionControl* ch = Make(CharAttr(big, big, 1, 0, 0, 0, 0));
    events.clear();
    ch->SetMaxHp(big + 1000);
    EXPECT_EQ(Raised(CharacterEventTP::HPChange), 1) << "also when HP stays";
    EXPECT_EQ(ch->HP(), big) << "exact above 2^24";
    // Lowering the maximum below the current HP pulls HP down with it.
    ch->SetMaxHp(10);
    EXPECT_EQ(ch->HP(), 10);

    // Starts wounded, with 800 of 1000, so a raised maximum that also healed would show.
    CharacterActionControl* m = Make(CharAttr(800, 1000, 1, 0, 0, 0, 0));
    m->AddMaxHPRota(0.5f);
    EXPECT_EQ(m->MaxHp(), 1500) << "recomputed from the record's maximum";
    EXPECT_EQ(m->HP(), 800);
    m->AddMaxHP(-2000);
    EXPECT_EQ(m->MaxHp(), 0) << "never below 0";
    EXPECT_EQ(m->HP(), 0);
}

TEST_F(CharacterBaseTest, ReflectRatioReturnsExactlyAndEquipmentSetsAreStable) {
    CharacterActionControl* ch = Make();
    EXPECT_EQ(ch->RebountValueRatio(), 1);
    ch->AddRebountValueRatioPer(0.3f);
    const float before = ch->RebountValueRatio();
    // Adding a bonus and taking it off must give the identical float, hence the exact comparison:
    // a ratio recomputed from its terms does, while one adjusted in place could drift.
    ch->AddRebountValueRatio(0.5f);
    ch->AddRebountValueRatio(-0.5f);
    EXPECT_EQ(ch->RebountValueRatio(), before);
    ch->SetRebountRotaByEquipAction(4, 0.2f);
    const float set = ch->RebountValueRatio();
    // Setting the same id again replaces its term, so the ratio stays at 1.3 * 1.2 however often
    // equipment reapplies it.
    for (int i = 0; i < 3; ++i) ch->SetRebountRotaByEquipAction(4, 0.2f);
    EXPECT_EQ(ch->RebountValueRatio(), set);
    EXPECT_FLOAT_EQ(set, 1.3f * 1.2f);

    // The probability is 0.1 * 2 + 0.05 = 0.25; with the equipment term inside the scaling it
    // would be 0.3.
    ch->AddCriticaHitProbability(0.1f);
    ch->AddCriticaHitProbabilityRota(1);
    ch->SetCriticaHitProbabilityRotaByEquipAction(1, 0.05f);
    EXPECT_FLOAT_EQ(ch->CriticaHitProbability(), 0.25f) << "the equipment term after scaling";
    // Critical damage goes the other way round: (1 + 1) * 1.5 = 3, where an equipment term added
    // after scaling would give 2.5.
    ch->AddCriticaHit(1);
    ch->SetCriticaHitRotaByEquipAction(1, 1);
    ch->AddCriticaHitRota(0.5f);
    EXPECT_FLOAT_EQ(ch->CriticaHit(), 3) << "the equipment term before scaling";
}

// Gives a character bonuses of many kinds, initialises it a second time and splits the result in
// two: values that start afresh, and contributions that must survive because whoever added them
// also removes them. Clearing a surviving one would make that later removal subtract a bonus that
// is no longer there.
TEST_F(CharacterBaseTest, InitialisationResetsTheLifeButKeepsWhatElementsTakeOffThemselves) {
    CharacterActionControl* ch = Make();
    ch->AddNorSkillCD(5);
    ch->AddNorSkillCDPre(0.5f);
    ch->SetAttackRotaByEquipAction(1, 0.5f);
    ch->SetBigSkillCD(9);
    ch->SetBigSkillCDSpeed(2);
    ch->AddAttack(50);
    ch->AddSpeedRota(1);
    ch->AddMaxHP(100);
    ch->m_isInvincible = true;
    ch->SetOtherCDPre(0.2f);
    ch->AddRebountValueRatio(1);
    auto filter = CharacterContrBase::DefenseFilters::Make([](std::int64_t v, CharacterContrBase*, int) { return v; });
    ch->AddDefenseCallBack(filter);
    int heard = 0;
    ch->AddListening(99, CharacterContrBase::EnemyActionEvent::Make([&](int, const auto&) { ++heard; }));
    ch->isInite = false;
    // The qualified name calls the base class's own initialisation directly, without virtual
    // dispatch.
    ch->CharacterContrBase::Inite(1001, CharAttr(300, 300, 40, 1, 0, 0, 0), CharacterTP::NorEnemy, CampTP::Enemy, 2, 3);

    // Attack is the new record's plain 40 although the equipment rate of 0.5 is still stored
    // below; it has not been applied to the new base yet.
    EXPECT_EQ(ch->Attack(), 40);
    EXPECT_EQ(ch->upAttack, 0);
    EXPECT_EQ(ch->Speed(), 1);
    EXPECT_EQ(ch->upMaxHP, 0);
    EXPECT_EQ(ch->HP(), 300);
    EXPECT_FALSE(ch->m_isInvincible);
    EXPECT_EQ(ch->OtherCDPre(), 1);
    EXPECT_EQ(ch->RebountValueRatio(), 1);
    EXPECT_EQ(ch->addNorSkillCDPre, 0);
    EXPECT_EQ(ch->Level(), 2);
    ch->BroadcastListening(99);
    EXPECT_EQ(heard, 0) << "listeners by id are dropped";
    EXPECT_FALSE(events.empty()) << "the catch-all handler stays";

    // The flat cooldown bonus survives while the rate checked above is reset.
    EXPECT_EQ(ch->addNorSkillCD, 5);
    EXPECT_EQ(ch->upAttackPrecByEquipActionDic.at(1), 0.5f);
    EXPECT_EQ(ch->BigSkillCD(), 9);
    EXPECT_EQ(ch->BigSkillCDSpeed(), 2);
    // The defence filter stays attached, unlike the listener by id.
    EXPECT_EQ(ch->defenseCallBackList.size(), 1u);
    EXPECT_EQ(ch->upRebountValueRatio, 1) << "the bonus stays for the next recomputation";
}

TEST_F(CharacterBaseTest, TheBusRefusesListenersOfTheDeadButDieBack) {
    CharacterActionControl* ch = Make();
    std::vector<int> got;
    auto h = CharacterContrBase::EnemyActionEvent::Make([&](int id, const auto&) { got.push_back(id); });
    // Death comes before the listeners are added, because being dead is what makes AddListening
    // refuse them.
    ch->SetIsDead(true);
    ch->AddListening(7, h);
    ch->AddListening(CharacterEventTP::DieFront, h);
    ch->AddListening(CharacterEventTP::DieBack, h);
    // The same handler is added a second time through the integer overload, yet the broadcast of 5
    // reaches it once.
    ch->AddListening(static_cast<int>(CharacterEventTP::DieBack), h);
    for (int id : {4, 5, 7}) ch->BroadcastListening(id);
    EXPECT_EQ(got, (std::vector<int>{5}));
    // One removal is enough after the double add: the next broadcast of 5 finds no listener.
    ch->RemoveListening(CharacterEventTP::DieBack, h);
    ch->BroadcastListening(5);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(CharacterBaseTest, TheAttackOverlayDrawsOnlyWhileSwitchedOn) {
    MakeBattleCamera();
    auto* role = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
    role->Inite(2001, CharAttr(0, 0, 80, 0, 0, 0, 0), CharacterTP::NorPlayer, CampTP::Player, 1, 1);

    // This step runs with the overlay off, and after it `originAttack` holds 80. The bonus added
    // next therefore moves only the second number of the label.
    engine::Loop::Step(0.02);
    EXPECT_TRUE(engine::ImmediateGui::FrameLabels().empty());
    EXPECT_EQ(role->originAttack, 80) << "recorded the first time it is drawn";
    role->AddAttack(20);
    CharacterContrBase::s_isGUI = true;
    engine::Loop::Step(0.02);
    // The switch is static and outlives this test, so it goes off right after the step, before an
    // ASSERT that could leave the function early.
    CharacterContrBase::s_isGUI = false;
    ASSERT_EQ(engine::ImmediateGui::FrameLabels().size(), 1u);
    const engine::GuiLabel& label = engine::ImmediateGui::FrameLabels()[0];
    EXPECT_EQ(label.text, "ATK:80,CurATK:100");
    EXPECT_EQ(label.rect.x, 500);
    EXPECT_EQ(label.rect.y, 500);
    EXPECT_EQ(label.rect.width, 100);
    EXPECT_EQ(label.style.fontSize, 20);
    EXPECT_EQ(label.style.textColor.g, 0);
}

}  // namespace
