/*
 * Tests how damage and healing pass through CharacterActionControl: defence filters, critical
 * hits, rebound hits, death and the damage numbers on screen. The fixture registers a small JSON
 * template for the number widget, Make builds characters whose events land in one shared log, and
 * deaths are collected from the message manager. Tests call Attacked directly to fix the incoming
 * value, or AttackCharacter where the critical roll and the attacker's own events matter. They
 * then compare HP, logged events and the four number slots. Tests with several phases clear the
 * log in between, because Raised counts over the whole of it.
 */
#include "battle/characters/CharacterActionControl.h"

#include <gtest/gtest.h>

#include "battle/BattleTestBase.h"
#include "battle/widgets/BattleWidgetPool.h"
#include "battle/widgets/ExComHurt.h"
#include "engine/core/Loop.h"
#include "engine/math/Random.h"

namespace {

/// The damage-number template: four slots with their marker and text.
std::string HurtTemplate() {
    std::string slots;
    // The index becomes part of the slot name, "_Hurt (0)" to "_Hurt (3)". The comma goes in front
    // of slots 1 to 3, so the JSON array has no trailing comma.
    for (int i = 0; i < 4; ++i) {
        if (i) slots += ",";
        slots += "{\"name\": \"_Hurt (" + std::to_string(i) +
                 ")\", \"children\": [{\"name\": \"_Critical\"}, "
                 "{\"name\": \"Text_Hurt\", \"components\": [{\"type\": \"Text\"}]}]}";
    }
    return "{\"name\": \"ExCom_Hurt\", \"children\": [" + slots + "]}";
}

class DamageTest : public BattleTestBase {
protected:
    // The base fixture is set up first; the template has to be registered before the first Make,
    // because initialising a character with HP also gives it a number widget.
    void SetUp() override {
        BattleTestBase::SetUp();
        engine::AssetTestHooks::Add(ExComHurt::AssetsName, engine::Template::FromJson("ExCom_Hurt", HurtTemplate()));
        Game().HurtUIRoot = engine::SceneObject::Create("Hurt")->transform();
        // Argument 0 is the character that died and argument 1 its killer. The lists grow
        // together, so equal indices belong to the same death.
        MsgManager::Instance().Register(BattleMsg::CharacterDie, MsgManager::MsgDelegate::Make([this](MsgArgs* m) {
                                            dead.push_back(m->Get<engine::Ref<CharacterContrBase>>(0).get());
                                            killers.push_back(m->Get<engine::Ref<CharacterContrBase>>(1).get());
                                        }));
    }
    // The hp value fills the first two attributes, so the character starts at full health. The log
    // is subscribed after Inite, which keeps the HP events raised during initialisation out of it.
    CharacterActionControl* Make(std::int64_t hp = 1000, CampTP camp = CampTP::Enemy) {
        auto* c = engine::SceneObject::Create("C")->AddComponent<CharacterActionControl>();
        c->Inite(CharacterActionBaseStruct{1001, 1, 7101, 3}, CharAttr(hp, hp, 100, 0, 0, 0, 0), CharacterTP::NorEnemy,
                 camp, 1, 1);
        c->AllActionEvent.Add([this, c](int id, const CharacterContrBase::EventArgs& args) {
            log.push_back({c, id, args});
        });
        return c;
    }
    /// The damage numbers of this frame, by slot.
    static std::array<std::int64_t, 4> Numbers(CharacterActionControl* c) { return c->exComHurt.lock()->aHurtNumDicOnFrame; }
    static auto Filter(std::int64_t returned) {
        return CharacterContrBase::DefenseFilters::Make([returned](std::int64_t, CharacterContrBase*, int) { return returned; });
    }
    // Matches on both character and event id, since target and attacker write to the same log.
    int Raised(CharacterActionControl* c, CharacterEventTP id) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& e) {
            return e.who == c && e.id == static_cast<int>(id);
        }));
    }

    // The arguments are held by value so that a test can read them after the broadcast has ended;
    // who is only compared, not followed.
    struct Event {
        CharacterContrBase* who;
        int id;
        CharacterContrBase::EventArgs args;
    };
    std::vector<Event> log;
    std::vector<CharacterContrBase*> dead, killers;
};

// The differences of the filters are summed, not chained: 60 and 70 on a hit of 100 take off 40
// and 30, so 30 goes to slot 0 and the absorbed 70 to slot 1. A filter returning 150 adds 50,
// shown as -50 absorbed. One returning -50 would leave negative damage; it stops at 0 and slot 1
// shows the full 150.
TEST_F(DamageTest, DefenceFiltersRunLastFirstOnTheUnreducedValueAndNeverHeal) {
    const struct {
        const char* name;
        std::vector<std::int64_t> returns;
        bool invincible;
        std::int64_t hpAfter;
        std::array<std::int64_t, 4> numbers;
    } cases[] = {
        {"no filter", {}, false, 900, {100, 0, 0, 0}},
        {"60 and 70", {60, 70}, false, 970, {30, 70, 0, 0}},
        {"0 and 100", {0, 100}, false, 1000, {0, 100, 0, 0}},
        {"more damage", {150}, false, 850, {150, -50, 0, 0}},
        {"a reduction past the hit", {-50}, false, 1000, {0, 150, 0, 0}},
        {"invincible", {0}, true, 1000, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each row, so HP starts at 1000 and filters of earlier rows play no part.
        CharacterActionControl* target = Make();
        CharacterActionControl* attacker = Make();
        std::vector<std::int64_t> seen;
        for (std::int64_t r : c.returns)
            target->AddDefenseCallBack(CharacterContrBase::DefenseFilters::Make(
                [&seen, r](std::int64_t v, CharacterContrBase*, int) {
                    seen.push_back(r);
                    EXPECT_EQ(v, 100) << "each filter sees the unreduced value";
                    return r;
                }));
        target->m_isInvincible = c.invincible;
        target->Attacked(100, attacker, 5, false, false);
        EXPECT_EQ(target->HP(), c.hpAfter);
        EXPECT_EQ(Numbers(target), c.numbers);
        // The last filter added runs first. The invincible row expects its filter to run too,
        // although no number and no Hurted event follow.
        EXPECT_EQ(seen, std::vector<std::int64_t>(c.returns.rbegin(), c.returns.rend()));
        EXPECT_EQ(Raised(target, CharacterEventTP::Hurted), c.invincible ? 0 : 1) << "even when all was absorbed";
    }
}

TEST_F(DamageTest, ReboundNumbersTakeTheirOwnSlots) {
    CharacterActionControl* target = Make();
    CharacterActionControl* weak = Make();
    CharacterActionControl* strong = Make();
    // Raises the attacker's ratio to 1.5. Attacked is called directly below, and the 20 is
    // expected unscaled.
    strong->AddRebountValueRatio(0.5f);
    target->Attacked(10, weak, 0, false, true);
    target->Attacked(20, strong, 0, true, true);
    // The plain rebound hit lands in slot 2 and the critical one in slot 3, while the slots for
    // ordinary and absorbed damage stay at 0.
    EXPECT_EQ(Numbers(target), (std::array<std::int64_t, 4>{0, 0, 10, 20}));
    auto hurt = target->exComHurt.lock();
    EXPECT_EQ(hurt->recTrans_HurtArray[3]->localScale().x, 1.2f) << "a critical number is larger";
    EXPECT_TRUE(hurt->recTrans_CriticalArray[3]->gameObject()->IsActiveSelf());
    EXPECT_EQ(hurt->text_HurtArray[3]->text(), "20");
}

TEST_F(DamageTest, CriticalHitsMultiplyAndAreAnnouncedEvenAtZero) {
    CharacterActionControl* target = Make();
    CharacterActionControl* attacker = Make();
    // The roll is held below 1, so a chance of 1 makes the critical hit certain and the test does
    // not depend on the random seed.
    attacker->SetCriticaHitProbability(1);
    attacker->SetCriticaHit(2.5f);
    attacker->AttackCharacter(101, target, 33, true, false);
    // 101 * 2.5 is 252.5, a tie that rounds to the even neighbour, 252.
    EXPECT_EQ(target->HP(), 1000 - 252) << "R(252.5) is 252";
    ASSERT_EQ(Raised(attacker, CharacterEventTP::CriticalAttack), 1);
    auto attack = std::find_if(log.begin(), log.end(), [&](const auto& e) {
        return e.who == attacker && e.id == static_cast<int>(CharacterEventTP::Attack);
    });
    ASSERT_NE(attack, log.end());
    // The Attack event carries the multiplied value, not the 101 passed in.
    EXPECT_EQ(std::any_cast<std::int64_t>(attack->args[0]), 252);
    EXPECT_EQ(std::any_cast<engine::Ref<CharacterContrBase>>(attack->args[1]).get(), target);
    EXPECT_EQ(std::any_cast<int>(attack->args[2]), 33);

    log.clear();
    // A multiplier of 0 turns the hit into 0 damage. The target ignores it, yet the attacker still
    // raises both of its events.
    attacker->SetCriticaHit(0);
    attacker->AttackCharacter(100, target, 33, true, false);
    EXPECT_EQ(target->HP(), 748) << "zero damage is ignored";
    EXPECT_EQ(Raised(target, CharacterEventTP::Hurted), 0);
    EXPECT_EQ(Raised(attacker, CharacterEventTP::CriticalAttack), 1);
    EXPECT_EQ(Raised(attacker, CharacterEventTP::Attack), 1);

    log.clear();
    attacker->SetCriticaHitProbability(0);
    attacker->AttackCharacter(100, target, 33, true, false);
    EXPECT_EQ(target->HP(), 648);
    EXPECT_EQ(Raised(attacker, CharacterEventTP::CriticalAttack), 0) << "no chance, no critical";

    // AttackCharacter returns before the roll when its target is destroyed, so neither side raises
    // an event.
    engine::DestroyNow(target->gameObject());
    log.clear();
    attacker->AttackCharacter(100, target, 33, true, false);
    EXPECT_TRUE(log.empty()) << "a target that is gone";
}

TEST_F(DamageTest, TheLastHitKillsAndAnnouncesTheDeath) {
    CharacterActionControl* target = Make(50);
    CharacterActionControl* attacker = Make();
    // Taken while the target is alive, to compare with the pooled widget after death. The attacker
    // still holds its own widget, hence a pool size of 1.
    const ExComHurt* numbers = target->exComHurt.lock().get();
    bool calledBack = false;
    target->DieCallBack.Add([&](CharacterContrBase* c) { calledBack = c == target; });
    // 80 damage against 50 HP ends at 0, not at -30.
    target->Attacked(80, attacker, 0, false, false);
    EXPECT_EQ(target->HP(), 0);
    EXPECT_EQ(dead, (std::vector<CharacterContrBase*>{target}));
    EXPECT_EQ(killers, (std::vector<CharacterContrBase*>{attacker}));
    EXPECT_TRUE(target->isDead());
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(Raised(target, CharacterEventTP::DieFront), 1);
    EXPECT_EQ(Raised(target, CharacterEventTP::DieBack), 1);
    ASSERT_EQ(BattleWidgetPool<ExComHurt>::pool.size(), 1u);
    EXPECT_EQ(BattleWidgetPool<ExComHurt>::pool[0].get(), numbers) << "the numbers went back to their pool";

    log.clear();
    target->Attacked(10, attacker, 0, false, false);
    // A negative value is healing; it must not revive a dead character.
    target->Attacked(-10, attacker, 0, false, false);
    EXPECT_TRUE(log.empty()) << "the dead take nothing";
    EXPECT_EQ(dead.size(), 1u);
}

TEST_F(DamageTest, HealingAndIgnoredIntakes) {
    CharacterActionControl* ch = Make(100);
    // Negative damage heals, and a null attacker is accepted.
    ch->Attacked(-50, nullptr, 0, false, false);
    EXPECT_EQ(ch->HP(), 100) << "full HP takes no healing";
    ch->Attacked(60, nullptr, 0, false, false);
    ch->AddHpChangeCallBack(CharacterContrBase::HpFilters::Make([](std::int64_t hp, CharacterContrBase*, int) { return hp + 500; }));
    // HP is 40 here. Healing 10 proposes 50, the filter makes that 550, and the cap brings it to
    // 100.
    ch->Attacked(-10, nullptr, 0, false, false);
    EXPECT_EQ(ch->HP(), 100) << "capped after the filters";

    CharacterActionControl* unselectable = Make(100);
    unselectable->SetIsCanSelected(false);
    unselectable->Attacked(60, nullptr, 0, false, false);
    EXPECT_EQ(unselectable->HP(), 100);
    // Never passed to Inite, so its HP is still 0 and the hit must leave it there.
    auto* raw = engine::SceneObject::Create("raw")->AddComponent<CharacterActionControl>();
    raw->Attacked(60, nullptr, 0, false, false);
    EXPECT_EQ(raw->HP(), 0) << "not initialised";
}

TEST_F(DamageTest, ACharacterWithoutHpGetsNoNumbersAndIsReported) {
    CharacterActionControl* ch = Make(0);
    EXPECT_TRUE(ch->exComHurt.expired());
    EXPECT_TRUE(Logged("CharacterActionControl id:1001  最大血量为0"));
}

TEST_F(DamageTest, NumbersSumWithinAFrameAndStartAgainInTheNext) {
    CharacterActionControl* ch = Make(100000);
    // 100 + 250 + 50 arrive in one frame and show as a single 400. The large HP keeps the
    // character alive throughout.
    for (std::int64_t v : {100, 250, 50}) ch->Attacked(v, nullptr, 0, false, false);
    auto hurt = ch->exComHurt.lock();
    EXPECT_EQ(hurt->text_HurtArray[0]->text(), "400");
    // Moves on to the next frame, after which the sum starts from 0 again and shows 70 rather than
    // 470.
    engine::Loop::Step(0.02);
    ch->Attacked(70, nullptr, 0, false, false);
    EXPECT_EQ(hurt->text_HurtArray[0]->text(), "70");
    EXPECT_TRUE(hurt->recTrans->gameObject()->IsActiveSelf());

    // While hidden, a hit neither shows the widget nor adds to the sum, so slot 0 stays at 70 and
    // not 75.
    hurt->SetShowActive(false);
    ch->Attacked(5, nullptr, 0, false, false);
    EXPECT_FALSE(hurt->recTrans->gameObject()->IsActiveSelf());
    EXPECT_EQ(hurt->aHurtNumDicOnFrame[0], 70) << "nothing counted while hidden";
    hurt->SetShowActive(true);
    EXPECT_FALSE(hurt->recTrans->gameObject()->IsActiveSelf()) << "shown again by the next number only";
}

}  // namespace
