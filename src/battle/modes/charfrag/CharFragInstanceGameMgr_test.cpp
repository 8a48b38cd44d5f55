/*
 * Checks that a character-fragment battle starts, receives buffs and ends on its own screens and
 * sides without touching the main battle's. The fixture prepares a guide and wish tree buffs and
 * records guide panels and fades, so the empty lists checked later mean that this mode skipped
 * them. Each test installs a level through the battle manager, as a real start does, and then
 * inspects the mode's singletons.
 */
#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"

#include <gtest/gtest.h>

#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/modes/charfrag/CharFragInstanceBattleHouseMgr.h"
#include "battle/modes/charfrag/CharFragInstanceBattlePlayerMgr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "config/BuffObjType.h"
#include "config/CommunityBuildConfig.h"
#include "config/GuideConfig.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideManager.h"
#include "data/community/CommunityManager.h"
#include "data/community/WishTreeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "ui/testing/BareTemplates.h"

namespace {

class CharFragInstanceGameMgrTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        for (const char* path : {CharFragInstanceGameMgr::SkillBarPath, CharFragInstanceGameMgr::BattleHudPath})
            AddProbe(path);
        InstallScreensWithProbes();
        // The main battle would start the first battle's guide and offer the wish tree's buffs.
        GuideConfig::SetString(
            "ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
            "int,int,int,int,int,string list,string,int,int,int,int,float,int\n,,,,,,,,,,,,\n"
            "101001,0,0,0,0,,,101001,0,0,0,0,0\n");
        GuideManager::Instance().Install();
        // Replaces the panel display with a recorder, so a started guide leaves its id in guides.
        FuncGuideServices::GuideShowPanel() = [this](int id) { guides.push_back(id); };
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "19000,0,0,,,1,0,,,0\n");
        CommunityLocalData& community = CommunityManager::Instance().Data();
        // The building level, the unlocked area and a stored buff level together give the wish
        // tree something to offer; without them the check that no choice appears would prove
        // little.
        community.BuildLevelDic[WishTreeManager::ID] = 1;
        community.UnlockArea = {0, 1};
        WishTreeManager::Instance().Data().PreWarBuffLevelDic[1] = 2;
        // Only the length is recorded and the callback is never run, so a step that waited for a
        // fade would not happen and the test would notice.
        UIManager::Instance().FadeStartAction = [this](float time, std::function<void()>) { fades.push_back(time); };
    }
    static CharFragInstanceGameMgr& Mgr() { return CharFragInstanceGameMgr::Instance(); }
    std::shared_ptr<BattleLevelData> InstallLevel(int level = 1) {
        auto data = BattleLevelData::CreateCharFragInstanceBattleLevelData(level, true);
        SGameManager::Instance().Install(data, BattleTP::CharFragInstance);
        return data;
    }
    std::vector<int> guides;
    std::vector<float> fades;
};

TEST_F(CharFragInstanceGameMgrTest, InstallRunsTheFightAtOnceWithItsOwnScreensAndSidesAndNoGuideOrBuffChoice) {
    // Sampled inside the StartGame broadcast, because a check after Install could not tell whether
    // the sides and the HUD were in place when the fight began.
    bool sidesAtStart = false;
    MsgManager::Instance().Register(BattleMsg::StartGame, MsgManager::MsgDelegate::Make([&](MsgArgs*) {
        sidesAtStart = BattleHouseManager::Instance().CurBattleHouseMgr == &CharFragInstanceBattleHouseMgr::Instance() &&
                       BattlePlayerManager::Instance().CurBattlePlayerMgr == &CharFragInstanceBattlePlayerMgr::Instance() &&
                       Showing(CharFragInstanceGameMgr::BattleHudPath);
    }));

    InstallLevel(1);

    // The exact list also rules out a repeated or additional message among those the fixture
    // hears.
    EXPECT_EQ(heard, (std::vector<int>{BattleMsg::SceneReadyEnd, BattleMsg::StartGame}));
    EXPECT_TRUE(sidesAtStart);
    EXPECT_TRUE(Showing(CharFragInstanceGameMgr::SkillBarPath));
    EXPECT_FALSE(Showing(MainGameMgr::SkillBarPath));
    EXPECT_EQ(Shown(MainGameMgr::WarBuffPath), 0);
    EXPECT_TRUE(guides.empty());
    EXPECT_EQ(BattleTrapManager::Instance().m_trapRoot.get(), nullptr) << "this mode runs no trap manager";
    EXPECT_TRUE(fades.empty());
    ASSERT_TRUE(Mgr().CurStageConfig);
    EXPECT_EQ(Mgr().CurStageConfig->ID, 1);
    EXPECT_TRUE(Mgr().IsLoadEnd);
    EXPECT_TRUE(SGameManager::Instance().GameIsStart);
    EXPECT_EQ(AudioManager::Instance()->CurrentMusicName, "bg_chapter01");
}

TEST_F(CharFragInstanceGameMgrTest, PreBattleBuffsGoToThisModesSides) {
    InstallLevel(1);
    Mgr().SendBuff(41, 2, static_cast<int>(BuffObjType::House), -1);
    Mgr().SendBuff(42, 3, static_cast<int>(BuffObjType::AllPlayer), -1);
    // Indexing adds a missing key with value 0, so the non-zero levels tell a stored buff from an
    // absent one. The main battle's tables are asked with contains, which adds nothing.
    EXPECT_EQ(CharFragInstanceBattleHouseMgr::Instance().HouseBridsBuffDic[41], 2);
    EXPECT_EQ(CharFragInstanceBattlePlayerMgr::Instance().PlayerBridsBuffDic[42], 3);
    EXPECT_FALSE(MainBattleHouseMgr::Instance().HouseBridsBuffDic.contains(41));
    EXPECT_FALSE(MainBattlePlayerMgr::Instance().PlayerBridsBuffDic.contains(42));
}

TEST_F(CharFragInstanceGameMgrTest, TrapBuffsAreDroppedSinceThisModePlacesNoTraps) {
    InstallLevel(1);
    // The -1 and the 7 aim at the two different trap tables, so both routes are covered.
    Mgr().SendBuff(43, 1, static_cast<int>(BuffObjType::Trap), -1);
    Mgr().SendBuff(44, 1, static_cast<int>(BuffObjType::Trap), 7);
    const BattleTrapManager& traps = BattleTrapManager::Instance();
    EXPECT_TRUE(traps.TrapBridsBuffDic.empty());
    EXPECT_TRUE(traps.TrapOfIDBridsBuffDic.empty());
}

TEST_F(CharFragInstanceGameMgrTest, ExitAndUninstallShowNoFadeAndTearTheBattleDown) {
    // Both ways out must leave the same idle state; they differ in the callbacks, which only Exit
    // runs.
    for (bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "exit" : "uninstall");
        auto data = InstallLevel(1);
        std::vector<std::string> calls;
        data->onExit = [&](BattleLevelData& d) { calls.push_back(d.battleResult ? "exit won" : "exit lost"); };
        data->onShowExtraUI = [&](BattleLevelData&) { calls.push_back("extra"); };
        // Starting from a won result makes "exit lost" meaningful: Exit has to clear it before
        // onExit reads it.
        data->battleResult = true;
        // Holds a reference taken while the scene exists, since the manager's own may be gone
        // after the teardown; it tests false once the scene is destroyed.
        engine::Ref<engine::Transform> scene = Mgr().SceneRoot;
        ASSERT_TRUE(scene);

        if (quit) Mgr().Exit();
        else SGameManager::Instance().Uninstall();

        EXPECT_EQ(calls, quit ? (std::vector<std::string>{"exit lost", "extra"}) : std::vector<std::string>{});
        EXPECT_TRUE(fades.empty());
        EXPECT_FALSE(Mgr().isInite);
        EXPECT_FALSE(Mgr().CurStageConfig);
        EXPECT_EQ(Mgr().battleLevelData, nullptr);
        EXPECT_FALSE(Showing(CharFragInstanceGameMgr::SkillBarPath));
        EXPECT_FALSE(Showing(CharFragInstanceGameMgr::BattleHudPath));
        EXPECT_FALSE(AudioManager::Instance()->MusicChannel()->isPlaying());
        // The scene is checked only after some time has played, so a destruction that is deferred
        // rather than immediate also passes.
        Play(0.15);
        EXPECT_FALSE(scene);
        if (!quit) {
            Mgr().Exit();  // idle: nothing happens
            EXPECT_TRUE(calls.empty());
        }
        // Leaves the battle manager uninstalled after the Exit pass too, so the next InstallLevel
        // starts from idle, and empties the message log.
        SGameManager::Instance().Uninstall();
        heard.clear();
    }
}

}  // namespace
