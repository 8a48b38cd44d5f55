/*
 * Exercises the house from outside: damage, healing, defeat, maximum HP, initialisation, effects
 * and teardown. The fixture replaces the kit's house with one built after the effect templates are
 * registered, then records its events, the house messages and the number of lost battles. Tests
 * with a table of cases reuse one house, so they set HP and clear the recorded events before each
 * case.
 */
#include <gtest/gtest.h>

#include "battle/FightTestKit.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/LayerMask.h"

namespace {

/// The fight's house with its effects, at 1000 of 1000 HP, in a battle that counts its
/// failures.
class HouseTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // Registered before the new house is initialised, since Inite is where the effects are
        // loaded. Their short times let a test wait until they have played out.
        for (const char* path : {"SceneMain/Skill/SkillVFX/Vfx_Building_Hit", "SceneMain/Skill/SkillVFX/Vfx_Buff_Rebound"})
            engine::AssetTestHooks::Add(path, engine::Template::FromJson("Vfx", R"({"name": "Vfx", "components": [
                {"type": "ParticleSystem", "duration": 0.1, "startLifetime": 0.1}]})"));
        // A house of its own, whose first initialisation sees these effects.
        engine::Destroy(house->gameObject());
        engine::SceneObject* object = engine::SceneObject::Create("HouseContr");
        object->transform()->SetPosition({HouseX, 0, 0});
        // Effects are attached to this child; without it they would hang on the house itself.
        engine::SceneObject::Create("VfxRoot")->transform()->SetParent(object->transform(), false);
        house = object->AddComponent<HouseContr>();
        houseSide.Contr = house;
        CommonData::Instance->HouseHurtHpVfxPos = {0.5f, 2};
        house->Inite(100001, CharAttr(1000, 1000, 0, 0, 0, 0, 0), CharacterTP::House, CampTP::Player, 1, 1);
        // Added after Inite, so the events list starts without anything that initialisation
        // raises.
        house->AllActionEvent.Add([this](int e, const CharacterContrBase::EventArgs& a) {
            events.push_back({house, e, a});
        });
        // A fresh level whose failure callback only counts, which lets the tests tell one defeat
        // from two.
        Game().battleLevelData = std::make_shared<BattleLevelData>();
        Game().battleLevelData->onFail = [this](BattleLevelData&) { ++failed; };
        Listen(BattleMsg::HouseMaxHpChange);
    }
    /// A defence filter that answers `value` and counts its calls.
    void Defence(std::int64_t value) {
        // The answer is what remains of the hit, not what is taken off: Defence(70) reduces a hit
        // of 100 by 30.
        house->AddDefenseCallBack(DefenceFilters::Make([this, value](std::int64_t, CharacterContrBase*, int) {
            ++defenceCalls;
            return value;
        }));
    }
    using DefenceFilters = CharacterContrBase::DefenseFilters;
    int failed = 0;
    int defenceCalls = 0;
};

TEST_F(HouseTest, DefenceReductionsAreSummedOverTheWholeHitAndNeverGoBelowTheMinimum) {
    const struct {
        const char* name;
        std::vector<std::int64_t> answers;
        std::int64_t hit, defensiveMin, loss;
    } cases[] = {
        {"70 and 80 take off 30 and 20", {70, 80}, 100, 1, 50},
        {"everything absorbed", {0, 0}, 100, 1, 1},
        {"a larger minimum", {0}, 100, 5, 5},
        {"an answer above the hit reduces nothing", {150}, 100, 1, 100},
        {"no filter", {}, 100, 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Filters would otherwise pile up from case to case and add their reductions to the next
        // one.
        house->defenseCallBackList.clear();
        house->SetHP(1000);
        house->DefensiveMin = c.defensiveMin;
        for (std::int64_t a : c.answers) Defence(a);
        events.clear();
        house->Attacked(c.hit, nullptr, 1, false, false);
        // In the first case 100 - (30 + 20) leaves a loss of 50; applying the filters one after
        // another would give another figure.
        EXPECT_EQ(house->HP(), 1000 - c.loss);
        EXPECT_EQ(Raised(house, CharacterEventTP::Hurted), 1);
        EXPECT_TRUE(house->m_HurtVfx->IsActiveSelf());
    }
}

TEST_F(HouseTest, AnInvincibleHouseUsesUpItsDefencesButLosesNothing) {
    Defence(60);
    house->SetIsInvincible(true);
    events.clear();
    house->Attacked(100, nullptr, 1, false, false);
    // The filter is still asked once, so a shield that counts its uses is spent although the house
    // loses nothing.
    EXPECT_EQ(defenceCalls, 1);
    EXPECT_EQ(house->HP(), 1000);
    EXPECT_FALSE(house->m_HurtVfx->IsActiveSelf());
    EXPECT_EQ(Raised(house, CharacterEventTP::Hurted), 0);
}

TEST_F(HouseTest, HitsAreIgnoredOutsideTheFightForZeroAndAtZeroHp) {
    Defence(100);
    const struct {
        const char* name;
        bool running;
        std::int64_t hp, value;
    } cases[] = {
        {"fight not running", false, 500, 100},
        {"healing while not running", false, 500, -100},
        {"a hit of 0", true, 500, 0},
        {"a hit at 0 HP", true, 0, 100},
        {"healing at 0 HP", true, 0, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game().GameIsStart = c.running;
        // HP is set directly, so the 0 HP cases start there without a defeat; the failure count
        // after the loop relies on that.
        house->SetHP(c.hp);
        events.clear();
        house->Attacked(c.value, nullptr, 1, false, false);
        EXPECT_EQ(house->HP(), c.hp);
        // The counter is not reset between cases, so 0 means that no case so far reached the
        // filter.
        EXPECT_EQ(defenceCalls, 0);
        EXPECT_TRUE(events.empty());
    }
    EXPECT_EQ(failed, 0);
}

TEST_F(HouseTest, HealingStopsAtTheMaximumIgnoresTheDefenceAndIsNeverAHurt) {
    Defence(0);
    // Far above the smallest heal, so the last case would show it if the minimum were applied: 900
    // healed by 1 has to give 901.
    house->DefensiveMin = 50;
    const struct {
        std::int64_t hp, heal, after;
    } cases[] = {{1000, -100, 1000}, {900, -300, 1000}, {900, -1, 901}};
    for (const auto& c : cases) {
        house->SetHP(c.hp);
        events.clear();
        house->Attacked(c.heal, nullptr, 1, false, false);
        EXPECT_EQ(house->HP(), c.after) << c.hp << " healed by " << -c.heal;
        EXPECT_EQ(Raised(house, CharacterEventTP::Hurted), 0);
    }
    EXPECT_EQ(defenceCalls, 0);
    EXPECT_FALSE(house->m_HurtVfx->IsActiveSelf());
}

TEST_F(HouseTest, TheHouseLosesTheBattleOnceWhateverComesAfter) {
    std::int64_t filtered = -1;
    house->AddHpChangeCallBack(CharacterContrBase::HpFilters::Make([&](std::int64_t hp, CharacterContrBase*, int) {
        filtered = hp;
        return hp;
    }));
    // 1000 - 5000 is clamped to 0 before the callback sees it, hence the expected 0 and not -4000.
    house->Attacked(5000, nullptr, 1, false, false);
    EXPECT_EQ(filtered, 0) << "the new HP is clamped before the HP filters";
    EXPECT_EQ(house->HP(), 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Game().GameIsStart);
    EXPECT_FALSE(Game().IsSuccess);

    // The defeat stopped the fight. Running it again makes the next two calls stop at the check
    // for 0 HP and not at the one for a stopped fight.
    Game().GameIsStart = true;
    house->Attacked(100, nullptr, 1, false, false);
    house->Attacked(-100, nullptr, 1, false, false);
    // Unlike the hits, this gets as far as Die a second time, where the flag of the first defeat
    // holds the count at 1.
    house->AddMaxHP(-2000);
    house->AddMaxHPRota(-1);
    EXPECT_EQ(house->HP(), 0);
    EXPECT_EQ(failed, 1) << "a lowered maximum after the killing hit loses nothing more";
}

TEST_F(HouseTest, LoweringTheMaximumLowersHpAndKillsAtZero) {
    house->AddMaxHP(-400);
    EXPECT_EQ(house->MaxHp(), 600);
    EXPECT_EQ(house->HP(), 600);
    // AddMaxHP broadcasts before and after its death check, so one call is heard twice;
    // AddMaxHPRota broadcasts once, which makes 3 below.
    EXPECT_EQ(Heard(BattleMsg::HouseMaxHpChange), 2);
    // Half of the lowered maximum goes: 600 × 0.5 = 300, and HP follows it down.
    house->AddMaxHPRota(-0.5f);
    EXPECT_EQ(house->MaxHp(), 300);
    EXPECT_EQ(house->HP(), 300);
    EXPECT_EQ(Heard(BattleMsg::HouseMaxHpChange), 3);
    house->AddMaxHP(400);
    EXPECT_EQ(house->HP(), 300) << "raising the maximum heals nothing";
    EXPECT_EQ(failed, 0);

    house->AddMaxHPRota(-1);
    EXPECT_EQ(house->HP(), 0);
    EXPECT_EQ(failed, 1);
}

TEST_F(HouseTest, InitialisationSetsTheBaseStateItselfAndTheSpawnBuffsRefreshIt) {
    // Inite stores new base attributes but does not clear this added attack, so 0 from the
    // attributes and 7 added give 7.
    house->AddAttack(7);
    house->Inite(100001, CharAttr(500, 800, 0, 0, 0, 0, 0), CharacterTP::House, CampTP::Player, 3, 1);
    EXPECT_EQ(house->ID, 100001);
    EXPECT_EQ(house->Level(), 3);
    EXPECT_EQ(house->Star(), 1);
    EXPECT_EQ(house->HP(), 500);
    EXPECT_EQ(house->MaxHp(), 800);
    EXPECT_EQ(house->Attack(), 7) << "the house keeps what the base initialisation would reset";
    EXPECT_FALSE(house->isCanMove || house->isCanPlayIdle || house->isCanPlayWalk);
    EXPECT_TRUE(house->IsCanSelected());
    EXPECT_TRUE(house->isInite);
    EXPECT_EQ(engine::LayerMask::LayerToName(house->gameObject()->layer()), "Player");
    ASSERT_NE(house->m_HurtVfx, nullptr);
    EXPECT_EQ(house->m_HurtVfx->transform()->parent(), house->VfxRoot.get());
    EXPECT_EQ(house->m_HurtVfx->transform()->localPosition(), (engine::Vector3{0.5f, 2, 0}));
    EXPECT_FALSE(house->m_HurtVfx->IsActiveSelf());
    // Gives the rebound effect destroyed by the second Inite time to leave the tree before the
    // children are counted.
    Run(1);
    EXPECT_EQ(house->VfxRoot->childCount(), 2) << "one hit and one rebound effect, however often initialised";

    house->FirstBuffRefresh(false);
    EXPECT_EQ(house->HP(), 500);
    house->FirstBuffRefresh(true);
    EXPECT_EQ(house->HP(), 800);
    // One message for each FirstBuffRefresh, with or without the refill; Inite sends none.
    EXPECT_EQ(Heard(BattleMsg::HouseMaxHpChange), 2);
}

TEST_F(HouseTest, EffectsHideThemselvesOnceTheyHavePlayed) {
    house->Attacked(100, nullptr, 1, false, false);
    house->AttackCharacter(30, Make(Walker, {0, 0, 0}), 1, false, true);
    EXPECT_TRUE(house->m_HurtVfx->IsActiveSelf());
    EXPECT_TRUE(house->m_HurtReboundVfx->IsActiveSelf());
    // Long enough for the 0.1 second effects to end and for Update to hide them.
    Run(15);
    EXPECT_FALSE(house->m_HurtVfx->IsActiveSelf());
    EXPECT_FALSE(house->m_HurtReboundVfx->IsActiveSelf());
    house->AttackCharacter(0, Make(Walker, {0, 0, 0}), 1, false, true);
    EXPECT_FALSE(house->m_HurtReboundVfx->IsActiveSelf()) << "no rebound effect without damage";
}

TEST_F(HouseTest, TearingDownResetsOnceAndHidesTheHouse) {
    int died = 0;
    // Counts only calls that pass this very house, so the callback's argument is checked as well.
    house->DieCallBack.Add([&](CharacterContrBase* c) { died += c == house; });
    house->SetIsInvincible(true);
    house->RecoveryDestroy();
    EXPECT_TRUE(house->isDead());
    EXPECT_FALSE(house->isInite);
    EXPECT_FALSE(house->IsInvincible());
    EXPECT_TRUE(house->isCanMove);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(house->gameObject()->IsActiveSelf());
    EXPECT_FALSE(house->buffManager->IsUsable());
    // The house is already dead, so this returns before the reset and the count stays at 1.
    house->DestroyDic();
    EXPECT_EQ(died, 1);
}

}  // namespace
