/*
 * Drives the battle manager through whole battles: install, speed changes, character creation,
 * ending and teardown. A test usually calls the fixture's `Install`, acts on `Game()`, and then
 * reads the result from the mode managers, the broadcasts recorded in `heard` and `speeds`, or the
 * engine clock. The managers are singletons shared by the tests, so a battle has to be uninstalled
 * before another can be installed; an install on top of a running battle is ignored. Ending a
 * battle and tearing it down are separate steps: `EndBattle` leaves it installed, `Uninstall`
 * tears it down, and `Exit` does both.
 */
#include "battle/SGameManager.h"

#include <gtest/gtest.h>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/BattleTestBase.h"
#include "battle/widgets/BattleWidgetPool.h"
#include "battle/widgets/ExComBattleTextTip.h"
#include "battle/widgets/ExComHurt.h"
#include "battle/widgets/ExComSceneHP.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceGameMgr.h"
#include "battle/modes/charfrag/CharFragInstanceBattleEnemyMgr.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "battle/modes/debuff/DebuffInstanceGameMgr.h"
#include "battle/skills/BattleSkillManager.h"
#include "battle/modes/main/MainBattleEnemyMgr.h"
#include "battle/modes/ModeSides.h"
#include "battle/modes/main/MainBattleHouseMgr.h"
#include "battle/modes/main/MainBattlePlayerMgr.h"
#include "battle/modes/main/MainGameMgr.h"
#include "battle/modes/preview/SkillPreviewBattleEnemyMgr.h"
#include "battle/modes/preview/SkillPreviewGameMgr.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "framework/CameraController.h"

namespace {

class BattleManagerTest : public BattleTestBase {
protected:
    // Returns the level data so that a test can set its callbacks or read `battleResult` later;
    // the manager holds the same object, not a copy.
    std::shared_ptr<BattleLevelData> Install(BattleTP mode = BattleTP::MainBattle) {
        auto data = BattleLevelData::CreateMainBattleBattleLevelData(100001);
        Game().Install(data, mode);
        return data;
    }
};

// One install must switch four facades together: game, enemy, house and player. Mode 7 has no
// managers of its own in this table and is expected to run on the same four as mode 0.
TEST_F(BattleManagerTest, InstallSelectsTheModeSetAndEveryFacadeFollowsIt) {
    const struct {
        int mode;
        ABGameMgr* game;
        ABBattleEnemyMgr* enemy;
        ABBattleHouseMgr* house;
        ABBattlePlayerMgr* player;
    } cases[] = {
        {0, &MainGameMgr::Instance(), &MainBattleEnemyMgr::Instance(), &MainBattleHouseMgr::Instance(),
         &MainBattlePlayerMgr::Instance()},
        {1, &MinerGameMgr::Instance(), &MinerBattleEnemyMgr::Instance(), &MinerBattleHouseMgr::Instance(),
         &MinerBattlePlayerMgr::Instance()},
        {2, &DebuffInstanceGameMgr::Instance(), &DebuffInstanceBattleEnemyMgr::Instance(),
         &DebuffInstanceBattleHouseMgr::Instance(), &DebuffInstanceBattlePlayerMgr::Instance()},
        {3, &ExpeditionInstanceGameMgr::Instance(), &ExpeditionInstanceBattleEnemyMgr::Instance(),
         &ExpeditionInstanceBattleHouseMgr::Instance(), &ExpeditionInstanceBattlePlayerMgr::Instance()},
        {4, &SkillPreviewGameMgr::Instance(), &SkillPreviewBattleEnemyMgr::Instance(),
         &SkillPreviewBattleHouseMgr::Instance(), &SkillPreviewBattlePlayerMgr::Instance()},
        {5, &CharFragInstanceGameMgr::Instance(), &CharFragInstanceBattleEnemyMgr::Instance(),
         &CharFragInstanceBattleHouseMgr::Instance(), &CharFragInstanceBattlePlayerMgr::Instance()},
        {7, &MainGameMgr::Instance(), &MainBattleEnemyMgr::Instance(), &MainBattleHouseMgr::Instance(),
         &MainBattlePlayerMgr::Instance()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is written as a plain number in the table and cast here, so a failing row shows
        // that number in its trace.
        Install(static_cast<BattleTP>(c.mode));
        // The skill manager may become ready after `Install` has returned, so the flag is waited
        // for before the checks read it.
        WaitForLoads([] { return BattleSkillManager::Instance().isInite; });
        EXPECT_EQ(Game().CurGameMsg, c.game);
        EXPECT_EQ(BattleEnemyManager::Instance().CurBattleEnemyMsg, c.enemy);
        EXPECT_EQ(BattleHouseManager::Instance().CurBattleHouseMgr, c.house);
        EXPECT_EQ(BattlePlayerManager::Instance().CurBattlePlayerMgr, c.player);
        EXPECT_TRUE(BattleSkillManager::Instance().isInite);
        // Without this the next row's install would be ignored and would still find this row's
        // managers.
        Game().Uninstall();
        EXPECT_FALSE(BattleSkillManager::Instance().isInite);
    }
}

// Covers both halves of an install: what it clears and starts the first time, and that a second
// one during the battle changes nothing.
TEST_F(BattleManagerTest, InstallResetsTheResultAndRunsTheModeOnceWhileInstalled) {
    // The first entry becomes the idle speed of the battle, so 1.5 is what all three speed checks
    // below expect.
    CommonData::Instance->GameAddSpeedArr = {1.5f, 2, 3};
    // Leftovers of an earlier battle, a win and a coin bonus of 0.4, are planted here; the install
    // has to clear both.
    Game().IsSuccess = true;
    Game().AddSuccessCoinPre(0.4f);
    // Counts how often a mode runs the level's callback. Both level data objects add to the same
    // counter, so a second entry through either of them would show as 2.
    int entered = 0;
    auto data = BattleLevelData::CreateMainBattleBattleLevelData(100001, [&](BattleLevelData&) { ++entered; });
    Game().Install(data, BattleTP::CharFragInstance);
    WaitForLoads([] { return Game().GameIsStart; });
    EXPECT_TRUE(Game().isInite);
    EXPECT_FALSE(Game().IsSuccess);
    EXPECT_EQ(Game().SuccessCoinPre(), 0);
    EXPECT_EQ(Game().IdleGameTimeScale(), 1.5f);
    EXPECT_EQ(Game().GameTimeScale(), 1.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(Game().GameIsStart) << "the mode starts the fight";
    // The order matters: the speed is set before the scene reports ready, and the fight starts
    // last, so a listener of the start already sees the final speed.
    EXPECT_EQ(heard, (std::vector<int>{BattleMsg::GameDeceleration, BattleMsg::SceneReadyEnd, BattleMsg::StartGame}));

    heard.clear();
    auto other = BattleLevelData::CreateMainBattleBattleLevelData(100002, [&](BattleLevelData&) { ++entered; });
    // This differs from the running battle in both level and mode, so the checks can tell an
    // ignored install from one that took over partly.
    Game().Install(other, BattleTP::MainBattle);
    EXPECT_EQ(Game().battleLevelData, data);
    EXPECT_EQ(Game().CurBattleType, BattleTP::CharFragInstance);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(heard.empty());

    // The list is read during the install, so emptying it has no effect on the running battle; the
    // uninstall is needed for the next install to be accepted.
    CommonData::Instance->GameAddSpeedArr.clear();
    Game().Uninstall();
    Install();
    EXPECT_EQ(Game().IdleGameTimeScale(), 1) << "an empty speed list leaves the battle at normal speed";
}

// `speeds` holds one (old, new) pair per broadcast. Resuming goes back to the idle speed and not
// to the speed that was in force before the pause.
TEST_F(BattleManagerTest, EverySpeedChangeIsBroadcastAndResumingReturnsToTheIdleSpeed) {
    Install();
    using Step = std::function<void()>;
    // The last case shows the difference: from 1 the idle speed goes to 2.5, a skill slows it to
    // 0.3, the pause makes it 0, and resuming gives 2.5, not 0.3. The recorded pairs are (1, 2.5),
    // (2.5, 0.3), (0.3, 0) and (0, 2.5).
    const struct {
        const char* name;
        std::vector<Step> steps;
        float expected;
    } cases[] = {
        {"speed button, pause", {[&] { Game().SetIdleGameTimeScale(2.5f); }, [&] { Game().PuseGame(true); }}, 0},
        {"speed button, pause, resume",
         {[&] { Game().SetIdleGameTimeScale(2.5f); }, [&] { Game().PuseGame(true); }, [&] { Game().PuseGame(false); }},
         2.5f},
        {"skill slow-down, pause, resume",
         {[&] { Game().SetIdleGameTimeScale(2.5f); }, [&] { Game().SetGameTimeScale(0.3f); }, [&] { Game().PuseGame(true); },
          [&] { Game().PuseGame(false); }},
         2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the cases to the same starting speed. The list is cleared afterwards, since this
        // reset is itself broadcast and would upset the count of one per step.
        Game().SetIdleGameTimeScale(1);
        speeds.clear();
        for (const auto& s : c.steps) s();
        EXPECT_EQ(Game().GameTimeScale(), c.expected);
        EXPECT_EQ(engine::Time::timeScale(), c.expected);
        ASSERT_EQ(speeds.size(), c.steps.size()) << "one broadcast per change";
        EXPECT_EQ(speeds.back().second, c.expected);
        // The old value of a broadcast must be the new value of the one before it, so a listener
        // that follows the pairs never misses a change.
        for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_EQ(speeds[i].first, speeds[i - 1].second);
    }
    speeds.clear();
    // The last case left the speed at 2.5, so both calls set the value already in force and are
    // still broadcast.
    Game().SetGameTimeScale(2.5f);
    Game().SetGameTimeScale(2.5f);
    EXPECT_EQ(speeds, (std::vector<std::pair<float, float>>{{2.5f, 2.5f}, {2.5f, 2.5f}})) << "the same value too";

    for (const char* end : {"Uninstall", "Exit"}) {
        SCOPED_TRACE(end);
        Game().SetIdleGameTimeScale(2.5f);
        // Idle and current speed are made different, so the checks below prove that both return to
        // 1 and not just one of them.
        Game().SetGameTimeScale(0.3f);
        speeds.clear();
        end == std::string("Exit") ? Game().Exit() : Game().Uninstall();
        EXPECT_EQ(Game().GameTimeScale(), 1);
        EXPECT_EQ(Game().IdleGameTimeScale(), 1);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        ASSERT_FALSE(speeds.empty());
        // The first broadcast of the teardown goes from the slowed 0.3 straight to 1, without a
        // stop at the idle speed of 2.5. Just the front is compared, so further broadcasts may
        // follow.
        EXPECT_EQ(speeds.front(), (std::pair<float, float>{0.3f, 1}));
        // Gives the second round a battle to end; without one `Exit` would do nothing and `speeds`
        // would stay empty.
        Install();
    }
}

// The life time follows the scaled game clock, so it stands still during a pause and runs faster
// at a higher speed.
TEST_F(BattleManagerTest, LifeTimeCountsGameSecondsFromTheModeStart) {
    bool startedBeforeMode = false;
    int coinAtStart = -1;
    // Registered before the install, because the start is broadcast during it. The handler samples
    // the state a listener sees at that moment: the battle counts as started and the extra coins
    // are already back to 0.
    MsgManager::Instance().Register(BattleMsg::StartGame, MsgManager::MsgDelegate::Make([&](MsgArgs*) {
                                        startedBeforeMode = Game().GameIsStart;
                                        coinAtStart = Game().ExtraCoin();
                                    }));
    // Added before any battle runs, so that the 0 seen at the start proves a reset and not just an
    // untouched counter.
    Game().AddExtraCoin(7);
    Install();
    EXPECT_TRUE(startedBeforeMode);
    EXPECT_EQ(coinAtStart, 0);
    EXPECT_NEAR(Game().LifeTime(), 0, 1e-6);

    // Ten frames of 0.1 seconds at speed 1 add one game second.
    engine::Loop::StepFrames(10, 0.1);
    EXPECT_NEAR(Game().LifeTime(), 1, 1e-3);
    Game().PuseGame(true);
    engine::Loop::StepFrames(10, 0.1);
    EXPECT_NEAR(Game().LifeTime(), 1, 1e-3) << "paused";
    // Setting the idle speed also sets the current one, which lifts the pause. The ten frames then
    // add 10 × 0.1 × 2.5 = 2.5 seconds to the 1 already counted, giving 3.5.
    Game().SetIdleGameTimeScale(2.5f);
    engine::Loop::StepFrames(10, 0.1);
    EXPECT_NEAR(Game().LifeTime(), 3.5, 1e-3);

    // The coins and the 3.5 seconds are both there before the restart, so both zeros below come
    // from it.
    Game().AddExtraCoin(5);
    Game().RestartBattle();
    EXPECT_EQ(Game().ExtraCoin(), 0);
    EXPECT_NEAR(Game().LifeTime(), 0, 1e-6);
}

// A second call runs in full and broadcasts `EndGame` again, so a listener hears the end once per
// call. The result is written both to the manager and to the level data.
TEST_F(BattleManagerTest, EndBattleIsNotGuarded) {
    auto data = Install();
    Game().EndBattle(true);
    Game().EndBattle(true);
    EXPECT_EQ(Heard(BattleMsg::EndGame), 2);
    EXPECT_FALSE(Game().GameIsStart);
    EXPECT_TRUE(Game().IsSuccess);
    EXPECT_TRUE(data->battleResult);
    EXPECT_TRUE(Game().isInite) << "ending is not tearing down";
}

// Pins the order of an exit: speed back to normal, battle ended as lost, waiting characters
// removed, the mode's exit callback, then the extra UI. The widgets are cleared after the exit
// callback has run.
TEST_F(BattleManagerTest, ExitEndsAsLostThenTearsDownInOrder) {
    std::vector<std::string> order;
    // Argument 1 of the message is the new speed. `std::to_string` prints six decimals, hence the
    // text "speed 1.000000" expected below.
    MsgManager::Instance().Register(BattleMsg::GameDeceleration, MsgManager::MsgDelegate::Make([&](MsgArgs* m) {
                                        order.push_back("speed " + std::to_string(m->Get<float>(1)));
                                    }));
    MsgManager::Instance().Register(BattleMsg::EndGame, MsgManager::MsgDelegate::Make([&](MsgArgs*) {
                                        order.push_back(Game().IsSuccess ? "won" : "lost");
                                    }));
    auto data = Install();
    engine::Transform* hurtLayer = engine::SceneObject::Create("Hurt")->transform();
    Game().HurtUIRoot = hurtLayer;
    engine::AssetTestHooks::Add(ExComHurt::AssetsName, engine::Template::FromJson("ExCom_Hurt", R"({"name": "H"})"));
    // Fetching one widget of this kind fills its `curList`, so that the empty list after the exit
    // means something; the same is done for the text tip below.
    ASSERT_NE(ExComHurt::GetExComHurtByPool(nullptr), nullptr);
    engine::AssetTestHooks::Add(ExComBattleTextTip::AssetsName,
                                engine::Template::FromJson("ExCom_BattleTextTip", R"({"name": "T"})"));
    ASSERT_NE(ExComBattleTextTip::GetExComBattleTextTipByPool(), nullptr);
    Game().CreatePool(SoldierPath, 4);
    // A character of the other camp is put on the waiting list, so this one object checks that the
    // teardown clears both `DieNoDestroyActionList` and `OtherCharacterList`.
    CharacterActionControl* dying = Game().CreateSoldier(1001, CampTP::Other, CharacterTP::OtherCall, {}, 1, 10, 1, 1);
    ASSERT_NE(dying, nullptr);
    Game().WaitDestroyCharacterAction(dying);
    // The raw pointer could dangle by the time the callback runs. The `Ref` turns null once the
    // object is gone, so the callback can test it before asking whether it is dead.
    const engine::Ref<CharacterActionControl> dyingRef(dying);
    data->onExit = [&](BattleLevelData& d) {
        // Removal marks the character dead at once while the object itself lives on until a later
        // frame, so a dead character here shows that the removal came first.
        order.push_back(dyingRef && dyingRef->isDead() ? "exit after removal" : "exit before removal");
        EXPECT_FALSE(d.battleResult);
        EXPECT_FALSE(BattleWidgetPool<ExComHurt>::curList.empty()) << "widgets go after the mode";
    };
    data->onShowExtraUI = [&](BattleLevelData&) { order.push_back("extra"); };
    // Drops the speed message the install has just sent, leaving only what the exit adds.
    order.clear();

    Game().Exit();
    EXPECT_EQ(order, (std::vector<std::string>{"speed 1.000000", "lost", "exit after removal", "extra"}));
    EXPECT_FALSE(Game().isInite);
    EXPECT_TRUE(Game().DieNoDestroyActionList.empty());
    EXPECT_TRUE(BattleWidgetPool<ExComHurt>::curList.empty());
    EXPECT_TRUE(BattleWidgetPool<ExComBattleTextTip>::curList.empty());
    EXPECT_TRUE(Game().poolPath.empty());
    EXPECT_TRUE(Game().OtherCharacterList.empty());
    EXPECT_EQ(MainBattleEnemyMgr::Instance().EnemyList.size(), 0u);

    heard.clear();
    order.clear();
    // The first exit left nothing installed, so neither call may broadcast or run a callback
    // again.
    Game().Exit();
    Game().Uninstall();
    EXPECT_TRUE(heard.empty()) << "idle: nothing to end or tear down";
    EXPECT_TRUE(order.empty());
}

// Uses three characters: the first is listed twice, the second once, and the third not at all. The
// teardown has to cope with the list changing under it and with the repeated entry.
TEST_F(BattleManagerTest, TeardownRemovesEachWaitingCharacterOnceOverTheListAsItBegan) {
    Install();
    // `Ref`s are kept so that the end of the test can see the objects disappear, which raw
    // pointers could not show.
    std::vector<engine::Ref<CharacterActionControl>> made;
    for (int i = 0; i < 3; ++i)
        made.emplace_back(Game().CreateSoldier(1001, CampTP::Enemy, CharacterTP::NorEnemy, {}, 1, 10, 1, 1));
    ASSERT_TRUE(made[0] && made[1] && made[2]);
    Game().WaitDestroyCharacterAction(made[0].get());
    Game().WaitDestroyCharacterAction(made[1].get());
    Game().WaitDestroyCharacterAction(made[0].get());  // no duplicate check
    ASSERT_EQ(Game().DieNoDestroyActionList.size(), 3u);
    // The list is first, second, first. Taking off the first character removes its front entry and
    // leaves second, first, so it is still waiting once.
    Game().DestroyEndCharacterAction(made[0].get());
    ASSERT_EQ(Game().DieNoDestroyActionList.size(), 2u) << "only the first entry goes";
    EXPECT_EQ(Game().DieNoDestroyActionList[0].get(), made[1].get());

    // Each removal lists its character and takes it off again while the walk runs; a
    // second removal of the same character would hand a released object to the
    // resource system, which throws.
    EXPECT_NO_THROW(Game().DestroyDieAction());
    EXPECT_TRUE(Game().DieNoDestroyActionList.empty());
    for (int i : {0, 1}) {
        EXPECT_TRUE(made[i]->isDead());
        EXPECT_TRUE(made[i]->isDeadAniEnd);
    }
    EXPECT_FALSE(made[2]->isDead()) << "not waiting, not touched";
    // The removed characters are dead straight after the walk, but their objects are released with
    // the next frame, so one step is needed before the `Ref`s turn null.
    engine::Loop::Step(0.02);
    EXPECT_FALSE(made[0]);
    EXPECT_FALSE(made[1]);
}

// The camp decides which side creates the character, which list it joins and which parent it gets.
// The last four arguments are attack, hit points, level and star, as the checks on `other` read
// them back.
TEST_F(BattleManagerTest, CreateSoldierGoesThroughTheCampsSide) {
    engine::Transform* sceneRoot = engine::SceneObject::Create("GameMain")->transform();
    engine::Transform* enemyRoot = engine::SceneObject::Create("Enemy")->transform();
    Install();
    // The two roots are different objects, so the parent checks can tell an enemy, placed under
    // the enemy root, from an other-camp character, placed under the scene root.
    Game().CurGameMsg->SceneRoot = sceneRoot;
    MainBattleEnemyMgr::Instance().m_EnemyRoot = enemyRoot;

    CharacterActionControl* boss = Game().CreateSoldier(1001, CampTP::Enemy, CharacterTP::Boss, {1, 2, 0}, 30, 500, 2, 3);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CharacterType, CharacterTP::Boss);
    EXPECT_EQ(boss->CampType, CampTP::Enemy);
    EXPECT_EQ(boss->transform()->parent(), enemyRoot);
    EXPECT_EQ(MainBattleEnemyMgr::Instance().EnemyList.size(), 1u);
    EXPECT_EQ(Heard(BattleMsg::EnemyBorn), 1);

    // Asks for a boss on the player's side; that side makes its own kind of character whatever was
    // asked for.
    CharacterActionControl* soldier =
        Game().CreateSoldier(1001, CampTP::Player, CharacterTP::Boss, {}, 30, 500, 2, 3);
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->CharacterType, CharacterTP::PlayerCall) << "the kind is not passed on";
    EXPECT_EQ(soldier->CampType, CampTP::Player);
    EXPECT_EQ(MainBattlePlayerMgr::Instance().PlayerSoldierList.size(), 1u);

    CharacterActionControl* other =
        Game().CreateSoldier(1001, CampTP::Other, CharacterTP::OtherCall, {4, 5, 6}, 30, 500, 2, 3);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->transform()->parent(), sceneRoot);
    EXPECT_EQ(other->transform()->position(), (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(other->transform()->localScale(), engine::Vector3::one());
    // The instance id keeps the names of two characters made from the same row apart.
    EXPECT_EQ(other->gameObject()->name(), "1001_" + std::to_string(other->gameObject()->GetInstanceID()));
    EXPECT_EQ(other->HP(), 500);
    EXPECT_EQ(other->MaxHp(), 500);
    EXPECT_EQ(other->Attack(), 30);
    EXPECT_EQ(other->CriticaHit(), 0);
    EXPECT_EQ(other->CriticaHitProbability(), 0);
    // The speed is checked as a range, since anything from 2 to 3 is accepted; the fixed values
    // around it come from the call or from the soldier's row.
    EXPECT_GE(other->Speed(), 2);
    EXPECT_LE(other->Speed(), 3);
    EXPECT_EQ(other->MoveBackSpeed(), 0.5f) << "from the action row";
    EXPECT_EQ(other->Level(), 2);
    EXPECT_EQ(other->Star(), 3);
    EXPECT_EQ(other->soldierConfig.SoldierLv, 4);
    EXPECT_EQ(other->soldierConfig.Action, 7101);
    EXPECT_EQ(other->soldierConfig.SoldierType, 3);
    ASSERT_EQ(Game().OtherCharacterList.size(), 1u) << "listed once";
    EXPECT_EQ(Game().OtherCharacterList[0].get(), other);

    // Two ways to fail, both answering null: 1002 has no template to build from, while 999 is an
    // unknown id and is also logged.
    EXPECT_EQ(Game().CreateSoldier(1002, CampTP::Other, CharacterTP::OtherCall, {}, 1, 1, 1, 1), nullptr)
        << "missing template";
    EXPECT_EQ(Game().CreateSoldier(999, CampTP::Other, CharacterTP::OtherCall, {}, 1, 1, 1, 1), nullptr);
    EXPECT_TRUE(Logged("不存在ID:999"));

    // Ending the battle leaves it installed but no longer running, which is enough to refuse new
    // characters for all three camps. The character made earlier stays listed, so the count is
    // still 1.
    Game().EndBattle(true);
    for (CampTP camp : {CampTP::Enemy, CampTP::Player, CampTP::Other})
        EXPECT_EQ(Game().CreateSoldier(1001, camp, CharacterTP::NorEnemy, {}, 1, 1, 1, 1), nullptr) << "not running";
    EXPECT_EQ(Game().OtherCharacterList.size(), 1u);
}

// Tries three ways out of the list: recovered after death, object destroyed from outside, and
// moved to another camp. The fourth character stays, to show that the right entries went.
TEST_F(BattleManagerTest, OtherCampCharactersLeaveTheListWhenTheyDieOrGo) {
    Install();
    auto other = [&] { return Game().CreateSoldier(1001, CampTP::Other, CharacterTP::OtherCall, {}, 1, 10, 1, 1); };
    CharacterActionControl* dies = other();
    CharacterActionControl* destroyed = other();
    CharacterActionControl* changes = other();
    CharacterActionControl* stays = other();
    ASSERT_EQ(Game().OtherCharacterList.size(), 4u);

    dies->RecoveryDestroy();
    engine::Destroy(destroyed->gameObject());
    // `Destroy` takes effect with the frame, so the step must come before the list is counted. The
    // camp change after it needs no step of its own.
    engine::Loop::Step(0.02);
    changes->ChangeCamp(CampTP::Enemy);
    ASSERT_EQ(Game().OtherCharacterList.size(), 1u);
    EXPECT_EQ(Game().OtherCharacterList[0].get(), stays);
    // The character that changed camp is now listed on the enemy side instead of being dropped.
    EXPECT_EQ(MainBattleEnemyMgr::Instance().EnemyList.size(), 1u);

    Game().Uninstall();
    EXPECT_TRUE(Game().OtherCharacterList.empty()) << "teardown empties it";
}

// A point far off to the left or below still counts as in view; just x and y above the limits put
// it outside.
TEST_F(BattleManagerTest, OnlyTheRightAndTopEdgesBoundTheGameView) {
    engine::Camera* cam = MakeBattleCamera();
    // An orthographic size of 5 is half the view's height, so the top edge lies at y = 5. The
    // right edge is at 5 as well: 5 is inside, the edge included, and 5.01 is outside.
    cam->SetOrthographicSize(5);
    const struct {
        engine::Vector3 pos;
        bool inView;
    } cases[] = {
        {{0, 0, 0}, true},     {{-1000, 0, 0}, true}, {{0, -1000, 0}, true}, {{5, 5, 0}, true},
        {{5.01f, 0, 0}, false}, {{0, 5.01f, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Game().IsWorldInGameView(c.pos), c.inView) << c.pos.x << "," << c.pos.y;
    // Destroyed at once and not at the end of the frame, so the next call already finds no camera
    // and answers false.
    engine::DestroyNow(cam->gameObject());
    EXPECT_FALSE(Game().IsWorldInGameView({0, 0, 0})) << "no camera";
}

// A path is pooled once per battle, and the uninstall both removes the pool and forgets the path,
// so that the next battle can pool it again.
TEST_F(BattleManagerTest, ABattleMakesOnePoolPerPathAndGivesThemBack) {
    // The pointer leads into the pool's own list of pages, which changes as pools come and go, so
    // the page is looked up afresh for each check and not kept.
    auto page = [](const std::string& tag) -> const engine::PoolPage* {
        for (const auto& p : SpawnManager::Instance().Pool()->pages)
            if (p.tag == tag) return &p;
        return nullptr;
    };
    Install();
    Game().CreatePool(SoldierPath, 6);
    // The path is already pooled, so this call is ignored: the limit stays at 6 from the first
    // call and does not become 9.
    Game().CreatePool(SoldierPath, 9);
    ASSERT_NE(page(SoldierPath), nullptr);
    ASSERT_EQ(page(SoldierPath)->pools.size(), 1u);
    EXPECT_EQ(page(SoldierPath)->pools[0]->preloadAmount, 2);
    EXPECT_EQ(page(SoldierPath)->pools[0]->limitAmount, 6);
    EXPECT_EQ(Game().poolPath, (std::vector<std::string>{SoldierPath}));

    // A path that could not be loaded is not remembered in `poolPath`, so the teardown has no pool
    // to give back for it.
    Game().CreatePool("Battle/Missing", 3);
    EXPECT_EQ(Game().poolPath.size(), 1u) << "a missing template makes no pool";
    EXPECT_TRUE(Logged("Battle/Missing"));

    Game().Uninstall();
    EXPECT_EQ(page(SoldierPath), nullptr);
    EXPECT_TRUE(Game().poolPath.empty());
    Install();
    Game().CreatePool(SoldierPath, 6);
    EXPECT_NE(page(SoldierPath), nullptr) << "the next battle pools the path again";
}

}  // namespace
