/*
 * Fires one strike element at a time from an enemy caster and checks the HP its victims lose.
 * `Strike` builds the bullet, fills its selection and then sends message 5 to start the element;
 * `Lost` reads the damage afterwards. `passedOn`, inherited from `SelectTest`, counts how often
 * the element let the skill go on, so tests that strike several times reset it. The cases cover
 * rounding, saturation, the normal-skill event, repeat timing, end conditions, description texts
 * and the house share.
 */
#include <limits>

#include "battle/level/BattleLevelData.h"
#include "battle/CharacterEventTP.h"
#include "battle/skills/NormalAttackTargetElemet.h"
#include "battle/skills/NormolAttackDelHouseMaxHPSkillData.h"
#include "battle/skills/SelectTestKit.h"

namespace {

using nlohmann::json;
// Far above the strikes' damage, so a victim survives and `Lost` shows the whole strike.
constexpr std::int64_t Tough = 1000000;

}  // namespace

class StrikeTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        Game().GameIsStart = true;
        caster = Make(Walker, {0, 0, 0}, CampTP::Enemy, Tough);
        // An odd attack makes a bonus of one half end in .5 (101 * 1.5 = 151.5), which tells
        // rounding from truncation.
        caster->SetAttack(101);
    }
    /// A player soldier at `x` with plenty of HP.
    CharacterActionControl* Victim(float x, std::int64_t hp = Tough) { return Make(Guard, {x, 0, 0}, CampTP::Player, hp); }
    /// A bullet of `caster` striking `selected` with one element.
    /// The element starts on 5, once `selected` is selected.
    BattleSkillBulletControl* Strike(json element, std::vector<CharacterContrBase*> selected, int skillId = 0) {
        element["StarMsgIndex"] = 5;
        BattleSkillBulletControl* bullet = Bullet(json::array({element}), caster);
        bullet->StartLauncher();
        // The skill id and the selection must be in place before message 5, because the element
        // strikes on that message.
        bullet->SkillID = skillId;
        for (CharacterContrBase* c : selected) bullet->AddSelect(c);
        bullet->BroadcastListening(5);
        return bullet;
    }
    static std::int64_t Lost(const CharacterContrBase* c, std::int64_t from = Tough) { return from - c->HP(); }

    CharacterActionControl* caster = nullptr;
};

// The select strike rounds 151.5 to 152, and with 0.2 of weakening 151.5 * 0.8 = 121.2 to 121. The
// target strike cuts 151.5 down to 151.
TEST_F(StrikeTest, OneStrikeIsWorthTheBonusOnTheAttackRoundedAsEachElementRounds) {
    struct Case {
        const char* type;
        double preAdd;
        float equip;
        std::int64_t hit;
    };
    for (const Case& c : std::vector<Case>{{"NormalAttackSelectElemet", 0.5, 0, 152},
                                           {"NormalAttackSelectElemet", 0.5, 0.2f, 121},
                                           {"NormalAttackTargetElemet", 0.5, 0, 151}}) {
        CharacterActionControl* victim = Victim(1);
        // The target strike takes its victim from the caster's target, the select strike from the
        // bullet's selection; setting both lets one loop serve the two.
        caster->SetTargetCharacter(victim);
        Strike(E(c.type, {{"AttackPreAdd", c.preAdd}, {"equipValue", c.equip}}), {victim});
        EXPECT_EQ(Lost(victim), c.hit) << c.type << " equip " << c.equip;
        EXPECT_EQ(passedOn, 1) << c.type;
        passedOn = 0;
    }
}

TEST_F(StrikeTest, TheTargetStrikeSaturatesInsteadOfWrapping) {
    using Limits = std::numeric_limits<std::int64_t>;
    EXPECT_EQ(NormalAttackTargetElemet::StrikeValue(0.5f, 101), 151);
    // One plus 0.01f lies just under 1.01, so the product stays just under 101 and is cut to 100.
    EXPECT_EQ(NormalAttackTargetElemet::StrikeValue(0.01f, 100), 100) << "the sum is taken in single precision";
    EXPECT_EQ(NormalAttackTargetElemet::StrikeValue(1.0f, Limits::max()), Limits::max());
    // The factor is 1 - 3 = -2, and twice the maximum on the negative side is below the smallest
    // value, so the result stops there.
    EXPECT_EQ(NormalAttackTargetElemet::StrikeValue(-3.0f, Limits::max()), Limits::min());
    EXPECT_EQ(NormalAttackTargetElemet::StrikeValue(1e30f, 1000), Limits::max());
}

TEST_F(StrikeTest, ANormalSkillAnnouncesEachStrikeAndTakesTheChangedAttack) {
    CharacterActionControl* victim = Victim(1);
    caster->SetTargetCharacter(victim);
    // The listener changes the attack in the middle of the strike. The event still carries 101,
    // worked out before it, while the damage is 200, so the attack must be read again after the
    // broadcast.
    caster->AddListening(CharacterEventTP::NorSkillAttackBegin,
                         CharacterContrBase::EnemyActionEvent::Make([this](int, const auto&) { caster->SetAttack(200); }));
    for (const char* type : {"NormalAttackSelectElemet", "NormalAttackTargetElemet"}) {
        // The listener left the attack at 200 in the previous round; without this reset the event
        // would not carry 101.
        caster->SetAttack(101);
        const std::int64_t before = victim->HP();
        // Passing the caster's own normal skill id makes this a normal-skill strike, which is what
        // raises the event.
        Strike(E(type), {victim}, caster->NorSkillID());
        EXPECT_EQ(before - victim->HP(), 200) << type;
        const auto* args = LastArgs(caster, CharacterEventTP::NorSkillAttackBegin);
        ASSERT_NE(args, nullptr) << type;
        EXPECT_EQ(std::any_cast<std::int64_t>(args->at(0)), 101) << type;
        EXPECT_EQ(std::any_cast<engine::Ref<CharacterContrBase>>(args->at(1)).get(), victim) << type;
        EXPECT_EQ(std::any_cast<int>(args->at(2)), caster->NorSkillID()) << type;
    }
}

TEST_F(StrikeTest, RepeatedStrikesComeAtTheIntervalAndPassOnBeforeTheLast) {
    CharacterActionControl* victim = Victim(1);
    std::vector<std::string> order;
    BattleSkillBulletControl* bullet = Strike(
        E("NormalAttackSelectElemet", {{"AttackCount", 3}, {"AttackSpaceTime", 0.2}, {"IsAttackEndNext", true}}),
        {victim});
    // The listener logs during `Run`, a hit only after `Run` returns, so a "next" from the same
    // frame as a hit stands before it.
    bullet->AddListening(9, BattleSkillBulletControl::MsgEvent::Make([&](int, const auto&) { order.push_back("next"); }));
    std::int64_t hp = victim->HP();
    // Frames of 1/16 s, exact in binary: the strikes fall 0.25 s apart.
    for (int frame = 1; frame <= 20; ++frame) {
        Run(1, 0.0625f);
        if (victim->HP() != hp) order.push_back("hit@" + std::to_string(frame));
        hp = victim->HP();
    }
    EXPECT_EQ(order, (std::vector<std::string>{"hit@1", "hit@5", "next", "hit@9"}));
}

TEST_F(StrikeTest, ARepeatedStrikeRaisesOnlyTheHouseHitByTheFitmentValue) {
    auto level = std::make_shared<BattleLevelData>();
    level->houseData = std::make_shared<BattleHouseData>(1, 0);
    level->houseData->FitmentBuffTypeDic[2] = 10;
    Game().battleLevelData = level;
    CharacterActionControl* soldier = Victim(1);
    const std::int64_t houseHp = house->HP();
    Strike(E("NormalAttackSelectElemet", {{"AttackCount", 4}, {"AttackSpaceTime", 0.2}}), {house, soldier});
    Run(1, 0.05f);
    // Half goes to the even neighbour, so 2.5 becomes 2 and the house loses 101 + 8 = 109. The
    // single short frame lets just the first of the four strikes land.
    EXPECT_EQ(houseHp - house->HP(), 101 + 8) << "10 less R(2.5) = 2";
    EXPECT_EQ(Lost(soldier), 101);
}

TEST_F(StrikeTest, EndTestsEndTheCastOrTheBulletAndAKillPassesOnOnce) {
    // The only selected character dies: with IsSelectedDieEnd the strikes stop.
    CharacterActionControl* weak = Victim(1, 50);
    Strike(E("NormalAttackSelectElemet", {{"AttackCount", 0}, {"AttackSpaceTime", 0.1}, {"IsSelectedDieEnd", true}}),
           {weak});
    Run(1, 0.05f);
    EXPECT_TRUE(weak->isDead());

    // A target out of reach ends the bullet with IsTargeDieEnd, and is skipped without it.
    for (bool end : {true, false}) {
        // The caster stands at the origin, so this x is 2 beyond its reach.
        CharacterActionControl* far = Victim(caster->MaxAttackRange + 2);
        caster->SetTargetCharacter(far);
        BattleSkillBulletControl* bullet =
            Strike(E("NormalAttackTargetElemet", {{"AttackCount", 2}, {"IsTargeDieEnd", end}}), {});
        Run(1, 0.05f);
        EXPECT_EQ(bullet->isDestroy, end);
        EXPECT_EQ(Lost(far), 0);
    }

    // A single strike that kills passes on once.
    passedOn = 0;
    CharacterActionControl* frail = Victim(1, 10);
    caster->SetTargetCharacter(frail);
    // The strike of 101 kills a victim with 10 HP; the death and the end of the strike together
    // must still count as one pass-on.
    Strike(E("NormalAttackTargetElemet", {{"IsAttackEndNext", true}}), {});
    EXPECT_TRUE(frail->isDead());
    EXPECT_EQ(passedOn, 1);
}

TEST_F(StrikeTest, StrikeLevelsShowTheBonusAsAPercentage) {
    for (const char* type : {"NormalAttackSelectElemet", "NormalAttackTargetElemet"}) {
        masters.push_back(BattleSkillData::FromJson(
            {{"ConfigId", 80},
             {"LauncherData",
              {{"SkillBullet", {{"SkillElements", json::array({E(type, {{"AttackPreAdd", 0.5}, {"UpLanguageID", 1}})})}}}}}},
            "test"));
        auto copy = BattleSkillData::CopyData(masters.back(), 1, 7);
        // The bonus is shown with the full attack included: (1 + 0.5) * 100 = 150.
        EXPECT_EQ(copy->UpDesList, std::vector<std::string>{"150"}) << type;
    }
}

TEST_F(StrikeTest, TheHouseShareIsAStoreyOrAFractionOfItsMaximumHp) {
    struct Case {
        bool floor;
        float rota;
        int floors;
        std::int64_t value;
    };
    // A storey of 1000 HP on 3 floors is 333.3, taken up to 334, and `DelRota` plays no part.
    // Without the floor rule 0.3 of 1000 is 300. With 0 floors the whole 1000 counts, so there is
    // no division by zero.
    for (const Case& c : std::vector<Case>{{true, 0.3f, 3, 334}, {false, 0.3f, 3, 300}, {true, 0.3f, 0, 1000}}) {
        NormolAttackDelHouseMaxHPSkillData d;
        d.IsFloorRota = c.floor;
        d.DelRota = c.rota;
        EXPECT_EQ(d.Value(1000, c.floors), c.value) << c.floor << " " << c.floors;
    }
    const std::int64_t hp = house->HP();
    // Nothing is selected, yet the house loses HP: this element finds the house by itself.
    Strike(E("NormolAttackDelHouseMaxHPSkillData", {{"IsFloorRota", false}, {"DelRota", 0.1}}), {});
    EXPECT_EQ(hp - house->HP(), 100);
    EXPECT_EQ(passedOn, 1);
}
