// Summoning elements: batches over birth cells, enemy-anchored waves, division and levels.
#include <gtest/gtest.h>

#include <set>

#include "battle/SGameManager.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/skills/CreateCallSoldierSkillData.h"
#include "battle/skills/SelectTestKit.h"
#include "battle/skills/SoldierSummon.h"
#include "data/account/BuffManager.h"
#include "data/battledata/BuffData.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace {

using nlohmann::json;

// Gives each test the `SelectTest` field with the battle started, and records the soldier id of
// every `AddPlayerSoldier` broadcast in `announced`.
class SummonTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        Game().GameIsStart = true;
        MsgManager::Instance().Register(BattleMsg::AddPlayerSoldier, announce);
    }
    void TearDown() override {
        // The handler captures this fixture, so it must leave the manager before the fixture is
        // gone.
        MsgManager::Instance().UnRegister(BattleMsg::AddPlayerSoldier, announce);
        SelectTest::TearDown();
    }
    /// The live enemies other than `except`.
    static std::vector<CharacterActionControl*> Enemies(const CharacterContrBase* except = nullptr) {
        std::vector<CharacterActionControl*> out;
        // With no enemy list the result is simply empty.
        if (auto* list = BattleEnemyManager::Instance().EnemyList())
            for (const auto& r : *list)
                if (r && r.get() != except && !r->isDead()) out.push_back(r.get());
        return out;
    }
    std::vector<int> announced;
    // Kept as a member so that `TearDown` can unregister the very handler that `SetUp` registered.
    MsgManager::Handler announce = MsgManager::MsgDelegate::Make([this](MsgArgs* a) { announced.push_back(a->Get<int>(0)); });
};

json Batch(json fields) {
    json base = {{"SoldierID", 1001}, {"Attack", 7}, {"HP", 50}};
    // Fields given by the test win over these defaults, so a test may name another `SoldierID`.
    // The fixed attack and HP count only while the caster shares are off.
    base.update(fields);
    return base;
}

// The interval of 0.9 s times a factor from 0.8 to 1.1 lasts 0.72 to 0.99 s. The second batch
// therefore falls within the first second and the third between 1.44 and 1.98 s, so sampling once
// a second gives the same counts whatever the factor.
TEST_F(SummonTest, BatchesComeEveryIntervalAndStopOnceTheSumIsPassed) {
    struct Case {
        int min, max, sum;
        bool endNext;
        std::vector<std::size_t> made;    // soldiers after 1 frame, then after each further second
        std::vector<std::size_t> passOns; // pass-ons at the same points
        std::size_t announcements;        // batches announced in the end
    } cases[] = {
        // One whole batch: the step stops and continues at once.
        {5, 5, 5, true, {5, 5}, {1, 1}, 1},
        // Batches of 2 about every second; the third is cut at the sum, unannounced, and stops the step.
        {2, 2, 5, true, {2, 4, 5, 5}, {0, 0, 1, 1}, 2},
        // Off: the first batch only.
        {2, 2, 5, false, {2, 2, 2}, {1, 1, 1}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.min) + " of " + std::to_string(k.sum) + (k.endNext ? " to the end" : " first only"));
        // The rows share one fixture, so both counters start afresh for each.
        announced.clear();
        passedOn = 0;
        CharacterActionControl* caster = Make(Walker, {0, 0, 0});
        // The caster is an enemy itself; counting after it is made keeps it out of the results.
        const std::size_t before = Enemies().size();
        Start(json::array({E("CreateCallSoldierSkillData",
                             Batch({{"CreateOneMin", k.min}, {"CreateOneMax", k.max}, {"CreateSum", k.sum},
                                    {"CreateSpceTime", 0.9}, {"IsCreateEndNent", k.endNext}}))}),
              caster);
        std::vector<std::size_t> made, passes;
        for (std::size_t i = 0; i < k.made.size(); ++i) {
            // Eight frames make about one second of game time.
            Frames(i == 0 ? 1 : 8);
            made.push_back(Enemies().size() - before);
            passes.push_back(static_cast<std::size_t>(passedOn));
        }
        EXPECT_EQ(made, k.made);
        EXPECT_EQ(passes, k.passOns);
        EXPECT_EQ(announced, std::vector<int>(k.announcements, 1001));
        for (CharacterActionControl* e : Enemies()) e->DestroyDic();
    }
}

// With bounds 2 and 3 the first batch can only be 2, while later ones may be 2 or 3.
TEST_F(SummonTest, TheFirstBatchExcludesItsUpperBoundAndLaterOnesIncludeIt) {
    CharacterActionControl* caster = Make(Walker, {0, 0, 0});
    std::vector<std::size_t> sizes;  // the soldiers of each announced batch
    std::size_t seen = Enemies().size();
    // The broadcast follows the making of a batch, so the growth of the enemy list since the last
    // call is that batch's size.
    auto batch = MsgManager::MsgDelegate::Make([&](MsgArgs*) {
        sizes.push_back(Enemies().size() - seen);
        seen = Enemies().size();
    });
    MsgManager::Instance().Register(BattleMsg::AddPlayerSoldier, batch);
    // The sum is out of reach: 96 frames are about 12 s, which at 0.72 s or more a batch and 3
    // soldiers at most gives far fewer than 200.
    Start(json::array({E("CreateCallSoldierSkillData", Batch({{"CreateOneMin", 2}, {"CreateOneMax", 3},
                                                              {"CreateSum", 200}, {"CreateSpceTime", 0.9}}))}),
          caster);
    Frames(96);
    // This handler holds references to locals, so it must go before the function returns. It comes
    // ahead of the `ASSERT_GE`, which leaves the test at once when it fails.
    MsgManager::Instance().UnRegister(BattleMsg::AddPlayerSoldier, batch);
    ASSERT_GE(sizes.size(), 12u) << "a batch every 0.72 to 0.99 s";
    EXPECT_EQ(sizes[0], 2u) << "the first batch";
    // The first batch is left out because its range differs. The set keeps each size once, so a 1
    // or a 4 would show as an extra member.
    const std::set<std::size_t> later(sizes.begin() + 1, sizes.end());
    EXPECT_EQ(later, (std::set<std::size_t>{2, 3}));
}

TEST_F(SummonTest, EveryBirthCellIsUsedOnceThenTheCornerServes) {
    CharacterActionControl* caster = Make(Walker, {0, 0, 0});
    // The batch asks for 10 but the sum is 4, so the sum must cap the batch as well as the number
    // of cells used.
    Start(json::array({E("CreateCallSoldierSkillData",
                         Batch({{"CreateOneMin", 10}, {"CreateOneMax", 10}, {"CreateSum", 4},
                                {"CreateRect", {{"x", 1}, {"y", -1}, {"width", 4}, {"height", 2}}}}))}),
          caster);
    // Sum 4 on 4 x 2: cells of side 1, 4 columns by 2 rows; only 4 soldiers are counted.
    std::set<std::pair<int, int>> cells;
    for (CharacterActionControl* s : Enemies(caster)) {
        const engine::Vector3 p = s->BirdPos;
        // Taking off the rectangle's corner (1, -1) gives cells of side 1 whole-number edges, so
        // the floor is the column or row and the rest is the place inside the cell.
        const float fx = p.x - 1, fy = p.y + 1;
        const int col = static_cast<int>(std::floor(fx)), row = static_cast<int>(std::floor(fy));
        // A soldier is placed within the first 0.8 of its cell, which keeps neighbours apart; the
        // small term allows for float error.
        EXPECT_LE(fx - col, 0.8f + 1e-5f);
        EXPECT_LE(fy - row, 0.8f + 1e-5f);
        EXPECT_TRUE(col >= 0 && col < 4 && row >= 0 && row < 2) << col << "," << row;
        cells.insert({col, row});
    }
    // Four soldiers and four different pairs mean that no two shared a cell.
    EXPECT_EQ(cells.size(), 4u) << "no cell twice";

    for (CharacterActionControl* e : Enemies(caster)) e->DestroyDic();
    // The rectangle has a corner but no width or height, so there are no cells to hand out and all
    // three soldiers are born at (2, 1).
    Start(json::array({E("CreateCallSoldierSkillData",
                         Batch({{"CreateOneMin", 3}, {"CreateOneMax", 3}, {"CreateSum", 3},
                                {"CreateRect", {{"x", 2}, {"y", 1}}}}))}),
          caster);
    ASSERT_EQ(Enemies(caster).size(), 3u);
    for (CharacterActionControl* s : Enemies(caster)) EXPECT_EQ(s->BirdPos, (engine::Vector3{2, 1, 0}));
}

TEST_F(SummonTest, SoldierValuesComeFromTheCampTheCasterAndItsBuff) {
    EXPECT_EQ(SoldierSummon::KindOf(CampTP::Enemy), CharacterTP::EnemyCall);
    EXPECT_EQ(SoldierSummon::KindOf(CampTP::Player), CharacterTP::PlayerCall);
    EXPECT_EQ(SoldierSummon::KindOf(CampTP::Other), CharacterTP::OtherCall);

    CharacterActionControl* caster = Make(Walker, {0, 0, 0});
    // `Prepare` reads `orCampTP`, so a caster that has changed sides still makes `EnemyCall`
    // soldiers.
    caster->ChangeCamp(CampTP::Player);  // the original camp still rules
    BattleSkillBulletControl* bullet = Start(
        json::array({E("CreateCallSoldierSkillData",
                       Batch({{"CreateOneMin", 1}, {"CreateOneMax", 1}, {"CreateSum", 1}, {"IsUseFromAttack", true},
                              {"AttackUseRota", 0.5}, {"equipValue", 0.5}, {"SoldierLifeTime", 3}}))}),
        caster);
    const auto made = Enemies(caster);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->CharacterType, CharacterTP::EnemyCall);
    // The product is 2.5, which goes to the even 2, so the soldier has attack 2.
    EXPECT_EQ(made[0]->Attack(), SoldierSummon::Round(10 * 0.5 * 0.5)) << "caster attack 10, half, weakened by half";
    EXPECT_EQ(made[0]->LifeTime, 3);
    // The cast is unchecked; it holds because the skill just started has this one element at index
    // 0.
    auto* element = static_cast<CreateCallSoldierSkillData*>(copies.back()->LauncherData.SkillBullet.SkillElements[0].get());
    EXPECT_EQ(element->equipValue, 0) << "the weakening is used once";
    (void)bullet;
}

TEST_F(SummonTest, TheCastersBuffIsHandedOnToEndWithIt) {
    // The buff lasts 10 s, long enough to be still running when the soldiers are made.
    BuffManager::Instance().BuffDataDic.item[SoldierSummon::InheritedBuff] =
        BuffData::FromJson(json::parse(R"({"BuffID":40112,"LifeTime":10})"), "test");
    CharacterActionControl* caster = Make(Walker, {0, 0, 0});
    BuffActionContr* own = caster->AddBuff(SoldierSummon::InheritedBuff, 2, nullptr, 0);
    ASSERT_NE(own, nullptr);
    // About 4 s pass here, so a copy left with its full life time would outlast the caster's buff
    // and miss the comparison below.
    Frames(32);
    ASSERT_LT(own->leftLeftTime(), 10) << "the caster's buff has run a while";
    Start(json::array({E("CreateCallSoldierSkillData", Batch({{"CreateOneMin", 2}, {"CreateOneMax", 2}, {"CreateSum", 2}}))}),
          caster);
    const auto made = Enemies(caster);
    ASSERT_EQ(made.size(), 2u);
    for (CharacterActionControl* s : made) {
        BuffActionContr* copy = s->buffManager->GetBuff(SoldierSummon::InheritedBuff);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Level, 2);
        // Both buffs are read in the same frame, so they should agree but for float error.
        EXPECT_NEAR(copy->leftLeftTime(), own->leftLeftTime(), 1e-4);
    }
}

// One enemy stands inside the rectangle and one outside, so a wave makes one soldier, not two. The
// caster is a player here, so the soldier is looked for in the player list.
TEST_F(SummonTest, EnemyAnchoredWavesAndDivision) {
    CharacterActionControl* caster = Make(Guard, {-2, 0, 0}, CampTP::Player);
    CharacterActionControl* inside = Make(Walker, {2, 0, 0});
    Make(Walker, {9, 0, 0});  // outside the rectangle
    const std::size_t soldiersBefore = BattlePlayerManager::Instance().PlayerSoldierList()->size();
    Start(json::array({E("CreateCallSoldierBySelectEnemySkillData",
                         Batch({{"SoldierID", 2001}, {"CreateRect", {{"x", 0}, {"y", -1}, {"width", 4}, {"height", 2}}},
                                {"CreateSpceTime", 0.5}}))}),
          caster);
    // The wave is made during `Start`, before any frame has run, but the pass-on has to wait for
    // the next frame.
    EXPECT_EQ(BattlePlayerManager::Instance().PlayerSoldierList()->size(), soldiersBefore + 1) << "one wave";
    EXPECT_EQ(passedOn, 0);
    Frames(1);
    EXPECT_EQ(passedOn, 1) << "CreateCount -1 stops on the next frame";
    // A further second is about twice the 0.5 s interval, so a second wave would have shown by
    // now.
    Frames(8);
    EXPECT_EQ(BattlePlayerManager::Instance().PlayerSoldierList()->size(), soldiersBefore + 1);
    (void)inside;

    // `DivisionNum` counts the original as a piece: 3 pieces add 2 copies, and 1 piece adds none.
    struct Case {
        int pieces;
        std::size_t copies;
    } cases[] = {{1, 0}, {3, 2}};
    for (const Case& k : cases) {
        CharacterActionControl* whole = Make(Walker, {3, 0, 0}, CampTP::Enemy, 100);
        // The wound leaves 40 of 100 HP, which tells a refill to the new maximum of 50 from HP
        // that is merely kept or halved to 20.
        whole->Attacked(60, nullptr, 0, false, false);
        const std::size_t before = Enemies().size();
        passedOn = 0;
        Start(json::array({E("DivisionSoldierSkillData",
                             {{"DivisionNum", k.pieces}, {"Area", {{"width", 2}, {"height", 2}}}})}),
              whole);
        // The maximum is halved whatever the number of pieces, even when no copy is made.
        EXPECT_EQ(whole->MaxHp(), 50);
        EXPECT_EQ(whole->HP(), 50) << "halved (40 stays) and refilled";
        const auto all = Enemies();
        EXPECT_EQ(all.size() - before, k.copies) << k.pieces;
        // New enemies stand at the end of the list, so the entries from `before` on are the
        // copies.
        for (std::size_t i = before; i < all.size(); ++i) EXPECT_EQ(all[i]->MaxHp(), 50);
        EXPECT_EQ(passedOn, 1);
    }
}

TEST_F(SummonTest, TheLevelRuleGrowsTheValuesAndListsThemForTheDescription) {
    // `UpLanguageID` above 0 turns the description texts on. Neither caster share is set, so
    // attack and HP grow from the soldier's row.
    json element = E("CreateCallSoldierSkillData",
                     {{"SoldierID", 1003}, {"CreateSum", 3}, {"SumUpRota", 0.5}, {"SoldierLifeTime", 10},
                      {"TimeUpRota", 1.5}, {"AttackUpRota", 0.25}, {"HPUpRota", 0.1}, {"UpLanguageID", 1}});
    json skill = {{"ConfigId", 790}, {"LauncherData", {{"SkillBullet", {{"SkillElements", {element}}}}}}};
    auto master = BattleSkillData::FromJson(skill, "test");
    auto copy = BattleSkillData::CopyData(master, 3, 7);
    const auto* e = static_cast<CreateCallSoldierSkillData*>(copy->LauncherData.SkillBullet.SkillElements[0].get());
    // Level 3: sum 3 + R(1.5) = 5, life 10 + R(4.5) = 14, attack 10 + R(7.5) = 18, HP 100 + R(30) = 130.
    EXPECT_EQ(e->CreateSum, 5);
    EXPECT_EQ(e->SoldierLifeTime, 14);
    EXPECT_EQ(e->Attack, 18);
    EXPECT_EQ(e->HP, 130);
    // The texts follow the order in which `SetLevel` adds them, and a whole life time is written
    // without a decimal.
    EXPECT_EQ(copy->UpDesList, (std::vector<std::string>{"5", "14", "18", "130"}));
    // `e` points into the copy, so the copy is given back only after the last check.
    BattleSkillData::Recovery(copy);
}

}  // namespace
