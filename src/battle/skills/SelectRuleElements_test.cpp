/*
 * Checks the elements that choose a skill's targets by rule: by distance, health, state, level,
 * the caster's target or chance. Each test but the one on count growth places characters, starts
 * elements given as JSON on a bullet cast by one of them, and compares the names the bullet then
 * holds, in order. passedOn adds up over a whole test how often an element let the skill go on,
 * and changes records selection events as "+name" and "-name". An Idx in the fields is the number
 * by which RemoveAction later stops that element.
 */
#include "battle/CharacterState.h"
#include "battle/skills/SelectOfStrongestSoldierSkillData.h"
#include "battle/skills/SelectTestKit.h"
#include "engine/math/Random.h"

namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

}  // namespace

// B and C are both 2 away along x and differ only in height, so C wins as the later one. The ally,
// D and E stand nearer still, but fail as a friend, as unselectable and as dead.
TEST_F(SelectTest, TheNearestEnemyInReachAlongXWinsAndTheLaterOfEqualDistances) {
    // Standing 20 away, the caster would have nobody within Raduis 5 if distance were measured
    // from it.
    CharacterActionControl* caster = Enemy("pc", {-20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    caster->MaxAttackRange = 1.5f;
    Enemy("A", {3, 0, 0});
    Enemy("B", {-2, 4, 0});
    Enemy("C", {2, -4, 0});
    Enemy("ally", {0.5f, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    Enemy("D", {1, 0, 0})->SetIsCanSelected(false);
    Enemy("E", {0.5f, 0, 0})->SetIsDead(true);
    struct Case {
        json fields;
        Names selected;
    };
    // Raduis 1.9 falls just short of the pair at 2. In the last case the caster's range of 1.5
    // replaces Raduis 5, so again nobody is in reach.
    for (const Case& c : std::vector<Case>{
             {{{"Raduis", 5}}, {"C"}}, {{{"Raduis", 1.9}}, {}}, {{{"Raduis", 5}, {"IsUseAttackRaduis", true}}, {}}}) {
        BattleSkillBulletControl* bullet = Start(json::array({E("SelectNearestEnemySkillData", c.fields)}), caster);
        EXPECT_EQ(Picked(*bullet), c.selected) << c.fields.dump();
    }
    // A range of exactly 2 takes in a character 2 away.
    caster->MaxAttackRange = 2;
    EXPECT_EQ(Picked(*Start(json::array({E("SelectNearestEnemySkillData", {{"IsUseAttackRaduis", true}})}), caster)),
              Names{"C"});
    // All four starts pass on, those without a pick included.
    EXPECT_EQ(passedOn, 4);
}

// The target is alive, selectable and well inside Raduis 50, so the camp of the caster is what
// keeps the selection empty. Each element still passes on, which makes four.
TEST_F(SelectTest, PlayerOnlyElementsInAnEnemyCastLogTheirTextAndSelectNothing) {
    CharacterActionControl* caster = Enemy("ec", {20, 0, 0});
    CharacterActionControl* target = Enemy("e", {0, 0, 0});
    target->SetMaxHp(100);
    struct Case {
        const char* type;
        const char* text;
    };
    for (const Case& c :
         std::vector<Case>{{"SelectNearestEnemySkillData", "玩家选取最近敌人  元件只可以用到玩家技能上"},
                           {"SelectEnemyByHpSkillData", "玩家基于生命值选取目标  元件只可以用到玩家技能上"},
                           {"SelectEnemyByStateSkillData", "玩家基于敌人状态选取敌人  元件只可以用到玩家技能上"},
                           {"SelectEnemyAmongBulletsSkillData",
                            "玩家基于所有其他子弹已选取敌人选取敌人  元件只可以用到玩家技能上"}}) {
        BattleSkillBulletControl* bullet = Start(json::array({E(c.type, {{"Raduis", 50}})}), caster);
        // The among-bullets element makes its tries in the caster's frames, so without this frame
        // its empty selection would prove nothing.
        CasterFrame(caster);
        EXPECT_TRUE(Picked(*bullet).empty()) << c.type;
        EXPECT_TRUE(Logged(c.text)) << c.type;
    }
    EXPECT_EQ(passedOn, 4);
}

// The odd maximum of 101 puts half of it between two whole values. With the limit at 50, at50
// meets both "at or below" (Opt 1) and "at or above" (Opt 0). A limit of 51 would let at51 into
// the first case and drop at50 from the second, and an unrounded 50.5 would also drop at50 from
// the second.
TEST_F(SelectTest, AnHpPickComparesWithAFixedOrARoundedShareOfEachMaximum) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    auto withHp = [&](const char* name, std::int64_t hp) {
        CharacterActionControl* c = Enemy(name, {0, 0, 0});
        c->SetMaxHp(101);
        c->SetHP(hp);
        return c;
    };
    withHp("at50", 50);
    withHp("at51", 51);
    withHp("at20", 20);
    struct Case {
        json fields;
        Names selected;
    };
    const std::vector<Case> cases = {
        {{{"IsUseRatio", true}, {"HpRatio", 0.5}, {"Opt", 1}}, {"at50", "at20"}},  // 50.5 rounds to 50
        {{{"IsUseRatio", true}, {"HpRatio", 0.5}, {"Opt", 0}}, {"at50", "at51"}},
        {{{"Hp", 51}, {"Opt", 0}}, {"at51"}},
        {{{"Hp", 20}, {"Opt", 3}}, {"at20"}},
    };
    for (const Case& c : cases) {
        BattleSkillBulletControl* bullet = Start(json::array({E("SelectEnemyByHpSkillData", c.fields)}), caster);
        EXPECT_EQ(Picked(*bullet), c.selected) << c.fields.dump();
    }
}

// Opt 0 asks for every listed state and Opt 1 for at least one. With no States given, Opt 0 has
// nothing to fail on, so even the character without a state is taken.
TEST_F(SelectTest, AStatePickTakesEnemiesHoldingAllOrAnyOfItsStates) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    Enemy("both", {0, 0, 0})->StateDic = {{CharacterState::Vertigo, 1}, {CharacterState::Decelerate, 1}};
    Enemy("stunned", {0, 0, 0})->StateDic = {{CharacterState::Vertigo, 1}};
    Enemy("none", {0, 0, 0});
    const json states =
        json::array({static_cast<int>(CharacterState::Vertigo), static_cast<int>(CharacterState::Decelerate)});
    struct Case {
        json fields;
        Names selected;
    };
    for (const Case& c : std::vector<Case>{{{{"States", states}, {"Opt", 0}}, {"both"}},
                                           {{{"States", states}, {"Opt", 1}}, {"both", "stunned"}},
                                           {{{"Opt", 0}}, {"both", "stunned", "none"}}}) {
        BattleSkillBulletControl* bullet = Start(json::array({E("SelectEnemyByStateSkillData", c.fields)}), caster);
        EXPECT_EQ(Picked(*bullet), c.selected) << c.fields.dump();
    }
}

// With Raduis 4 only near and far are in reach. The first bullet takes near as the closest. The
// second finds near counted once and far not at all, so it takes far. The third finds one each and
// falls back on the closest, near.
TEST_F(SelectTest, BulletsOfOneLauncherSpreadOverTheEnemiesThenDoubleUpOnTheLeastCounted) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    Enemy("far", {3, 0, 0});
    Enemy("near", {1, 0, 0});
    Enemy("away", {9, 0, 0});
    // The three bullets share this launcher, so that each one's pick counts for the next.
    auto* launcher = engine::SceneObject::Create("Launcher")->AddComponent<BattleSkillLauncherControl>();
    launcher->TP = CampTP::Player;
    std::vector<BattleSkillBulletControl*> bullets;
    for (int i = 0; i < 3; ++i)
        bullets.push_back(
            Start(json::array({E("SelectEnemyAmongBulletsSkillData", {{"Raduis", 4}})}), caster, {0, 0, 0}, launcher));
    EXPECT_EQ(passedOn, 0);  // the tries run in the caster's frames
    CasterFrame(caster);
    EXPECT_EQ(Picked(*bullets[0]), Names{"near"});
    EXPECT_EQ(Picked(*bullets[1]), Names{"far"});
    EXPECT_EQ(Picked(*bullets[2]), Names{"near"});
    EXPECT_EQ(passedOn, 3);
    // Another frame adds nothing to the count, so the tries end once a bullet has passed on.
    CasterFrame(caster);
    EXPECT_EQ(passedOn, 3);
}

// With IsNextStepAfterSelected, a frame without an enemy in reach neither selects nor passes on;
// the element tries again in the next frame and goes on once e has appeared.
TEST_F(SelectTest, AmongBulletsWaitsForAPickWhenAskedAndNoLongerTriesOnceStopped) {
    CharacterActionControl* caster = Enemy("pc", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    BattleSkillBulletControl* bullet =
        Start(json::array({E("SelectEnemyAmongBulletsSkillData", {{"Raduis", 4}, {"IsNextStepAfterSelected", true}})}),
              caster);
    CasterFrame(caster);
    EXPECT_EQ(passedOn, 0);
    Enemy("e", {2, 0, 0});
    CasterFrame(caster);
    EXPECT_EQ(Picked(*bullet), Names{"e"});
    EXPECT_EQ(passedOn, 1);

    // Stopped before its first try, it tries no more.
    CharacterActionControl* second = Enemy("pc2", {20, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    bullet = Start(json::array({E("SelectEnemyAmongBulletsSkillData", {{"Raduis", 4}, {"Idx", 3}})}), second);
    // The enemy e is still within reach, so the empty selection below comes from the stop and not
    // from a lack of targets.
    bullet->RemoveAction(3);
    CasterFrame(second);
    EXPECT_TRUE(Picked(*bullet).empty());
    EXPECT_EQ(passedOn, 1);
}

// CheckCount 3 gives four picks, one at once and three more. They go down by level: 9, then the
// two of level 5 in the order they were created, then 2. lv0 is left over when the passes run out,
// and hidden stays out despite level 99 because it is out of view at x = 8.
TEST_F(SelectTest, TheStrongestPickAddsTheHighestLevelInViewAtEachPassAndADeathTakesItOut) {
    CharacterActionControl* caster = Enemy("pc", {-3, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    struct Foe {
        const char* name;
        int level;
        float x;
    };
    std::vector<CharacterActionControl*> foes;
    for (const Foe& f : std::vector<Foe>{
             {"lv2", 2, 1}, {"lv5", 5, 2}, {"lv5b", 5, 3}, {"lv9", 9, 4}, {"lv0", 0, 1}, {"hidden", 99, 8}}) {
        foes.push_back(Enemy(f.name, {f.x, 0, 0}));
        foes.back()->soldierConfig.SoldierLv = f.level;
    }
    BattleSkillBulletControl* bullet = Start(
        json::array({E("SelectOfStrongestSoldierSkillData", {{"CheckCount", 3}, {"CheckSpaceTime", 1}, {"Idx", 2}})}),
        caster);
    std::vector<Names> passes{Picked(*bullet)};
    // Eight frames make up one CheckSpaceTime here. The loop runs two rounds past the last pass to
    // show that the selection stops growing.
    for (int second = 1; second <= 5; ++second) {
        Frames(8);
        passes.push_back(Picked(*bullet));
    }
    EXPECT_EQ(passes, (std::vector<Names>{{"lv9"},
                                          {"lv9", "lv5"},
                                          {"lv9", "lv5", "lv5b"},
                                          {"lv9", "lv5", "lv5b", "lv2"},
                                          {"lv9", "lv5", "lv5b", "lv2"},
                                          {"lv9", "lv5", "lv5b", "lv2"}}));
    // This is lv9, and its death is the only thing that changes the selection here.
    foes[3]->Attacked(1000, caster, 0, false, false);
    EXPECT_EQ(Picked(*bullet), (Names{"lv5", "lv5b", "lv2"}));

    // Stopped, the element leaves nothing on the characters it chose.
    bullet->RemoveAction(2);
    // Emptied so that the check below sees only what the next death causes.
    changes.clear();
    // lv5 dies after the stop and stays in the selection, since the hook that would take it out is
    // gone.
    foes[1]->Attacked(1000, caster, 0, false, false);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Picked(*bullet), (Names{"lv5", "lv5b", "lv2"}));
}

// The bystander has the highest level and is in view, yet was not selected beforehand, so it must
// not be picked. Of the two that were, strong stays and weak leaves the selection.
TEST_F(SelectTest, AStrongestPickAmongTheSelectedUsesOnlyThisCastsSelection) {
    CharacterActionControl* caster = Enemy("pc", {-3, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* weak = Enemy("weak", {1, 0, 0});
    CharacterActionControl* strong = Enemy("strong", {2, 0, 0});
    Enemy("bystander", {2, 0, 0})->soldierConfig.SoldierLv = 50;
    weak->soldierConfig.SoldierLv = 1;
    strong->soldierConfig.SoldierLv = 7;
    // StarMsgIndex makes the element wait for message 5, which gives the test time to fill the
    // selection before the element takes its copy of it.
    const json element = E("SelectOfStrongestSoldierSkillData", {{"IsSelectedCheck", true}, {"StarMsgIndex", 5}});
    // A count of 1 and a count of 2 take different branches in the shared timing code; both must
    // read the selection of the present cast.
    for (int count : {1, 2}) {
        json e = element;
        e["CheckCount"] = count;
        BattleSkillBulletControl* bullet = Start(json::array({e}), caster);
        bullet->AddSelect(weak);
        bullet->AddSelect(strong);
        bullet->BroadcastListening(5);
        EXPECT_EQ(Picked(*bullet), Names{"strong"}) << count;
        // Ending the cast frees the action for the next one. If it kept its old list, strong would
        // turn up again below.
        bullet->SkillActionEnd();
        // The same pooled action in a cast with nothing selected picks nothing.
        bullet = Start(json::array({e}), caster);
        bullet->BroadcastListening(5);
        EXPECT_TRUE(Picked(*bullet).empty()) << count;
        bullet->SkillActionEnd();
    }
}

// The growth is UpRota times 2, rounded half to even: 0.25 gives 0.5, which rounds to 0 and leaves
// 2, while 0.75 gives 1.5, which rounds to 2 and makes 4. Without UpLanguageID the count stays 2
// and there is no text.
TEST_F(SelectTest, TheStrongestCountGrowsOnceFromTheLoadedSkillWhateverTheLevel) {
    struct Case {
        float upRota;
        int language;
        int count;
        Names texts;
    };
    for (const Case& c : std::vector<Case>{{0.25f, 1, 2, {"2"}}, {0.75f, 1, 4, {"4"}}, {0.75f, 0, 2, {}}}) {
        // The id differs for each case, 101, 103 and 93, so no two masters share one.
        masters.push_back(BattleSkillData::FromJson(
            {{"ConfigId", 90 + c.language * 10 + static_cast<int>(c.upRota * 4)},
             {"LauncherData",
              {{"SkillBullet",
                {{"SkillElements",
                  json::array({E("SelectOfStrongestSoldierSkillData",
                                 {{"CheckCount", 2}, {"UpRota", c.upRota}, {"UpLanguageID", c.language}})})}}}}}},
            "test"));
        // Levels 1 and 3 must give the same count, as the level plays no part in the growth.
        for (int level : {1, 3}) {
            auto copy = BattleSkillData::CopyData(masters.back(), level, 7);
            const auto& e =
                static_cast<SelectOfStrongestSoldierSkillData&>(*copy->LauncherData.SkillBullet.SkillElements.at(0));
            EXPECT_EQ(e.CheckCount, c.count) << c.upRota << " level " << level;
            EXPECT_EQ(copy->UpDesList, c.texts) << c.upRota;
            copies.push_back(copy);
        }
        // The master keeps its 2. If a copy wrote back to it, the second copy would grow from 4
        // instead.
        EXPECT_EQ(static_cast<SelectOfStrongestSoldierSkillData&>(
                      *masters.back()->LauncherData.SkillBullet.SkillElements.at(0))
                      .CheckCount,
                  2);
    }
}

// Follows the pick through the caster's target changes: a soldier is taken as it is, the house
// only while there is no role.
TEST_F(SelectTest, TargetAndPlayerFollowsTheCastersTargetWithARoleInPlaceOfTheHouse) {
    CharacterActionControl* caster = Enemy("ec", {5, 0, 0});
    CharacterActionControl* soldier = Enemy("soldier", {3, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    house->gameObject()->SetName("house");
    caster->SetTargetCharacter(soldier);
    BattleSkillBulletControl* bullet =
        Start(json::array({E("SelectOfTargetAndPlayerSkillData", {{"Idx", 1}})}), caster);
    EXPECT_EQ(Picked(*bullet), Names{"soldier"});
    // No role to stand in: the house stays the pick.
    caster->SetTargetCharacter(house);
    EXPECT_EQ(Picked(*bullet), Names{"house"});
    Role("roleA", {-4, 1, 0});
    Role("roleB", {-4, 2, 0});
    // Moves the target off the house first, so that the next switch back is a real change and
    // finds the two roles.
    caster->SetTargetCharacter(soldier);
    changes.clear();
    caster->SetTargetCharacter(house);
    // Exactly one removal and one addition, in that order. Either role may be drawn, so only the
    // start of the name is compared.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], "-soldier");
    EXPECT_EQ(changes[1].substr(0, 5), "+role");
    bullet->RemoveAction(1);
    changes.clear();
    // After the stop a target change no longer reaches the element.
    caster->SetTargetCharacter(soldier);
    EXPECT_TRUE(changes.empty());

    // A role is not the kind of caster the element accepts: it logs its text and selects nothing,
    // but passes on, which brings the count to 2.
    auto* role = Role("caster", {-4, 0, 0});
    bullet = Start(json::array({E("SelectOfTargetAndPlayerSkillData")}), role);
    EXPECT_TRUE(Logged("不可以挂到玩家人物身上"));
    EXPECT_TRUE(Picked(*bullet).empty());
    EXPECT_EQ(passedOn, 2);
}

TEST_F(SelectTest, ARandomPickTakesASoldiersTargetElseSearchesFromARandomPlaceInReach) {
    CharacterActionControl* soldier = Enemy("soldier", {0, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    soldier->MaxAttackRange = 2;
    std::vector<CharacterActionControl*> foes;
    // e0 and e1 stand within the range of 2, e2 and e3 far outside it.
    for (float x : {1.f, 1.5f, 9.f, 9.f}) foes.push_back(Enemy("e" + std::to_string(foes.size()), {x, 0, 0}));
    soldier->SetTargetCharacter(foes[3]);  // out of reach, chosen all the same
    EXPECT_EQ(Picked(*Start(json::array({E("SelectRandomOfListElemet")}), soldier)), Names{"e3"});

    // A role searches from a random start: from 2 it examines 2, 3, 0, 1 and stops at 0.
    PlayerContr* role = Role("role", {0, 0, 0});
    role->MaxAttackRange = 2;
    // Looks for a seed whose first draw from 0 to 3 is 2. The draw uses up that value, so the seed
    // is set again afterwards and the element's own draw gives 2.
    std::uint32_t seed = 1;
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, 4) == 2) break;
    }
    engine::Random::InitState(seed);
    EXPECT_EQ(Picked(*Start(json::array({E("SelectRandomOfListElemet")}), role)), Names{"e0"});
    // With the two in reach dead, the search goes round the whole list and ends without a pick.
    for (auto* f : {foes[0], foes[1]}) f->SetIsDead(true);
    EXPECT_TRUE(Picked(*Start(json::array({E("SelectRandomOfListElemet")}), role)).empty());

    CharacterActionControl* enemy = Enemy("ec", {9, 0, 0});
    // The enemy has a target, yet its camp alone rules out a pick.
    enemy->SetTargetCharacter(soldier);
    EXPECT_TRUE(Picked(*Start(json::array({E("SelectRandomOfListElemet")}), enemy)).empty());
    EXPECT_EQ(passedOn, 4);
}

// The target starts 1 away and joins, leaves at 3 and joins again at -2, where the gap equals
// Rang. The second frame there adds no further event.
TEST_F(SelectTest, ARangeTargetJoinsAndLeavesAsTheCastersTargetEntersAndLeavesReach) {
    CharacterActionControl* caster = Enemy("pc", {0, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* target = Enemy("t", {1, 0, 0});
    caster->SetTargetCharacter(target);
    BattleSkillBulletControl* bullet =
        Start(json::array({E("SelectRangTargetSkillData", {{"Rang", 2}, {"Idx", 6}})}), caster);
    // The element has passed on before any frame has run; its checks go on regardless.
    EXPECT_EQ(passedOn, 1);
    Frames(1);
    target->transform()->SetPosition({3, 0, 0});
    Frames(1);
    target->transform()->SetPosition({-2, 0, 0});
    Frames(2);
    // Without a target the check does nothing, so t stays selected although it moves to 5.
    caster->SetTargetCharacter(nullptr);
    target->transform()->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(changes, (Names{"+t", "-t", "+t"}));
    caster->SetTargetCharacter(target);
    // t is the target again and out of reach, so one more check would remove it; the stop prevents
    // that.
    bullet->RemoveAction(6);
    Frames(1);
    EXPECT_EQ(Picked(*bullet), Names{"t"});
}

// Only the first pick ignores range. On later changes b at 1 is within the range of 2 and replaces
// a, while c at 9 is not, so b leaves and nobody takes its place.
TEST_F(SelectTest, ATargetPickFollowsTargetChangesWithinTheCastersRange) {
    CharacterActionControl* caster = Enemy("ec", {0, 0, 0});
    caster->MaxAttackRange = 2;
    CharacterActionControl* a = Enemy("a", {5, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* b = Enemy("b", {1, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    CharacterActionControl* c = Enemy("c", {9, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    caster->SetTargetCharacter(a);
    BattleSkillBulletControl* bullet = Start(json::array({E("SelectTargetSkillData", {{"Idx", 2}})}), caster);
    EXPECT_EQ(Picked(*bullet), Names{"a"});  // whatever its distance
    caster->SetTargetCharacter(b);
    EXPECT_EQ(Picked(*bullet), Names{"b"});
    caster->SetTargetCharacter(c);
    EXPECT_TRUE(Picked(*bullet).empty());
    EXPECT_FALSE(Logged("只能再召唤物或者敌人或者陷阱身上"));
    bullet->RemoveAction(2);
    // b would be in range, but after the stop the change goes unheard.
    caster->SetTargetCharacter(b);
    EXPECT_TRUE(Picked(*bullet).empty());

    // On a role it says so and works all the same.
    PlayerContr* role = Role("role", {0, 0, 0});
    role->MaxAttackRange = 2;
    role->SetTargetCharacter(b);
    bullet = Start(json::array({E("SelectTargetSkillData")}), role);
    EXPECT_TRUE(Logged("只能再召唤物或者敌人或者陷阱身上"));
    EXPECT_EQ(Picked(*bullet), Names{"b"});
    // Losing the target empties the selection as well.
    role->SetTargetCharacter(nullptr);
    EXPECT_TRUE(Picked(*bullet).empty());
}

// Both elements select, in the order they are listed. A caster that can't be selected is left out,
// but its element still passes on, so three starts of elements give a count of 3.
TEST_F(SelectTest, TheCasterAndTheHouseSelectThemselves) {
    CharacterActionControl* caster = Enemy("pc", {0, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    house->gameObject()->SetName("house");
    EXPECT_EQ(Picked(*Start(json::array({E("SelectedFromSkillData"), E("SelectedHouseSkillData")}), caster)),
              (Names{"pc", "house"}));
    caster->SetIsCanSelected(false);
    EXPECT_EQ(Picked(*Start(json::array({E("SelectedFromSkillData")}), caster)), Names{});
    EXPECT_EQ(passedOn, 3);
}
