/*
 * Drives a passive skill frame by frame in a simulated battle and checks when it casts, what it
 * announces and what it gives back. Each run sets the conditions, and the skill where the default
 * will not do, before `Start()`, because the passive skill takes its level copies when it is
 * initialised. After that, only `Frame()` lets the per-frame check run, so kills and house damage
 * show in the cast count after the next frame. Pool counts and subscriber counts then show whether
 * an ended passive skill has let go of everything.
 */
#include "battle/skills/BattlePassiveSkillControl.h"

#include "battle/skills/KillEnemyNumConElement.h"
#include "battle/skills/PassiveTestKit.h"
#include "data/battledata/LevelDataPool.h"
#include "framework/BattleMsg.h"

namespace {
using nlohmann::json;
}  // namespace

// With both lists empty nothing holds a cast back, so the cool-down alone sets the pace: 2 s at
// 0.5 s a frame is four frames, which gives frames 1, 5 and 9.
TEST_F(PassiveTest, WithoutConditionsItCastsAtOnceAndThenEveryCoolDown) {
    SetConditions(json::array());
    auto passive = Start();
    EXPECT_FLOAT_EQ(passive->Cd, 2);
    std::vector<int> castFrames;
    for (int frame = 1; frame <= 9; ++frame) {
        const int before = Casts();
        Frame();
        if (Casts() > before) castFrames.push_back(frame);
    }
    EXPECT_EQ(castFrames, (std::vector<int>{1, 5, 9}));  // 2 s apart at 0.5 s a frame

    Game().GameIsStart = false;
    // Eight frames are 4 s, twice the cool-down, so a cast would fall due in this stretch if the
    // battle were running.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(Casts(), 3) << "nothing casts while the battle is not running";
}

TEST_F(PassiveTest, AllOfTheAndListAndOneOfTheOrListAfterTheCoolDownAndCountsRestartThere) {
    SetSkill(10, true);
    // The first list needs all its conditions, here three kills. The second needs one of its two:
    // the house under half its health, or 60 s of battle.
    SetConditions(json::array({Con("KillEnemyNumConElement", {{"Num", 3}})}),
                  json::array({Con("IfHouseHPLessConElement", {{"isUsePre", true}, {"HPMinPre", 0.5}}),
                               Con("IfBattleStartTimeConElement", {{"Time", 60}})}));
    auto passive = Start();
    ProbeCharacter* enemy = Make(CampTP::Enemy, {5, 0, 0});
    for (int i = 0; i < 2; ++i) Die(enemy, role);
    Frame();
    EXPECT_EQ(Casts(), 0) << "two kills";
    Die(enemy, role);
    Frame();
    EXPECT_EQ(Casts(), 0) << "three kills, but the house is whole and the battle young";
    // 49 of 100 is just under the 0.5 share. The three kills still count from the frames before,
    // so the house was all that was lacking.
    houseSide.Contr->SetHP(49);
    Frame();
    EXPECT_EQ(Casts(), 1);

    // Kills during the cool-down are lost when it runs out.
    for (int i = 0; i < 3; ++i) Die(enemy, role);
    // Twenty frames of 0.5 s make up the full 10 s cool-down. The house is still at 49, so only
    // the restarted kill count keeps the second cast back.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Casts(), 1);
    EXPECT_LE(passive->leftCd, 0);
    for (int i = 0; i < 3; ++i) Die(enemy, role);
    Frame();
    EXPECT_EQ(Casts(), 2) << "counted after the cool-down's end";

    // The time condition alone serves as the OR once the house is whole again.
    houseSide.Contr->SetHP(100);
    // These kills fall within the cool-down begun by the second cast, so they are dropped when it
    // runs out and cannot cause a cast at 60 s.
    for (int i = 0; i < 3; ++i) Die(enemy, role);
    while (engine::Time::time() < 60) Frame();
    // Read after the wait, so that the check below measures just the cast brought by the last
    // three kills.
    const int before = Casts();
    for (int i = 0; i < 3; ++i) Die(enemy, role);
    Frame();
    EXPECT_EQ(Casts(), before + 1);
}

TEST_F(PassiveTest, EachCastRaisesItsEventAndFliesTheOneLabelAndItsEndRaisesTheRemoval) {
    SetSkill(5, false);
    SetConditions(json::array());
    auto passive = Start();
    Frame();
    ASSERT_EQ(Casts(), 1);
    const Raised* cast = Last(CharacterEventTP::PassiveSkill);
    ASSERT_EQ(cast->args.size(), 1u);
    // The event carries an `engine::Ref`, not a raw pointer. The pointer form of `any_cast` gives
    // null on another type, so a mismatch fails the assertion instead of throwing.
    const auto* castRef = std::any_cast<engine::Ref<BattleSkillControl>>(&cast->args[0]);
    ASSERT_NE(castRef, nullptr);
    EXPECT_EQ(castRef->get()->SkillConfigID, SkillId);

    ASSERT_NE(passive->exComFlyPassive, nullptr);
    ExComFlyPassive* label = passive->exComFlyPassive.get();
    EXPECT_EQ(label->text_Name->text(), "烈焰被动");
    EXPECT_EQ(label->recTrans->parent(), hud);
    EXPECT_EQ(label->recTrans->position(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(label->playerID, role->ID);
    EXPECT_EQ(ExComFlyPassive::lineNumDic()[role->ID], 1);

    // The cool-down is 5 s, or ten frames, so no second cast can start within these three and blur
    // which cast was removed.
    for (int i = 0; i < 3 && Count(CharacterEventTP::RemoveSkill) == 0; ++i) Frame();
    const Raised* removed = Last(CharacterEventTP::RemoveSkill);
    ASSERT_NE(removed, nullptr) << "the cast ended with its bullet";
    // The removal names the passive skill's id, whereas the cast event above leads to the id of
    // the skill being cast.
    EXPECT_EQ(std::any_cast<int>(removed->args.at(0)), PassiveId);
    EXPECT_TRUE(passive->SkillList.empty());

    for (int i = 0; i < 12 && Casts() < 2; ++i) Frame();
    ASSERT_EQ(Casts(), 2);
    EXPECT_EQ(passive->exComFlyPassive.get(), label) << "made once, flown at every cast";
    EXPECT_EQ(hud->childCount(), 1);
}

TEST_F(PassiveTest, EveryCastRunsACopyOfItsOwnAndNoCopyIsPooledTwice) {
    // The cool-down equals one frame, so three frames leave three casts running side by side.
    SetSkill(0.5f, true);  // casts pile up: every frame one more holds
    SetConditions(json::array());
    auto passive = Start();
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(passive->SkillList.size(), 3u);
    // Four pointers are gathered, the passive skill's own and one for each cast. Sorting puts
    // equal ones next to each other, so `unique` returns the end only if all four differ.
    std::vector<BattleSkillData*> copies{passive->EditorSkillData.get()};
    for (const auto& cast : passive->SkillList) copies.push_back(cast->SkillData.get());
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(std::unique(copies.begin(), copies.end()), copies.end()) << "no two casts share a copy";

    // A cast that ends hands back its own copy; the passive skill keeps its own.
    passive->SkillList.front()->RecoveryDestroy();
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(SkillId), 1u);
    // Takes the one spare out again to see whose it was: had the passive skill's own copy been
    // pooled early, this taker would now share it with a running skill.
    auto taken = SkillManager::Instance().GetBattleSkillData(SkillId, 1, 9);
    EXPECT_NE(taken, passive->EditorSkillData);
    // Handed back so that the final count adds up: this one, the two casts still running and the
    // passive skill's own make 4.
    SkillManager::Instance().RecoveryBattleSkillData(taken);

    passive->RecoveryPassiveSkill();
    // The second call must change nothing; a copy pooled again here would be handed to two users
    // later.
    passive->RecoveryPassiveSkill();
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(SkillId), 4u) << "three casts' copies and its own";
    EXPECT_EQ(LevelDataPool<BattlePassiveConData>::SpareCount(PassiveId), 1u);
    EXPECT_FALSE(Logged("returned twice"));
    EXPECT_TRUE(passive->SkillList.empty());
    EXPECT_EQ(passive->EditorSkillData, nullptr);
}

TEST_F(PassiveTest, EndingUnhooksEveryConditionAndTheCheckAndReinitialisingStartsAgain) {
    // The conditions are picked to listen in different places: the global message manager, the
    // role's own event table and the house's. The checks after the end look at each of them.
    SetConditions(json::array({Con("KillEnemyNumConElement", {{"Num", 1}}), Con("CreateMaxSkillNumConElement"),
                               Con("HouseAttackedNumConElement")}),
                  json::array({Con("IfEnemyCreateMaxSkillConElement"), Con("IfEndCreateEnemyConElement")}));
    auto passive = Start();
    EXPECT_TRUE(MsgManager::Instance().Contains(BattleMsg::CharacterDie));
    EXPECT_EQ(role->UpdateAction.Count(), 1u);
    passive->StartSkill();
    EXPECT_EQ(role->UpdateAction.Count(), 1u) << "never hooked twice";
    passive->StartSkill();
    passive->RecoveryPassiveSkill();

    for (int id : {BattleMsg::CharacterDie, BattleMsg::CreateOtherSkill, BattleMsg::CreateEnemyBicth})
        EXPECT_FALSE(MsgManager::Instance().Contains(id)) << id;
    // The table entries themselves stay after the end; what must fall to zero is their number of
    // subscribers.
    EXPECT_EQ(role->enemyActionEventDic[static_cast<int>(CharacterEventTP::MaxSkill)]->Count(), 0u);
    EXPECT_EQ(houseSide.Contr->enemyActionEventDic[static_cast<int>(CharacterEventTP::Hurted)]->Count(), 0u);
    EXPECT_EQ(role->UpdateAction.Count(), 0u);
    EXPECT_TRUE(passive->ConAndActionList.empty());
    EXPECT_TRUE(passive->isDestroy);

    // The role's next battle reuses the object; initialising a running one ends it first.
    passive->IniteData(role, PassiveId, 1);
    passive->StartSkill();
    EXPECT_EQ(passive->ConAndActionList.size(), 3u);
    // Initialises while still running, without an explicit end. If the old run were not ended
    // first, the list would hold 6 conditions instead of 3.
    passive->IniteData(role, PassiveId, 1);
    passive->StartSkill();
    EXPECT_EQ(passive->ConAndActionList.size(), 3u) << "the first run's conditions ended";
    ProbeCharacter* enemy = Make(CampTP::Enemy, {5, 0, 0});
    // No frame runs between this kill and the reading of `curNum`, so the count is exactly what
    // the listener heard; a second subscription would make it 2.
    Die(enemy, role);
    auto* kills = dynamic_cast<KillEnemyNumConAction*>(passive->ConAndActionList.at(0).get());
    ASSERT_NE(kills, nullptr);
    EXPECT_EQ(kills->curNum, 1) << "listening once";
    passive->RecoveryPassiveSkill();
}

// `isDestroy` is true from construction, so a failed initialisation has to leave it so, and
// `StartSkill` must then hook nothing on the role.
TEST_F(PassiveTest, AMissingRowOrFileLeavesItEndedWithNothingTaken) {
    SetConditions(json::array());
    for (int id : {999, 302}) {  // no row; a row whose condition file (399) is missing
        BattlePassiveSkillControl passive;
        passive.IniteData(role, id, 1);
        passive.StartSkill();
        EXPECT_TRUE(passive.isDestroy) << id;
        EXPECT_EQ(role->UpdateAction.Count(), 0u) << id;
    }
    // Id 999 stops at the missing row. Id 302 has a row, so its skill copy is taken before the
    // missing condition file shows, and that copy makes the single spare.
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(SkillId), 1u) << "the skill copy went straight back";
}
