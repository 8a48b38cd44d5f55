/*
 * Runs whole mining battles through `SGameManager`, with the scene really loading in the
 * background, and checks what the game manager leaves in the side tables, on the characters, on
 * screen and in the messages it sends. The fixture listens to messages and statistics and turns
 * them into short strings that tests compare in order. `Start` installs a run and steps frames
 * until the fight begins; a finished battle then goes through `EndBattle`, `EndShowUI`,
 * `Uninstall` and `SeceneToUI`, in that order. The managers are singletons, so state passes from
 * one battle to the next within a test, and some checks depend on that.
 */
#include "battle/modes/miner/MinerGameMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/SGameManager.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffRootContr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerBattleHouseMgr.h"
#include "battle/modes/miner/MinerBattlePlayerMgr.h"
#include "battle/modes/miner/MinerBattleStarter.h"
#include "config/MinerBuffConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncRecordManager.h"
#include "data/progression/MinerManager.h"
#include "engine/core/SceneObject.h"
#include "platform/SdkStatisticManager.h"
#include "ui/testing/BareTemplates.h"

namespace {

/// A buff container that takes every buff and says who took it.
struct TakingBuffs : BuffRootContr {
    // `log` is held by reference and belongs to the fixture, so entries from several characters
    // end up in one list in the order they were given.
    TakingBuffs(std::string who, std::vector<std::string>& log) : who(std::move(who)), log(log) {}
    // Creates no action; the line it logs is the whole effect. `p1 3200/0/4` reads as character,
    // buff id, level and source id.
    BuffActionContr* AddBuffAction(int aBuffID, int aLevel, engine::Transform*, int aFromID) override {
        log.push_back(fmt::format("{} {}/{}/{}", who, aBuffID, aLevel, aFromID));
        return nullptr;
    }
    std::string who;
    std::vector<std::string>& log;
};

class MinerGameMgrTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        // Probes are registered for the two battle screens so that tests can ask `Showing` about
        // them.
        for (const char* path : {MinerGameMgr::SkillBarPath, MinerGameMgr::BattleHudPath}) AddProbe(path);
        InstallScreensWithProbes();
        // Copies the house table at the moment the message arrives, because looking after the
        // start could not show that the buffs were already there at that point.
        MsgManager::Instance().Register(BattleMsg::SceneReadyEnd, MsgManager::MsgDelegate::Make([this](MsgArgs*) {
                                            atReady = MinerBattleHouseMgr::Instance().HouseBridsBuffDic;
                                        }));
        MsgManager::Instance().Register(BattleMsg::MinerSelectedBuff,
                                        MsgManager::MsgDelegate::Make([this](MsgArgs*) { ++selectedMsgs; }));
        // Keeps four of the message's arguments, enough to recognise the top bar being brought
        // back.
        MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([this](MsgArgs* msg) {
                                            events.push_back(fmt::format("top bar {} {} {} {}", msg->Get<int>(0),
                                                                         msg->Get<int>(2), msg->Get<int>(3),
                                                                         msg->Get<int>(5)));
                                        }));
        // Writes the key followed by each JSON value. `ordered_json` keeps the fields in the order
        // they were sent, so the expected strings also fix that order. An event without JSON gives
        // just `dot` and its key.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& json, const std::string&) {
            std::string line = "dot " + key;
            if (!json.empty())
                for (const auto& v : nlohmann::ordered_json::parse(json)) line += " " + v.dump();
            events.push_back(line);
        });
    }
    static MinerGameMgr& Miner() { return MinerGameMgr::Instance(); }
    /// Frames, with a little real time for the background load, until the fight starts
    /// (at most about a second).
    static void WaitForStart() {
        // The 250 rounds advance the engine clock by up to 5 seconds (250 × 0.02). Running out is
        // not reported here, so a caller that needs the battle must check `GameIsStart` or
        // something that follows from it.
        for (int i = 0; i < 250 && !SGameManager::Instance().GameIsStart; ++i) {
            engine::Loop::Step(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    }
    /// Installs a run of stage 1 and lets its scene load and the fight start.
    std::shared_ptr<BattleLevelData> Start(std::shared_ptr<MinerBattleData> run = nullptr) {
        // The default run has nothing set but its stage: no waves passed and no buffs chosen.
        if (!run) {
            run = std::make_shared<MinerBattleData>();
            run->StageID = 1;
        }
        auto data = BattleLevelData::CreateMinerInstanceBattleLevelData(run);
        SGameManager::Instance().Install(data, BattleTP::Miner);
        WaitForStart();
        // Returned so that tests can set callbacks or seats on the description after the fight has
        // begun.
        return data;
    }
    // Builds a character with just a recording buff container and a role id. It joins no list and
    // no seat; the test must put it in `PlayerList` itself, and set `Star` when position matters.
    PlayerContr* Role(const std::string& who, int roleId) {
        auto* c = engine::SceneObject::Create(who)->AddComponent<PlayerContr>();
        c->buffManager = std::make_shared<TakingBuffs>(who, taken);
        c->role.roleId = roleId;
        return c;
    }

    BuffLevelTable atReady;
    int selectedMsgs = 0;
    std::vector<std::string> taken;
    std::vector<std::string> events;
};

// Covers the two phases of an install, before and after the scene arrives, then a second battle on
// the same manager.
TEST_F(MinerGameMgrTest, TheBattleStartsWhenItsSceneHasLoadedOnACopyOfTheRunWithItsEarlierBuffs) {
    auto run = std::make_shared<MinerBattleData>();
    run->StageID = 1;
    run->CurWave = 2;  // the last of stage 1's three waves: one to fight
    run->HouseHp = 300;
    run->BuffDic = {{5, 3}};  // buff 3007 of the house, chosen three times
    auto data = BattleLevelData::CreateMinerInstanceBattleLevelData(run);
    SGameManager::Instance().Install(data, BattleTP::Miner);
    // Installed but not loaded: no frame has been stepped yet, so neither message may have been
    // sent.
    EXPECT_TRUE(Miner().isInite);
    EXPECT_FALSE(Miner().IsLoadEnd) << "the scene comes on a later frame";
    EXPECT_FALSE(SGameManager::Instance().GameIsStart);
    EXPECT_TRUE(heard.empty());

    WaitForStart();
    // The order matters: the sides must be ready, with the earlier buffs in their tables, before
    // the start is announced.
    EXPECT_EQ(heard, (std::vector<int>{BattleMsg::SceneReadyEnd, BattleMsg::StartGame}));
    EXPECT_TRUE(Miner().IsLoadEnd);
    EXPECT_TRUE(SGameManager::Instance().GameIsStart);
    ASSERT_TRUE(Miner().SceneRoot);
    EXPECT_EQ(Miner().SceneRoot->gameObject()->name(), "GameMain");
    EXPECT_TRUE(Showing(MinerGameMgr::SkillBarPath));
    EXPECT_TRUE(Showing(MinerGameMgr::BattleHudPath));
    EXPECT_EQ(atReady, (BuffLevelTable{{3007, 2}})) << "times - 1, before the sides apply their tables";
    ASSERT_TRUE(Miner().battleData);
    EXPECT_NE(Miner().battleData, run) << "the battle fights on its own copy";
    EXPECT_EQ(Miner().battleData->CurWave, 2);
    EXPECT_EQ(Miner().battleData->HouseHp, 300);
    EXPECT_EQ(Miner().MinerID, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "dot zqa162"), 1);

    // The next battle reuses the copy and keeps nothing of this run.
    const auto copy = Miner().battleData;
    SGameManager::Instance().Uninstall();
    auto next = std::make_shared<MinerBattleData>();
    next->StageID = 2;
    next->BuffDic = {{1, 1}};
    // Cleared so that the count below covers the second install alone.
    events.clear();
    Start(next);
    EXPECT_EQ(Miner().battleData, copy);
    // The first run left buff 5 and wave 2 in the copy. Finding just buff 1 and wave 0 shows that
    // the snapshot is overwritten whole, not merged.
    EXPECT_EQ(Miner().battleData->BuffDic, (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(Miner().battleData->CurWave, 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "dot zqa162"), 0) << "the first join is counted once";
    EXPECT_EQ(FuncRecordManager::Instance().GetFuncNum(MinerGameMgr::FirstJoinKey), 1);
}

// Follows one manager through repeated choices, an empty offer, kinds that can name a single
// target, and a position kind. The steps build on each other's counts, so their order matters.
TEST_F(MinerGameMgrTest, AChoiceRecordsItsTimesAndReplacesTheBuffsEarlierLevelOnEveryTargetOfItsKind) {
    Start();
    events.clear();
    MinerBattlePlayerMgr& players = MinerBattlePlayerMgr::Instance();
    // Replaces whatever the battle seated with two recording characters, so that `taken` shows
    // exactly who was reached.
    players.PlayerList = {Role("p1", 1001), Role("p2", 1002)};
    // Raised by hand, as if an offer were on screen, so that the choice can be seen to lower it.
    MinerBattleEnemyMgr::Instance().IsShowSelectedBuff = true;

    // Buff 1 gives 3008 to every role (kind 3).
    Miner().SelectedBuff(1);
    EXPECT_EQ(Miner().battleData->BuffDic, (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(taken, (std::vector<std::string>{"p1 3008/0/-1", "p2 3008/0/-1"}));
    Miner().SelectedBuff(1);
    EXPECT_EQ(players.PlayerBridsBuffDic, (BuffLevelTable{{3008, 1}}));
    EXPECT_EQ(taken.back(), "p2 3008/1/-1");
    EXPECT_EQ(Miner().battleData->SeletectBuffCount, 2);
    // Between the two events the third value goes from 2 to 3, one above the number of thresholds
    // passed, and the last goes from 1 to 2 with the times this buff was chosen.
    EXPECT_EQ(events, (std::vector<std::string>{"dot MinerSelectedBuffList 1 0 2 1 1",
                                                "dot MinerSelectedBuffList 1 0 3 1 2"}));
    EXPECT_EQ(selectedMsgs, 2);
    EXPECT_FALSE(MinerBattleEnemyMgr::Instance().IsShowSelectedBuff);

    // A choice with nothing offered passes its threshold and gives nothing.
    MinerBattleEnemyMgr::Instance().IsShowSelectedBuff = true;
    events.clear();
    Miner().SelectedNoBuff();
    EXPECT_EQ(Miner().battleData->SeletectBuffCount, 3);
    EXPECT_EQ(Miner().battleData->BuffDic, (std::map<int, int>{{1, 2}}));
    // An empty offer moves the threshold count from 2 to 3 but sends neither a statistic nor the
    // selection message.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(selectedMsgs, 2);
    EXPECT_FALSE(MinerBattleEnemyMgr::Instance().IsShowSelectedBuff);

    // Kinds that name single targets take the buff for all and give it back the same way:
    // nothing lands in a table of the mining buff's id.
    MinerBuffConfig& row = *MinerBuffConfig::GetConfigByID(4);
    BattleTrapManager& traps = BattleTrapManager::Instance();
    for (const int kind : {2, 5}) {
        SCOPED_TRACE(kind);
        row.BuffFrom = kind;
        // Gives each kind its own buff id, 3102 and 3105, so one pass cannot be satisfied by an
        // entry from the other.
        row.BuffID = 3100 + kind;
        Miner().SelectedBuff(4);
        Miner().SelectedBuff(4);
        EXPECT_FALSE(players.PlayerOfIDBridsBuffDic.contains(4));
        EXPECT_FALSE(traps.TrapOfIDBridsBuffDic.contains(4));
        // Reading with `[]` yields 0 for a missing entry, so two choices are made first: the
        // expected level 1 cannot be mistaken for an absent buff.
        const int level = kind == 2 ? players.PlayerBridsBuffDic[row.BuffID] : traps.TrapBridsBuffDic[row.BuffID];
        EXPECT_EQ(level, 1);
        // Forgets the choices so that the next use of buff 4 counts from one again. Otherwise the
        // second kind would reach level 3 instead of 1.
        Miner().battleData->BuffDic.erase(4);
    }

    // Kind 850: the seated roles whose position type is 50, and only those.
    CharacterManager& roles = CharacterManager::Instance();
    for (int id : {1001, 1002}) roles.UnlockRole(id, false);
    // `GetRoleConfig` returns a read-only row, so its id is used to reach the editable one in the
    // config table. The row is looked up at the role's current star, the same one the buff code
    // will ask for.
    const auto placeAt = [&roles](int roleId, int locateTP) {
        const int rowId = roles.GetRoleConfig(roleId, roles.GetStarByRoleID(roleId))->ID;
        (*PlayerCharacterConfig::ConfigDic().TryGet(rowId))->LocateTP = locateTP;
    };
    placeAt(1001, 50);
    placeAt(1002, 1);
    // The position check on a live character uses its own `Star`; it must match the star whose row
    // was just edited.
    players.PlayerList[0]->role.Star = roles.GetStarByRoleID(1001);
    players.PlayerList[1]->role.Star = roles.GetStarByRoleID(1002);
    // The tables are filled from the description's seats and the characters are reached through
    // `PlayerList`, so both roles have to be present in both.
    Miner().battleLevelData->AddRole(0, std::make_shared<RoleInfo>(*roles.GetRoleInfo(1001)));
    Miner().battleLevelData->AddRole(1, std::make_shared<RoleInfo>(*roles.GetRoleInfo(1002)));
    row.BuffFrom = 850;
    row.BuffID = 3200;
    taken.clear();
    Miner().SelectedBuff(4);
    // Level 0 because buff 4's count was erased above, and source 4 because position kinds carry
    // the mining buff's own id instead of -1.
    EXPECT_EQ(taken, (std::vector<std::string>{"p1 3200/0/4"}));
    EXPECT_EQ(players.PlayerOfIDBridsBuffDic[1001], (BuffLevelTable{{3200, 0}}));
    // Checked with `contains`, since `[]` would itself create the table being ruled out.
    EXPECT_FALSE(players.PlayerOfIDBridsBuffDic.contains(1002));
}

// Plays a won and a lost battle through to the removal of the scene, then leaves a third one
// midway.
TEST_F(MinerGameMgrTest, TheResultGoesToItsCallbackAndLeavingReturnsHomeAMomentLater) {
    for (bool success : {true, false}) {
        SCOPED_TRACE(success);
        auto data = Start();
        std::vector<std::string> calls;
        data->onSuccess = [&](BattleLevelData&) { calls.push_back("success"); };
        data->onFail = [&](BattleLevelData&) { calls.push_back("fail"); };
        // The end of the battle and the closing of its screens are separate steps; the test calls
        // the second itself instead of waiting for it.
        SGameManager::Instance().EndBattle(success);
        Miner().EndShowUI();
        EXPECT_EQ(calls, (std::vector<std::string>{success ? "success" : "fail"}));
        EXPECT_FALSE(Showing(MinerGameMgr::SkillBarPath));
        EXPECT_FALSE(Showing(MinerGameMgr::BattleHudPath));
        EXPECT_TRUE(Miner().isInite) << "the result screen tears the battle down";
        SGameManager::Instance().Uninstall();
        EXPECT_TRUE(Miner().SceneRoot) << "the scene waits for the way home";
        Miner().SeceneToUI();
        EXPECT_FALSE(Miner().SceneRoot);
    }

    // This battle is left without `EndBattle`, so `onExit` finds the result still unset and
    // reports it as lost.
    auto data = Start();
    std::vector<std::string> calls;
    data->onExit = [&](BattleLevelData& d) { calls.push_back(d.battleResult ? "exit won" : "exit lost"); };
    data->onShowExtraUI = [&](BattleLevelData&) { calls.push_back("extra"); };
    // A separate reference to the scene turns empty when the scene is destroyed, so the test
    // watches the object itself, not just the manager's field.
    engine::Ref<engine::Transform> scene = Miner().SceneRoot;
    events.clear();
    SGameManager::Instance().Exit();
    EXPECT_EQ(calls, (std::vector<std::string>{"exit lost"}));
    EXPECT_FALSE(Miner().isInite);
    EXPECT_TRUE(scene);
    // 0.1 seconds is short of `ExitDelay` (0.2); the next call brings the total to 0.3, past it.
    Play(0.1);
    EXPECT_TRUE(scene) << "0.2 s on the clock";
    Play(0.2);
    EXPECT_FALSE(scene);
    // `onExit` runs at once, while the extra screen waits for the return home and so comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit lost", "extra"}));
    EXPECT_EQ(events, (std::vector<std::string>{"top bar 4 100 103 106"}));
    EXPECT_TRUE(Showing(MinerGameMgr::HudPath));
    EXPECT_TRUE(Showing(MinerGameMgr::MainMenuBtnsPath));
}

TEST_F(MinerGameMgrTest, TheResultCallbacksSaveTheRunAsFoughtNotAsItStarted) {
    // The callbacks book the drops from the description's snapshot; the battle fought on
    // its own copy, so the copy's waves, experience and choices must reach the snapshot.
    for (bool success : {true, false}) {
        SCOPED_TRACE(success);
        auto run = std::make_shared<MinerBattleData>();
        run->StageID = 1;
        auto data = Start(run);
        // The manager's own copy, changed directly to stand for progress made in the fight. `run`
        // is left alone, so the new values can reach the callback only by being copied over.
        MinerBattleData& fought = *Miner().battleData;
        fought.CurWave = 2;
        fought.CurExp = 30;
        fought.SeletectBuffCount = 1;
        fought.BuffDic = {{3, 1}};
        // Filled by value inside the callback, so it shows what the snapshot held at that moment
        // and not what was written to it later.
        MinerBattleData seen;
        const auto save = [&](BattleLevelData& d) {
            // The pointer form of `any_cast` gives null unless the stored type is exactly this
            // shared pointer. The first star reaches that pointer, the second the run it holds.
            seen = **std::any_cast<std::shared_ptr<MinerBattleData>>(&d.customData);
        };
        // Both callbacks save in the same way, so the checks below hold whichever one the result
        // selects.
        data->onSuccess = save;
        data->onFail = save;
        SGameManager::Instance().EndBattle(success);
        Miner().EndShowUI();
        EXPECT_EQ(seen.StageID, 1);
        EXPECT_EQ(seen.CurWave, 2);
        EXPECT_EQ(seen.CurExp, 30);
        EXPECT_EQ(seen.SeletectBuffCount, 1);
        EXPECT_EQ(seen.BuffDic, (std::map<int, int>{{3, 1}}));
        SGameManager::Instance().Uninstall();
        Miner().SeceneToUI();
    }
}

// Covers the starter's refusals, a run left while its scene is still loading, and the return to
// that same run.
TEST_F(MinerGameMgrTest, TheStarterOpensAFreshRunOrTheSavedOneAndARunLeftBeforeItsSceneStaysUnbuilt) {
    MinerManager& data = MinerManager::Instance();
    EXPECT_FALSE(MinerBattleStarter::ContinueEnterBattle(1)) << "no run open";
    ASSERT_TRUE(MinerBattleStarter::StartEnterBattle(2));
    // The fresh run is stored in `MinerManager`, which is what makes it possible to continue it
    // later.
    EXPECT_EQ(data.Data().minerBattleData.StageID, 2);
    EXPECT_FALSE(MinerBattleStarter::StartEnterBattle(1)) << "one battle at a time";
    SGameManager::Instance().Exit();  // before the scene came
    // The start flag stays down, so this waits its full length and gives the background load time
    // to finish. Checking straight after `Exit` would prove little.
    WaitForStart();
    EXPECT_FALSE(Miner().IsLoadEnd);
    EXPECT_FALSE(SGameManager::Instance().GameIsStart);
    EXPECT_TRUE(heard.empty());

    // Leaving did not close the run, so its wave can be moved on here and stage 2 continued from
    // it.
    data.Data().minerBattleData.CurWave = 7;
    ASSERT_TRUE(MinerBattleStarter::ContinueEnterBattle(2));
    // The starter notes the saved wave as soon as it opens the run, before the scene loads; the
    // battle's own copy is checked once the fight has started.
    EXPECT_EQ(data.preWaveIdx, 7);
    WaitForStart();
    EXPECT_EQ(Miner().battleData->CurWave, 7);
    EXPECT_EQ(Miner().MinerID, 2);
}

}  // namespace
