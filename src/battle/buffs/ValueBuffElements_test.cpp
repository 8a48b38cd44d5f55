/*
 * Checks buffs that change shields, attack, HP and speed by playing them on characters of a
 * running fight and comparing the numbers before and after. Tests write a buff as JSON, put it in
 * the manager's table with Define, start it with AddBuff and often remove it again to see what is
 * undone. Define closes each list with a probe element, and WentOn reads the shared probe log to
 * tell whether the list got that far. Level texts are tested apart, on levelled copies made
 * without a host.
 */
#include <gtest/gtest.h>

#include "battle/FightTestKit.h"
#include "battle/characters/PlayerContr.h"
#include "battle/buffs/BuffTestKit.h"
#include "battle/buffs/ContinuousDamageBuffData.h"
#include "battle/buffs/HpBuffElements.h"
#include "battle/buffs/ShieldBuffElements.h"

namespace {

using Texts = std::vector<std::string>;

/// Value buffs on the characters of a running fight: the enemies take hits for real,
/// and probe elements ("ProbeBuffData") show when a list goes on.
class ValueBuffTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        BuffElementSlots::Regist();
        BuffElementSlots::Regist<ProbeBuffData>("ProbeBuffData");
        // The log is shared between tests, and an old "on next" would make WentOn true too early.
        BuffProbeLog().clear();
        engine::Loop::Step(Dt);
    }
    void TearDown() override {
        // A static hook, cleared so that a value set by one test does not reach the next.
        BuffData::IsEditorPreview = nullptr;
        FightTest::TearDown();
    }
    /// Defines buff `id` living `life` seconds whose Inite list holds `elements`, then a
    /// probe "next".
    std::shared_ptr<BuffData> Define(int id, const std::string& elements, float life = 10, const std::string& more = "") {
        // The strings are spliced in as they are: `more` has to begin with its own comma, and
        // `elements` must not be empty, or the array would open with one.
        const std::string text = R"({"BuffID":)" + std::to_string(id) + R"(,"LifeTime":)" + std::to_string(life) + more +
                                 R"(,"ElementIniteArray":[)" + elements + R"(,{"$type":"ProbeBuffData","Name":"next"}]})";
        auto data = BuffData::FromJson(nlohmann::json::parse(text), "test");
        // Replaces an earlier buff of the same id, which lets a loop define one id again for each
        // case.
        BuffManager::Instance().BuffDataDic.item[id] = data;
        return data;
    }
    static std::string E(const std::string& type, const std::string& fields) {
        // The comma is written only when there are fields, so an element with none is still valid
        // JSON.
        return R"({"$type":")" + type + "\"" + (fields.empty() ? "" : "," + fields) + "}";
    }
    /// The level texts of a copy of buff `id` at `level`, made for the source `fromId`.
    static Texts TextsAt(int id, int level, int fromId = 5) {
        auto copy = BuffManager::Instance().CopyBattleBuffData(id, level, fromId);
        // The texts are copied out before the buff copy goes back to the pool. A missing copy
        // gives an empty list.
        Texts texts = copy ? copy->UpDesList : Texts{};
        BuffManager::Instance().RecoveryBattleBuffData(copy);
        return texts;
    }
    CharacterActionControl* Enemy(std::int64_t hp = 1000) { return Make(Walker, {2, 0, 0}, CampTP::Enemy, hp); }
    static std::int64_t Hit(CharacterContrBase* c, std::int64_t damage) {
        // Measures the HP really lost, after the shield filters have had their part, and not the
        // damage asked for.
        const std::int64_t before = c->HP();
        c->Attacked(damage, nullptr, 0, false, false);
        return before - c->HP();
    }
    static bool WentOn() {
        // Searches the whole log, so a test that plays several buffs has to clear it before each
        // one it asks about.
        const auto& log = BuffProbeLog();
        return std::find(log.begin(), log.end(), "on next") != log.end();
    }
    static void Frames(int n) { Run(n, Dt); }
    // A quarter second is exact in binary, so four frames add up to exactly one second.
    static constexpr float Dt = 0.25f;
};

TEST_F(ValueBuffTest, ShieldsAbsorbUpToTheirCapAndEndTheirStepWhenSpent) {
    struct Case {
        const char* shield;
        std::vector<std::int64_t> hits;
        std::vector<std::int64_t> lost;
        bool wentOnAtOnce;
        bool filterLeft;
    };
    // The cap decides how the list behaves: 100 holds it until the shield is spent, -1 lets it go
    // on at once and 0 holds it for as long as the shield stands. In the first row a hit of 120
    // would have 60 absorbed each time, but the second finds only 40 left and costs 80. The last
    // row absorbs a quarter of 100 and lets 75 through.
    const Case cases[] = {
        // 60 absorbed, then the last 40 of the cap: the shield is spent and its step ends.
        {R"("$type":"AddShieldBuffData","OneDefensivePre":0.5,"MaxDefensive":100)", {120, 120, 120}, {60, 80, 120}, false, false},
        // No cap: every hit loses 50, a smaller one is absorbed whole.
        {R"("$type":"AddShieldValueBuffData","OneDefensive":50,"MaxDefensive":-1)", {30, 70}, {0, 20}, true, true},
        // A cap of 0 absorbs without limit and never ends its step.
        {R"("$type":"AddShieldValueBuffData","OneDefensive":50,"MaxDefensive":0)", {100, 100}, {50, 50}, false, true},
        {R"("$type":"AddShieldByLevelPowerBuffData","OneDefensivePre":0.25,"MaxDefensive":-1)", {100}, {75}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shield);
        BuffProbeLog().clear();
        Define(701, std::string("{") + c.shield + "}");
        CharacterActionControl* enemy = Enemy();
        ASSERT_NE(enemy->AddBuff(701, 0, nullptr, 0), nullptr);
        // Asked before the first hit, because a spent shield also lets the list go on.
        EXPECT_EQ(WentOn(), c.wentOnAtOnce);
        std::vector<std::int64_t> lost;
        for (std::int64_t hit : c.hits) lost.push_back(Hit(enemy, hit));
        EXPECT_EQ(lost, c.lost);
        EXPECT_EQ(enemy->defenseCallBackList.size(), c.filterLeft ? 1u : 0u);
        // Picks the capped shield, the one row whose list waits at first and whose filter is gone
        // after the hits.
        if (!c.wentOnAtOnce && !c.filterLeft) {
            EXPECT_TRUE(WentOn()) << "the spent shield's list goes on";
        }
        enemy->RemoveBuff(701);
        EXPECT_TRUE(enemy->defenseCallBackList.empty()) << "the buff's end takes the filter off";
    }
}

TEST_F(ValueBuffTest, APercentageShieldAboveOneAbsorbsTheHitAtMostOnTheHouseToo) {
    // Levelled past 1 the share would let through less than nothing and eat other
    // filters' share of the same hit.
    Define(702, E("AddShieldBuffData", R"("OneDefensivePre":0.5,"MaxDefensive":0,"UpRota":0.5)"));
    house->AddBuff(702, 2, nullptr, 0);
    ASSERT_EQ(house->defenseCallBackList.size(), 1u);
    const auto filter = house->defenseCallBackList.Snapshot().front();
    // The filter is called directly here, as the house's own minimum damage would hide a result
    // below zero.
    EXPECT_EQ((*filter)(100, nullptr, 0), 0);
    const std::int64_t before = house->HP();
    house->Attacked(100, nullptr, 0, false, false);
    // Even a hit absorbed whole costs the house DefensiveMin.
    EXPECT_EQ(before - house->HP(), house->DefensiveMin);
}

TEST_F(ValueBuffTest, LevelsGrowTheValuesAndWriteTheirTexts) {
    struct Case {
        std::string element;
        int level;
        Texts texts;
    };
    // Rows without UpRota show the plain value, whatever the level. With it the growth is added:
    // 0.1 + 0.05 x 2 gives the "20" of the critical chance, and 50 raised by 0.3 - 0.1 gives the
    // "60" of the damage. A damage taken from an attack has no fixed amount to show, so 0.2 reads
    // as "120" percent. SetHpBuffData writes no text even with a language id.
    const Case cases[] = {
        {E("AttackPercBuffData", R"("Prec":0.25)"), 1, {"+25"}},
        {E("AttackPercBuffData", R"("Prec":-0.25)"), 1, {"-25"}},
        {E("ChangeMaxHPPercBuffData", R"("Prec":-0.1)"), 1, {"10"}},
        {E("LimitHouseRecoveryBuffData", R"("Ratio":0.3)"), 1, {"30%"}},
        {E("ChangeCriticalBuffData", R"("IsPrec":false,"Critical":1.5)"), 1, {"1.5"}},
        {E("ChangeCriticalProbBuffData", R"("IsPrec":true,"Prec":0.1,"UpRota":0.05)"), 2, {"20"}},
        {E("AddHPBuffData", R"("AddHp":30,"UpRota":2.5)"), 3, {"+38"}},  // R(7.5) = 8
        {E("ChangeMaxHPBuffData", R"("HP":10,"UpRota":2.5)"), 3, {"17"}},  // rounded down
        {E("ChangeMaxHPBuffData", R"("HP":10,"UpRota":1e30)"), 1, {"9223372036854775807"}},  // held, not wrapped
        {E("AddShieldByLevelPowerBuffData", R"("OneDefensivePre":0.2,"UpRota":1)"), 2, {"3"}},
        {E("AddShieldValueBuffData", R"("OneDefensive":10,"UpRota":2.5)"), 1, {"12"}},  // R(12.5) halves to even
        {E("ContinuousDamageBuffData", R"("DamageRota":0.2)"), 1, {"120"}},
        {E("ContinuousDamageBuffData", R"("IsFromAttack":false,"Damage":50,"DamageRota":0.3,"UpRota":-0.1)"), 1, {"60"}},
        {E("ChangeSpeedNumBuffData", R"("AddNum":0.1)"), 1, {"+0.1"}},
        {E("BackMoveBuffData", R"("Rota":0.5)"), 1, {"+0.5"}},
        {E("SetHpBuffData", R"("Hp":5)"), 1, {}},
    };
    // A buff id of its own for each: level copies are pooled by id.
    int id = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        std::string element = c.element;
        // The last character is the closing brace, so inserting before it puts the field inside
        // the object.
        element.insert(element.size() - 1, R"(,"UpLanguageID":1)");
        Define(++id, element);
        EXPECT_EQ(TextsAt(id, c.level), c.texts);
    }
    // The knock-back names its strength only for a real source.
    Define(704, E("BackMoveBuffData", R"("Rota":0.5,"UpLanguageID":1)"));
    // The same element gave "+0.5" above with source 5; source 0 fails the FromID check in its
    // SetDataLevel.
    EXPECT_EQ(TextsAt(704, 1, 0), Texts{});

    Define(705, E("AddShieldByLevelPowerBuffData", R"("OneDefensivePre":0.2,"UpRota":1)"));
    auto copy = BuffManager::Instance().CopyBattleBuffData(705, 2, 1);
    // 0.488 is 1 - 0.8 x 0.8 x 0.8, that is three shares of 0.2 each taken from what the one
    // before left. It fits the "3" this element shows at level 2.
    EXPECT_NEAR(static_cast<AddShieldByLevelPowerBuffData&>(*copy->ElementIniteArray[0]).OneDefensivePre, 0.488f, 1e-6f);
    BuffManager::Instance().RecoveryBattleBuffData(copy);
}

TEST_F(ValueBuffTest, AttackFromTheSourceNeverCrossesZeroAndIsTakenBackAtTheEnd) {
    Define(710, E("SetAttackOfBuffFromPreBuffData", R"("Pre":0.5)"));
    CharacterActionControl* source = Enemy();
    // Adding the difference sets the attack to exactly 200, whatever the enemy started with.
    source->AddAttack(200 - source->Attack());
    struct Case {
        std::int64_t own, added;
    };
    // Half of the source's 200 is 100, and each host ends there: 80 gains 20, 150 loses 50 and 0
    // gains 100.
    for (const Case& c : {Case{80, 20}, Case{150, -50}, Case{0, 100}}) {
        SCOPED_TRACE(c.own);
        CharacterActionControl* host = Enemy();
        host->AddAttack(c.own - host->Attack());
        host->AddBuff(710, 0, source->transform(), source->ID);
        EXPECT_EQ(host->Attack(), c.own + c.added);
        host->RemoveBuff(710);
        EXPECT_EQ(host->Attack(), c.own);
    }
    // Without a source nothing changes and the list waits.
    BuffProbeLog().clear();
    CharacterActionControl* alone = Enemy();
    const std::int64_t attack = alone->Attack();
    alone->AddBuff(710, 0, nullptr, 0);
    EXPECT_EQ(alone->Attack(), attack);
    EXPECT_FALSE(WentOn());
}

TEST_F(ValueBuffTest, TheEquipmentReductionScalesOneBuffAndIsResetAtItsEnd) {
    Define(711, E("AttackPercBuffData", R"("Prec":0.5)"));
    CharacterActionControl* host = Enemy();
    host->AddAttack(100 - host->Attack());
    // As an equipment state does: the reduction goes on the data of a starting buff.
    BuffElementPtr element;
    float reduction = 0.5f;
    // The handler stays registered and runs for the second buff too. The exchange hands out 0.5
    // the first time and 0 after that.
    MsgManager::Instance().Register(BattleMsg::WillStartBuff, MsgManager::MsgDelegate::Make([&](MsgArgs* msg) {
        element = msg->Get<BuffActionContr*>(0)->BuffEditorData->ElementIniteArray[0];
        element->equipValue = std::exchange(reduction, 0.0f);
    }));
    host->AddBuff(711, 1, nullptr, 0);
    // Half of the 0.5 bonus is left, so 100 grows by 25.
    EXPECT_EQ(host->Attack(), 125);
    host->RemoveBuff(711);
    EXPECT_EQ(host->Attack(), 100);
    ASSERT_NE(element, nullptr);
    // Read after the removal: a reduction left on the data would weaken the next buff that uses
    // it.
    EXPECT_EQ(element->equipValue, 0);
    host->AddBuff(711, 1, nullptr, 0);
    EXPECT_EQ(host->Attack(), 150) << "the next buff plays in full";
}

TEST_F(ValueBuffTest, DamageOverTimeTakesItsBaseFromTheHouseTheSourceARoleOrItsData) {
    auto level = std::make_shared<BattleLevelData>();
    level->houseData = std::make_shared<BattleHouseData>(1, 0);
    Game().battleLevelData = level;
    house->AddMaxHP(4000);
    house->FirstBuffRefresh(true);
    ASSERT_EQ(house->MaxHp(), 5000);
    struct Case {
        float fitment, life, space;
    };
    // 500 raised by 0.2; spread over n hits the fitment adds f - R(f / n).
    for (const Case& c : {Case{0, 4, 1}, Case{10, 4, 1}, Case{10, 1, 1}}) {
        // With fitment 10 over 4 hits, 10 / 4 = 2.5 rounds to 2, so the hit costs 600 + 10 - 2 =
        // 608. With a single hit the rounded part is the whole 10 and nothing is added.
        SCOPED_TRACE(c.fitment);
        level->houseData->FitmentBuffTypeDic[ContinuousDamageBuffData::FitmentType] = c.fitment;
        Define(720, E("ContinuousDamageBuffData", R"("DamageRota":0.2)"), c.life,
               R"(,"SpaceTime":)" + std::to_string(c.space));
        // Brings the house back to full HP, since the loss is counted from 5000 in each round.
        house->FirstBuffRefresh(true);
        house->AddBuff(720, 0, nullptr, 0);
        // No frame has run since AddBuff, so this is the hit dealt as the buff starts.
        const std::int64_t lost = 5000 - house->HP();
        EXPECT_EQ(lost, c.fitment == 0 || c.life < 2 ? 600 : 600 + 10 - 2);
        house->RemoveBuff(720);
    }

    Define(721, E("ContinuousDamageBuffData", R"("DamageRota":0.2,"CharacterRoleId":77,"Damage":50)"));
    CharacterActionControl* enemy = Enemy();
    enemy->AddBuff(721, 0, nullptr, 0);
    // 50 raised by 0.2. The role with ID 77 is created only after this check, and an earlier one
    // would supply the base instead.
    EXPECT_EQ(1000 - enemy->HP(), 60) << "no source and no such role: the data's damage";

    auto* role = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
    role->ID = 77;
    role->AddAttack(40 - role->Attack());
    // The list is where the role becomes known to the player's side; the ID alone would not put it
    // there.
    playerSide.PlayerList.emplace_back(role);
    Define(722, E("ContinuousDamageBuffData", R"("DamageRota":0.5,"CharacterRoleId":77,"CharacterAttackRatio":2)"));
    CharacterActionControl* second = Enemy();
    second->AddBuff(722, 0, nullptr, 0);
    // 40 x 2 = 80, and half more makes 120.
    EXPECT_EQ(1000 - second->HP(), 120) << "the role's attack times its ratio, raised by half";
}

TEST_F(ValueBuffTest, DamageOverTimeOnAnObjectWithoutCharacterIsADesignerError) {
    Define(723, E("ContinuousDamageBuffData", R"("IsFromAttack":false,"Damage":50)"));
    auto* hang = engine::SceneObject::Create("Prop")->transform();
    BuffRootContr root;
    // The prop has no character to add a buff through, so the buff root is set up on its transform
    // by hand.
    root.Inite(hang, nullptr);
    ASSERT_NE(root.AddBuffAction(723, 0, nullptr, 0), nullptr);
    EXPECT_TRUE(Logged(ContinuousDamageBuffData::NoCharacterError));
    // The error is logged, yet the step ends and the rest of the list still plays.
    EXPECT_TRUE(WentOn());
    root.RecoveryDestroy();
}

TEST_F(ValueBuffTest, HouseHealingIsCutOnceRestoredForTheBuffOrKept) {
    auto level = std::make_shared<BattleLevelData>();
    level->houseData = std::make_shared<BattleHouseData>(1, 0);
    level->houseData->FitmentBuffTypeDic[UpHouseRestoreHPSpeedBuffData::FitmentType] = 200;
    Game().battleLevelData = level;
    auto* role = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
    // Returns the HP gained, so a cut shows up as less than the 100 asked for.
    const auto heal = [&](CharacterContrBase* from, int id) {
        const std::int64_t before = house->HP();
        house->AddHP(100, from, id);
        return house->HP() - before;
    };

    Define(730, E("LimitHouseRecoveryBuffData", R"("Ratio":0.3)"));
    // Leaves room for the four healings below, which come to 370 and stay under the maximum of
    // 1000. At full HP they would all read 0.
    house->SetHP(500);
    house->AddBuff(730, 0, nullptr, 0);
    // The element holds its list until a healing has been cut.
    EXPECT_FALSE(WentOn());
    EXPECT_EQ(heal(role, -1), 100) << "an unnamed healing is never cut";
    EXPECT_EQ(heal(nullptr, 9), 100) << "nor one that is not a role's";
    // 0.3 of the 100 is cut.
    EXPECT_EQ(heal(role, 9), 70);
    EXPECT_TRUE(WentOn());
    EXPECT_EQ(heal(role, 9), 100) << "the cut is used up";
    house->RemoveBuff(730);

    Define(731, E("UpHouseRestoreHPSpeedBuffData", R"("Pre":0.5)"));
    house->SetHP(500);
    house->AddBuff(731, 0, nullptr, 0);
    // Half of the fitment value 200 is given as HP.
    EXPECT_EQ(house->HP(), 600);
    house->RemoveBuff(731);
    EXPECT_EQ(house->HP(), 500) << "the buff takes back what it gave";

    Define(732, E("ChangeMaxHPBuffData", R"("HP":50)"));
    const std::int64_t max = house->MaxHp();
    house->AddBuff(732, 0, nullptr, 0);
    house->RemoveBuff(732);
    EXPECT_EQ(house->MaxHp(), max + 50) << "the bonus outlives the buff";
}

TEST_F(ValueBuffTest, HpElementsHealSetAndScaleThroughTheHost) {
    struct Case {
        std::string element;
        std::int64_t hpAfter;  // from 500 of 1000
    };
    // Starting at half HP tells the two shares apart: AddMaxHPPreBuffData adds 0.1 of the maximum
    // 1000, while ChangeHPPercBuffData adds half of the current 500. Setting 5000 stops at the
    // maximum.
    const Case cases[] = {
        {E("AddHPBuffData", R"("AddHp":30)"), 530},
        {E("AddHPBuffData", R"("AddHp":-30)"), 470},
        {E("AddMaxHPPreBuffData", R"("Pre":0.1)"), 600},
        {E("ChangeHPPercBuffData", R"("Prec":0.5)"), 750},
        {E("SetHpBuffData", R"("Hp":5000)"), 1000},
        {E("SetHpBuffData", R"("Hp":123)"), 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Define(740, c.element);
        CharacterActionControl* enemy = Enemy();
        enemy->SetHP(500);
        enemy->AddBuff(740, 0, nullptr, 0);
        EXPECT_EQ(enemy->HP(), c.hpAfter);
    }
}

TEST_F(ValueBuffTest, SpeedElementsMoveOnlyEnemiesAndSoldiersAndUndoAtTheEnd) {
    // The walker's row: speed 2, backwards 1.
    Define(750, E("BackMoveBuffData", R"("Rota":0.5)"));
    CharacterActionControl* enemy = Enemy();
    const float speed = enemy->Speed();
    enemy->AddBuff(750, 0, nullptr, 0);
    // The knock-back replaces the forward speed: 1 x 1.5 backwards, so -1.5 and not 2 - 1.5.
    EXPECT_FLOAT_EQ(enemy->Speed(), -enemy->MoveBackSpeed() * 1.5f);
    enemy->RemoveBuff(750);
    EXPECT_FLOAT_EQ(enemy->Speed(), speed);

    auto* role = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
    const float roleSpeed = role->Speed();
    Define(751, E("ChangeSpeedNumBuffData", R"("AddNum":3)"));
    role->AddBuff(751, 0, nullptr, 0);
    EXPECT_FLOAT_EQ(role->Speed(), roleSpeed) << "roles are not walkers";
    enemy->AddBuff(751, 0, nullptr, 0);
    EXPECT_FLOAT_EQ(enemy->Speed(), speed + 3);
    enemy->RemoveBuff(751);
    // The same buff that left the role alone is applied and undone here in full, from 2 to 5 and
    // back.
    EXPECT_FLOAT_EQ(enemy->Speed(), speed);
}

TEST_F(ValueBuffTest, APushMovesTheHostOneUnitASecondOfBuffClockUntilTheBuffEnds) {
    Define(760, E("MoveOfDirBuffData", R"("Velocity":{"x":1,"y":0,"z":0})"), 1);
    CharacterActionControl* enemy = Enemy();
    enemy->isInite = false;  // stands still on its own
    const float x = enemy->transform()->position().x;
    BuffActionContr* buff = enemy->AddBuff(760, 0, nullptr, 0);
    ASSERT_NE(buff, nullptr);
    EXPECT_TRUE(enemy->IsMoveRent());
    // The push ends its step at once and goes on moving the host from the buff's tick.
    EXPECT_TRUE(WentOn());
    Frames(2);
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, x + 0.5f);
    // Six frames make 1.5 seconds, but the buff lives for one, so the host stops after one unit.
    Frames(4);
    EXPECT_FLOAT_EQ(enemy->transform()->position().x, x + 1);
    EXPECT_FALSE(enemy->IsMoveRent()) << "back to moving by itself";
}

}  // namespace

namespace {

TEST_F(ValueBuffTest, TheSampleBuffsCarryTheirValueElements) {
    struct Case {
        int id;
        int level;
        Texts texts;
    };
    // Life and interval texts first, where shown, then the elements'.
    const Case cases[] = {
        {3001, 1, {"3.5", "30"}},
        {3003, 2, {"0.8", "+20"}},
        {3004, 2, {"7", "+20"}},
        {3007, 1, {"4.5", "40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // These ids are not made with Define, so their presence is checked before the texts are
        // compared.
        ASSERT_NE(BuffManager::Instance().BuffDataDic.Item(c.id), nullptr);
        EXPECT_EQ(TextsAt(c.id, c.level), c.texts);
    }
}

}  // namespace
