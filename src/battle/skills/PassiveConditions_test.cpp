/*
 * Exercises the passive conditions through real passive skills. A test writes conditions as JSON,
 * starts a skill that holds them, changes the battle's state or broadcasts an event, and then asks
 * `IsCanLauncher`. Tests that loop over cases recover the skill at the end of each round, before
 * the next one starts its own. The last tests check level scaling, display texts and the sample
 * data files.
 */
#include "battle/characters/CharacterActionControl.h"
#include "battle/skills/BattleConActionInterface.h"
#include "battle/skills/CreateMaxSkillNumConElement.h"
#include "battle/skills/IfBattleStartTimeConElement.h"
#include "battle/skills/IfHaveEnemyInRangeConElement.h"
#include "battle/skills/IfHouseHPLessConElement.h"
#include "battle/skills/PassiveTestKit.h"
#include "framework/BattleMsg.h"

namespace {
using nlohmann::json;
}  // namespace

// Starts one condition at a time for the tests below. The ids count up from 310, past the sample
// files 301 to 306 that the last test reads.
class PassiveConditionTest : public PassiveTest {
protected:
    /// The one AND condition of a started passive skill.
    BattleConActionInterface& Only(const json& condition) {
        // The conditions are stored under the same id that `Start` then uses; the id moves on only
        // afterwards. The returned reference points into `passive`'s list, so use it before the
        // next call replaces that skill.
        SetConditions(json::array({condition}), json::array(), nextId);
        passive = Start(nextId++);
        return *passive->ConAndActionList.at(0);
    }
    std::shared_ptr<BattlePassiveSkillControl> passive;
    int nextId = 310;
};

TEST_F(PassiveConditionTest, HouseHpIsComparedStrictlyAsAShareOrAsPoints) {
    struct Case {
        bool isUsePre;
        double min;
        std::int64_t hp;
        bool holds;
    };
    // 49 must hold and 50 must not, in both modes: the limit itself does not count as less. The
    // share rows rely on a house maximum that puts 0.5 at 50 HP.
    for (const Case& c : std::vector<Case>{{true, 0.5, 49, true}, {true, 0.5, 50, false}, {false, 50, 49, true},
                                           {false, 50, 50, false}}) {
        houseSide.Contr->SetHP(c.hp);
        EXPECT_EQ(Only(Con("IfHouseHPLessConElement", {{"isUsePre", c.isUsePre}, {"HPMinPre", c.min}})).IsCanLauncher(),
                  c.holds)
            << c.isUsePre << " " << c.hp;
        passive->RecoveryPassiveSkill();
    }
    // Done last, since the rows above need the house. Without one the condition has to answer
    // false.
    BattleHouseManager::Instance().CurBattleHouseMgr = nullptr;
    EXPECT_FALSE(Only(Con("IfHouseHPLessConElement", {{"HPMinPre", 50}})).IsCanLauncher()) << "no house";
}

TEST_F(PassiveConditionTest, AnEnemyInRangeCountsFromItsXInclusiveWhileItExists) {
    BattleConActionInterface& range = Only(Con("IfHaveEnemyInRangeConElement", {{"XMin", 2}}));
    EXPECT_FALSE(range.IsCanLauncher()) << "no enemy";
    auto* far = engine::SceneObject::Create("E")->AddComponent<CharacterActionControl>();
    // Just past the limit of 2, so this enemy alone must not satisfy the condition.
    far->transform()->SetPosition({2.01f, 0, 0});
    enemySide.EnemyList.emplace_back(far);
    EXPECT_FALSE(range.IsCanLauncher());
    auto* near = engine::SceneObject::Create("E")->AddComponent<CharacterActionControl>();
    // The height of 5 shows that only x is compared.
    near->transform()->SetPosition({2, 5, 0});
    enemySide.EnemyList.emplace_back(near);
    EXPECT_TRUE(range.IsCanLauncher()) << "exactly at XMin";
    // The list keeps its entry for the destroyed enemy. The far one is still out of range, so the
    // answer has to fall back to false.
    engine::DestroyNow(near->gameObject());
    EXPECT_FALSE(range.IsCanLauncher()) << "a gone enemy's entry reads as null";
}

TEST_F(PassiveConditionTest, KillsCountTheRolesOwnOrWithTheFlagItsCampsButNeverAKillerlessDeath) {
    ProbeCharacter* enemy = Make(CampTP::Enemy, {5, 0, 0});
    ProbeCharacter* ally = Make(CampTP::Player, {1, 0, 0});
    struct Case {
        bool others;
        CharacterContrBase* killer;
        bool counts;
    };
    for (const Case& c : std::vector<Case>{{false, role, true}, {false, ally, false}, {true, ally, true},
                                           {true, enemy, false}, {true, nullptr, false}, {false, nullptr, false}}) {
        // With `Num` 1 a single counted death is enough, so the answer tells directly whether this
        // row's killer counted.
        BattleConActionInterface& kills =
            Only(Con("KillEnemyNumConElement", {{"Num", 1}, {"IsContentOtherKill", c.others}}));
        Die(enemy, c.killer);
        EXPECT_EQ(kills.IsCanLauncher(), c.counts) << c.others << " " << (c.killer ? c.killer->CampType == CampTP::Player : -1);
        kills.ResetCon();
        EXPECT_FALSE(kills.IsCanLauncher());
        // Ends this row's skill, so that the next death is put to the next row's condition.
        passive->RecoveryPassiveSkill();
    }
}

TEST_F(PassiveConditionTest, OtherCampSpecialSkillsCountByKindWithinTheMask) {
    struct Case {
        CampTP camp;
        CharacterTP kind;
        bool recycled;
        bool counts;
    };
    // The first two rows are the kinds that count by default. Each later row changes one thing,
    // the kind, the camp or the recycled mark, and must not count.
    const std::vector<Case> cases = {
        {CampTP::Enemy, CharacterTP::NorEnemy, false, true}, {CampTP::Enemy, CharacterTP::EnemyCall, false, true},
        {CampTP::Enemy, CharacterTP::Boss, false, false},    {CampTP::Player, CharacterTP::NorEnemy, false, false},
        {CampTP::Enemy, CharacterTP::NorEnemy, true, false},
    };
    for (const Case& c : cases) {
        BattleConActionInterface& skills = Only(Con("IfEnemyCreateMaxSkillConElement"));  // TP 272, Num 1
        ProbeCharacter* caster = Make(c.camp, {5, 0, 0}, false, c.kind);
        auto* cast = BattleSkillManager::Instance().GetSkillControlFromPool(SkillId);
        // The cast comes straight from the pool, so the test fills in the caster and camp itself.
        cast->FromCharacter = caster;
        cast->CampType = c.camp;
        cast->isDestroy = c.recycled;
        // `std::any` matches by exact type, so the message carries a `Ref` and not the raw
        // pointer.
        MsgArgs args(MsgArgs::Array{std::any(engine::Ref<BattleSkillControl>(cast))});
        MsgManager::Instance().Broadcast(BattleMsg::CreateOtherSkill, &args);
        EXPECT_EQ(skills.IsCanLauncher(), c.counts) << static_cast<int>(c.kind) << " " << c.recycled;
        // Set only after the check, because a cast marked this way does not count, as the last row
        // shows.
        cast->isDestroy = true;
        passive->RecoveryPassiveSkill();
    }
}

TEST_F(PassiveConditionTest, EventCountsAndTheLastBatchHoldUntilReset) {
    // Makes batch 3 the last one, so batches 1 and 2 must leave the third condition false.
    enemySide.TargertNum = 3;
    SetConditions(json::array({Con("CreateMaxSkillNumConElement", {{"Num", 2}}), Con("HouseAttackedNumConElement", {{"Num", 1}}),
                               Con("IfEndCreateEnemyConElement")}));
    passive = Start();
    auto& list = passive->ConAndActionList;
    // Two broadcasts meet the first condition's `Num` of 2; the single hit on the house meets the
    // second's 1.
    for (int i = 0; i < 2; ++i) role->BroadcastListening(CharacterEventTP::MaxSkill);
    houseSide.Contr->BroadcastListening(CharacterEventTP::Hurted);
    for (int batch : {1, 2}) {
        MsgArgs args(MsgArgs::Array{std::any(batch)});
        MsgManager::Instance().Broadcast(BattleMsg::CreateEnemyBicth, &args);
    }
    EXPECT_FALSE(list[2]->IsCanLauncher()) << "batch 2 of 3";
    MsgArgs last(MsgArgs::Array{std::any(3)});
    MsgManager::Instance().Broadcast(BattleMsg::CreateEnemyBicth, &last);
    // Sent after the true last batch, so the check below also shows that a text argument does not
    // undo a condition that already holds.
    MsgArgs odd(MsgArgs::Array{std::any(std::string("3"))});
    MsgManager::Instance().Broadcast(BattleMsg::CreateEnemyBicth, &odd);  // of another shape: ignored
    for (const auto& c : list) EXPECT_TRUE(c->IsCanLauncher());
    // All are reset before any is asked, and each must then be false, the batch condition
    // included.
    for (const auto& c : list) c->ResetCon();
    for (const auto& c : list) EXPECT_FALSE(c->IsCanLauncher());
}

TEST_F(PassiveConditionTest, LevelsMoveTheThresholdsAndWriteTheirTexts) {
    struct Case {
        json condition;
        int level;
        std::string text;
    };
    // The time falls by `Up` per level: 10 - 0.25 = 9.75 reads "9.8", and 60 - 2 x 2.5 reads "55".
    // The range grows, 1 + 3 x 0.5 = 2.5, and its text adds 4. A share reads as a percentage: 0.5
    // + 2 x 0.05 = 0.6 gives "60", while plain points stay as they are.
    const std::vector<Case> cases = {
        {Con("CreateMaxSkillNumConElement", {{"Num", 5}, {"UpNumDel", 0.5}, {"isUp", true}}), 3, "3"},  // 5 - ceil(1.5)
        {Con("KillEnemyNumConElement", {{"Num", 5}, {"UpNumDel", 0}, {"isUp", true}}), 3, "5"},
        {Con("IfBattleStartTimeConElement", {{"Time", 10}, {"Up", 0.25}, {"isUp", true}}), 1, "9.8"},
        {Con("IfBattleStartTimeConElement", {{"Time", 60}, {"Up", 2.5}, {"isUp", true}}), 2, "55"},
        {Con("IfHaveEnemyInRangeConElement", {{"XMin", 1}, {"Up", 0.5}, {"isUp", true}}), 3, "6.5"},  // + 4
        {Con("IfHouseHPLessConElement", {{"isUsePre", true}, {"HPMinPre", 0.5}, {"Up", 0.05}, {"isUp", true}}), 2, "60"},
        {Con("IfHouseHPLessConElement", {{"HPMinPre", 30}, {"isUp", true}}), 2, "30"},
        {Con("IfHaveEnemyInRangeConElement", {{"XMin", 1}, {"Up", 0.5}}), 3, ""},  // no text without isUp
    };
    int id = 500;
    for (const Case& c : cases) {
        SetConditions(json::array({c.condition}), json::array(), ++id);
        auto copy = SkillManager::Instance().GetPassiveSkillData(id, c.level, 1);
        ASSERT_NE(copy, nullptr);
        // An empty list reads as an empty text, which is what the row without `isUp` expects.
        const std::string text = copy->UpDesList.empty() ? "" : copy->UpDesList.front();
        EXPECT_EQ(text, c.text) << c.condition.dump();
    }
    SetConditions(json::array({Con("IfHaveEnemyInRangeConElement", {{"XMin", 1}, {"Up", 0.5}})}), json::array(), 600);
    auto copy = SkillManager::Instance().GetPassiveSkillData(600, 3, 1);
    // The field holds the plain 2.5; the 4 is added in the text alone.
    EXPECT_FLOAT_EQ(static_cast<IfHaveEnemyInRangeConElement&>(*copy->ConBaseAndList.at(0)).XMin, 2.5f);
    SetConditions(json::array({Con("CreateMaxSkillNumConElement", {{"Num", 5}, {"UpNumDel", 0.5}})}), json::array(), 601);
    copy = SkillManager::Instance().GetPassiveSkillData(601, 3, 1);
    // The threshold itself falls too, not only its text: 5 - ceil(0.5 x 3) = 5 - 2 = 3.
    EXPECT_EQ(static_cast<CreateMaxSkillNumConElement&>(*copy->ConBaseAndList.at(0)).Num, 3);
}

TEST_F(PassiveConditionTest, TheSampleConditionFilesNameOnlyBuiltKinds) {
    for (int id = 301; id <= 306; ++id) {
        auto conditions = SkillManager::Instance().GetPassiveSkillData(id);
        ASSERT_NE(conditions, nullptr) << id;
        // One filled list is enough; a file fails only when both its AND and its OR list are
        // empty.
        EXPECT_FALSE(conditions->ConBaseAndList.empty() && conditions->ConBaseOrList.empty()) << id;
        for (const auto* list : {&conditions->ConBaseAndList, &conditions->ConBaseOrList})
            for (const auto& c : *list) EXPECT_NE(c->GetAction(), nullptr) << id << " " << c->TypeName;
        // Each condition file has a partner skill: 301 goes with 2201, and so on up to 306 with
        // 2206.
        EXPECT_NE(SkillManager::Instance().GetBattleSkillData(2200 + id - 300), nullptr) << id;
    }
    // Asked after the loop, so it covers the loading of all six files and their partner skills.
    EXPECT_FALSE(Logged("策划"));
}
