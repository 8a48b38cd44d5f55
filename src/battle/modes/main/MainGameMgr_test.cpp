/*
 * Drives the main battle's manager through install, start, guides, end, exit and uninstall. The
 * installs go through InstallStage, with probes standing in for the screens, so a test reads back
 * which screens were shown, which messages were heard and in what order. SaveGuides and WishTree
 * decide beforehand whether a guide or the pre-war buff screen comes between the install and the
 * start. Most of what is checked lives in singletons, so tests that install several times
 * uninstall and clear the records between cases.
 */
#include "battle/modes/main/MainGameMgr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/TouchScreenManager.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "battle/skills/BattleSkillManager.h"
#include "config/CommunityBuildConfig.h"
#include "config/GuideConfig.h"
#include "config/StageConfig.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/GuideManager.h"
#include "data/community/CommunityManager.h"
#include "data/community/WishTreeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "framework/CameraController.h"
#include "framework/InputControlManager.h"
#include "platform/SdkStatisticManager.h"

namespace {

class MainGameMgrTest : public MainBattleTestBase {
protected:
    void SetUp() override {
        MainBattleTestBase::SetUp();
        // The first battle's guide, and one battle-start guide (301, starting at 3011).
        GuideConfig::SetString(
            "ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
            "int,int,int,int,int,string list,string,int,int,int,int,float,int\n,,,,,,,,,,,,\n"
            "101001,0,0,0,0,,,101001,0,0,0,0,0\n"
            "301,3,0,0,0,,,3011,0,0,1,0,0\n"
            "3011,0,0,0,0,,,3011,0,0,0,0,0\n");
        // The guide manager is installed after the table is set, so that it works from these rows.
        GuideManager::Instance().Install();
        // The panel is replaced by a recorder: a started guide leaves its id in the list and
        // nothing is shown.
        FuncGuideServices::GuideShowPanel() = [this](int id) { guides.push_back(id); };
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "19000,0,0,,,1,0,,,0\n");
    }
    static void SaveGuides(const std::vector<int>& ids) {
        GuideManager& guide = GuideManager::Instance();
        // The saved ids are emptied first, so a case starts with exactly the guides it names.
        // There may be no local data yet.
        if (guide.LocalData()) guide.LocalData()->SaveTutorialID.clear();
        for (int id : ids) guide.SaveGuide(id);
    }
    /// Built at level 1 in area 1.
    static void WishTree(bool built, bool areaOpen, bool ownsBuffs) {
        CommunityLocalData& community = CommunityManager::Instance().Data();
        // All three conditions are written from scratch on each call, so nothing of the previous
        // case remains.
        community.BuildLevelDic.clear();
        if (built) community.BuildLevelDic[WishTreeManager::ID] = 1;
        // Area 0 is open in both cases. Area 1 is the one the building's row 19000 lies in, so it
        // decides whether the tree can be used.
        community.UnlockArea = areaOpen ? std::vector<int>{0, 1} : std::vector<int>{0};
        WishTreeManager::Instance().Data().PreWarBuffLevelDic.clear();
        if (ownsBuffs) WishTreeManager::Instance().Data().PreWarBuffLevelDic[1] = 2;
    }
    /// Records the fade's shows and finishes each after its time, as the fade would.
    void RecordFades() {
        UIManager::Instance().FadeStartAction = [this](float time, std::function<void()> done) {
            fades.push_back(time);
            // A fade may come without a follow-up, and an empty function must not be scheduled.
            if (done) TimeTools::DelayPlayFunction(time, std::move(done), true);
        };
    }
    std::vector<int> guides;
    std::vector<float> fades;
};

TEST_F(MainGameMgrTest, InstallPlaysTheMusicClosesTheMenusLoadsTheSceneAndInstallsTheSidesBeforeTheStart) {
    InstallScreensWithProbes();
    SaveGuides({1102, 301});
    UIManager::Instance().Show(MainGameMgr::MainMenuBtnsPath);
    UIManager::Instance().Show(OtherScreen);
    // Starts as true so that the check below also fails if the enter callback never runs.
    bool menusOpenAtEnter = true;
    BattleLevelData* entered = nullptr;
    struct AtStart {
        bool house, player, enemy, trapFoundItsRoot, skill, touch;
    } atStart{};
    // The state is copied while StartGame is being delivered. Looking after the install would not
    // show whether the sides were there before the start.
    MsgManager::Instance().Register(BattleMsg::StartGame, MsgManager::MsgDelegate::Make([&](MsgArgs*) {
        atStart = {BattleHouseManager::Instance().CurBattleHouseMgr == &MainBattleHouseMgr::Instance(),
                   BattlePlayerManager::Instance().CurBattlePlayerMgr == &MainBattlePlayerMgr::Instance(),
                   BattleEnemyManager::Instance().CurBattleEnemyMsg == BattleModeSet::Of(BattleTP::MainBattle).enemy,
                   BattleTrapManager::Instance().m_trapRoot.get() != nullptr,
                   BattleSkillManager::Instance().SkillRoot.get() != nullptr,
                   InputControlManager::Instance()->TouchBeganCallback.Count() > 0};
    }));

    // The callback runs during the install and must already find both menus closed.
    auto data = InstallStage(100001, [&](BattleLevelData& d) {
        entered = &d;
        menusOpenAtEnter = Showing(MainGameMgr::MainMenuBtnsPath) || Showing(OtherScreen);
    });

    EXPECT_EQ(entered, data.get());
    EXPECT_FALSE(menusOpenAtEnter);
    engine::AudioSource* music = AudioManager::Instance()->MusicChannel();
    EXPECT_EQ(AudioManager::Instance()->CurrentMusicName, "bg_chapter01");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());

    SGameManager& game = SGameManager::Instance();
    engine::SceneObject* scene = engine::SceneObject::Find("GameMain");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(game.SceneRoot(), scene->transform());
    EXPECT_EQ(game.SceneCanvas(), scene->transform()->Find("@SceneCanvas"));
    EXPECT_EQ(game.ScenePoolParent(), scene->transform()->Find("@ScenePool"));
    EXPECT_NE(game.SceneCamera(), nullptr);
    EXPECT_EQ(game.HurtUIRoot.get(), scene->transform()->Find("@SceneCanvas/Hurt"));
    EXPECT_EQ(game.HUDUIRoot.get(), scene->transform()->Find("@SceneCanvas/HUD"));
    EXPECT_NE(game.HurtUIRoot.get(), nullptr);
    EXPECT_NE(game.HUDUIRoot.get(), nullptr);
    engine::Transform* content = scene->transform()->Find("@Content");
    // Exactly one background hangs under the content node. Its name is compared by prefix: rfind
    // with position 0 can match nowhere but at the start.
    ASSERT_EQ(content->childCount(), 1);
    engine::Transform* bg = content->GetChild(0);
    EXPECT_EQ(bg->gameObject()->name().rfind("Stage1", 0), 0u);
    EXPECT_EQ(bg->localPosition(), engine::Vector3::zero());
    const StageConfig* stage = StageConfig::GetConfigByID(100001);
    ASSERT_TRUE(Mgr().CurStageConfig);
    EXPECT_EQ(Mgr().CurStageConfig->ID, 100001);
    EXPECT_EQ(Mgr().Reward.size(), stage->Reward.size());
    for (const auto& [item, count] : stage->Reward) EXPECT_EQ(Mgr().Reward.at(item), count);

    // These flags come from the StartGame handler above, so they prove the order and not just the
    // final state.
    EXPECT_TRUE(atStart.house && atStart.player && atStart.enemy && atStart.trapFoundItsRoot && atStart.skill &&
                atStart.touch);
    EXPECT_TRUE(Mgr().GameIsStart());
    EXPECT_EQ(Shown(MainGameMgr::SkillBarPath), 1);
    EXPECT_EQ(Shown(MainGameMgr::BattleHudPath), 1);
    EXPECT_EQ(heard, (std::vector<int>{BattleMsg::SceneReadyEnd, BattleMsg::StartGame}));

    // A second install changes nothing.
    int enteredAgain = 0;
    // The second description has its own enter callback and another stage. Neither may take effect
    // while the first battle is installed, so the counter stays 0 and the stage stays 100001.
    auto other = BattleLevelData::CreateMainBattleBattleLevelData(100002, [&](BattleLevelData&) { ++enteredAgain; });
    Mgr().Install(other);
    EXPECT_EQ(enteredAgain, 0);
    EXPECT_EQ(Mgr().battleLevelData, data);
    EXPECT_EQ(Mgr().CurStageConfig->ID, 100001);
}

// The view checks (a kind's first appearance, in-view targets, swipes) find the scene's
// own camera: the field from the house to where enemies come in is in view, the spawn
// areas beyond the right edge are not.
TEST_F(MainGameMgrTest, TheBattleSceneBringsTheCameraItsViewChecksUse) {
    InstallScreensWithProbes();
    SaveGuides({1102, 301});
    InstallStage();
    SGameManager& game = SGameManager::Instance();
    engine::Transform* scene = game.SceneRoot();
    ASSERT_NE(scene, nullptr);
    CameraController* controller = CameraController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->transform(), scene->Find("Node_Camera")) << "the scene's controller, not a made one";
    ASSERT_NE(controller->MainCamera(), nullptr);
    EXPECT_EQ(controller->MainCamera(), game.SceneCamera());
    EXPECT_TRUE(controller->MainCamera()->orthographic());
    struct Case {
        const char* node;
        bool inView;
    };
    // The nodes are looked up by path in the loaded scene, so a renamed or moved node fails here
    // as well. The house and the first bird trap must be in view, the two spawn areas must not.
    for (const Case& c : {Case{"@House/HouseContr", true}, Case{"@House/HpPivot", true},
                          Case{"@Trap/BirdPos/TrapBird0", true}, Case{"@CreateEnemyArea/EnemyArea1", false},
                          Case{"@CreateEnemyArea/EnemyArea3", false}}) {
        engine::Transform* node = scene->Find(c.node);
        ASSERT_NE(node, nullptr) << c.node;
        EXPECT_EQ(game.IsWorldInGameView(node->position()), c.inView) << c.node;
    }
}

TEST_F(MainGameMgrTest, UninstallTearsDownAndTheSceneGoesAtTheNextUnscaledTick) {
    InstallScreensWithProbes();
    SaveGuides({1102, 301});
    InstallStage();
    // The reference turns empty when its object is destroyed, which is how the test notices the
    // scene going. A raw pointer would dangle.
    engine::Ref<engine::Transform> scene = Mgr().SceneRoot;
    ASSERT_TRUE(scene);
    // One buff for the house and one for trap 7, so that the check for empty tables after the
    // uninstall has something to prove.
    Mgr().SendBuff(501, 1, 1, -1);
    Mgr().SendBuff(502, 1, 5, 7);

    SGameManager::Instance().Uninstall();

    EXPECT_FALSE(Mgr().isInite);
    EXPECT_FALSE(Mgr().CurStageConfig);
    EXPECT_EQ(Mgr().battleLevelData, nullptr);
    EXPECT_FALSE(Showing(MainGameMgr::SkillBarPath));
    EXPECT_FALSE(Showing(MainGameMgr::BattleHudPath));
    EXPECT_FALSE(AudioManager::Instance()->MusicChannel()->isPlaying());
    EXPECT_TRUE(Recorded().empty());
    EXPECT_FALSE(BattleSkillManager::Instance().isInite);
    EXPECT_FALSE(InputControlManager::Instance()->TouchBeganCallback.HasSubscribers());
    EXPECT_TRUE(scene) << "the scene stays until the clock's tick";
    engine::Time::SetTimeScale(0);  // a paused game does not hold it back
    // The removal is due on unscaled time, so 0.15 s are enough even with the time scale at 0.
    Play(0.15);
    EXPECT_FALSE(scene);

    // Idle: neither a second teardown nor a quit does anything.
    RecordFades();
    int exits = 0;
    // SGameManager still holds the description after the main manager has dropped its own. A
    // callback set there would reveal an exit that ran although nothing is installed.
    SGameManager::Instance().battleLevelData->onExit = [&](BattleLevelData&) { ++exits; };
    Mgr().Uninstall();
    Mgr().Exit();
    EXPECT_TRUE(fades.empty());
    EXPECT_EQ(exits, 0);
}

TEST_F(MainGameMgrTest, TheStartWaitsForThePreWarBuffScreenOnlyWhenTheWishTreeHasBuffsToOffer) {
    // The tree must be built, its area open and a buff owned. Each of the last three rows takes
    // away one condition, and each alone is enough to skip the screen.
    const struct {
        bool built, areaOpen, ownsBuffs, offered;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    InstallScreensWithProbes();
    SaveGuides({1102, 301});
    const std::vector<int> started{BattleMsg::SceneReadyEnd, BattleMsg::StartGame};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.built << c.areaOpen << c.ownsBuffs);
        WishTree(c.built, c.areaOpen, c.ownsBuffs);
        // Messages and shows pile up over the installs, so both are cleared to count this case
        // alone.
        heard.clear();
        MainBattleScreenProbe::shows.clear();

        InstallStage();

        ASSERT_EQ(Shown(MainGameMgr::WarBuffPath), c.offered ? 1 : 0);
        if (c.offered) {
            // Neither message may go out while the screen is open. The screen's single argument is
            // the function that continues the start, and calling it here plays the part of the
            // player closing the screen.
            EXPECT_TRUE(heard.empty());
            const auto& args = MainBattleScreenProbe::shows[MainGameMgr::WarBuffPath].front();
            ASSERT_EQ(args.size(), 1u);
            // any_cast needs the exact stored type: if the screen were handed anything but a
            // std::function<void()>, this would throw.
            std::any_cast<std::function<void()>>(args[0])();
        }
        EXPECT_EQ(heard, started);
        SGameManager::Instance().Uninstall();
    }
}

TEST_F(MainGameMgrTest, APreWarBuffScreenThatCannotOpenDoesNotHoldTheStartBack) {
    // The listed screen is set up so that it cannot open. The wish tree does offer buffs, so the
    // install tries it, has to go on by itself, and leaves a log line naming the path.
    InstallScreensWithProbes({MainGameMgr::WarBuffPath});
    SaveGuides({1102, 301});
    WishTree(true, true, true);

    InstallStage();

    EXPECT_EQ(heard, (std::vector<int>{BattleMsg::SceneReadyEnd, BattleMsg::StartGame}));
    EXPECT_FALSE(LinesWith(MainGameMgr::WarBuffPath).empty());
}

TEST_F(MainGameMgrTest, TheFirstBattleRunsItsOwnGuideElseTheBattleStartGuidesAreChecked) {
    // With 1102 unsaved the first battle's guide 101001 runs. With 1102 saved but 301 open, the
    // check starts 301 at its first step 3011. With both saved nothing starts.
    const struct {
        std::vector<int> saved;
        std::vector<int> started;
    } cases[] = {
        // All battle-start guides done: a check would end the kept guide chain at once.
        {{301}, {101001}},
        {{1102}, {3011}},
        {{1102, 301}, {}},
    };
    InstallScreensWithProbes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved.size());
        SaveGuides(c.saved);
        // The recorder never finishes a guide, so what the previous case left in the manager is
        // reset by hand.
        GuideManager::Instance().IsInGuide = false;
        GuideManager::Instance().checkGuideEndCallBack = nullptr;
        guides.clear();
        MainBattleScreenProbe::shows.clear();

        InstallStage();

        EXPECT_EQ(guides, c.started);
        const bool firstBattle = c.started == std::vector<int>{101001};
        // The hint screen must not come with the install. It waits for the end of the first
        // battle's guide, which the test brings about by running the kept callback.
        EXPECT_EQ(Shown(MainGameMgr::GuideHitPath), 0);
        if (firstBattle) {
            ASSERT_TRUE(GuideManager::Instance().checkGuideEndCallBack);
            GuideManager::Instance().checkGuideEndCallBack();
            EXPECT_TRUE(Showing(MainGameMgr::GuideHitPath));
        }
        SGameManager::Instance().Uninstall();
        // The uninstall closes the hint as well, so it cannot stay over the next screen.
        EXPECT_FALSE(Showing(MainGameMgr::GuideHitPath));
    }
}

TEST_F(MainGameMgrTest, ExitClearsTheFlagsRunsTheCallbacksInOrderThenTearsDown) {
    InstallScreensWithProbes();
    SaveGuides({1102, 301});
    std::vector<std::string> calls;
    auto data = InstallStage();
    // Exit has to clear the result before this callback and tear down after it. The longer text is
    // recorded only if both hold at that moment.
    data->onExit = [&](BattleLevelData& d) {
        calls.push_back(Mgr().isInite && !d.battleResult ? "exit while installed, lost" : "exit");
    };
    data->onShowExtraUI = [&](BattleLevelData&) { calls.push_back("extra"); };
    // Everything Exit must reset is first set to true, since a flag that was false all along would
    // prove nothing.
    data->battleResult = true;
    Mgr().IsAddComBuff = true;
    Mgr().SetIsSuccess(true);
    // Recording begins after the install, so the list holds the fades of the exit alone.
    RecordFades();
    engine::Image* fade = UIManager::Instance().FadeImage();
    ASSERT_NE(fade, nullptr);
    fade->gameObject()->SetActive(true);

    Mgr().Exit();

    EXPECT_EQ(calls, (std::vector<std::string>{"exit while installed, lost", "extra"}));
    EXPECT_FALSE(Mgr().isInite);
    EXPECT_FALSE(Mgr().IsAddComBuff);
    EXPECT_FALSE(Mgr().GameIsStart());
    EXPECT_FALSE(Mgr().IsSuccess());
    EXPECT_FALSE(data->battleResult);
    EXPECT_EQ(fades, (std::vector<float>{0.4f, 0.4f}));
    // Shown for 0.4 s, then hidden over 0.4 s.
    Play(0.7);
    EXPECT_TRUE(fade->raycastTarget());
    Play(0.2);
    EXPECT_FALSE(fade->raycastTarget());
}

TEST_F(MainGameMgrTest, EndBattleKeepsTheResultAndDropsThePowerUp) {
    InstallScreensWithProbes();
    SaveGuides({1102, 301});
    auto data = InstallStage();
    // Both results run on the same install, because ending a battle does not uninstall it. The
    // flags are raised again each round, and the second round also shows that a defeat overwrites
    // the earlier win.
    for (bool won : {true, false}) {
        Mgr().IsAddComBuff = true;
        Mgr().SetGameIsStart(true);
        Mgr().EndBattle(won);
        EXPECT_FALSE(Mgr().IsAddComBuff);
        EXPECT_FALSE(Mgr().GameIsStart());
        EXPECT_EQ(Mgr().IsSuccess(), won);
        EXPECT_EQ(data->battleResult, won);
    }
}

TEST_F(MainGameMgrTest, TheFirstEntryOfATrackedStageSendsItsAttributionEventOnce) {
    // Stage rows with only their id and chapter.
    std::ifstream file(engine::Application::streamingAssetsPath() + "/csv/StageConfig.csv");
    std::string header, line;
    // The table's first three lines are kept as its header, and the first of them holds the column
    // names. Taking them from the real file keeps the rows below in step with its columns.
    for (int i = 0; i < 3 && std::getline(file, line); ++i) header += line + "\n";
    const std::string firstLine = header.substr(0, header.find('\n'));
    std::vector<std::string> columns;
    // Splits the names at the commas. For "ID,Chapter" the first round takes "ID" and the second
    // starts at 3, finds no comma, takes the rest and stops. The last name is added before the
    // break, so it is not lost.
    for (std::size_t start = 0, comma;; start = comma + 1) {
        comma = firstLine.find(',', start);
        columns.push_back(firstLine.substr(start, comma - start));
        if (comma == std::string::npos) break;
    }
    // Only the id and the chapter are filled in. The other cells stay empty but keep their commas,
    // so each value sits under its column.
    auto row = [&](int id, int chapter) {
        std::string cells;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i) cells += ',';
            if (columns[i] == "ID") cells += std::to_string(id);
            if (columns[i] == "Chapter") cells += std::to_string(chapter);
        }
        return cells + "\n";
    };
    // Stage 100108 is put in chapter 2, so its key becomes Level_2-8.
    StageConfig::SetString(header + row(100002, 1) + row(100005, 1) + row(100108, 2));

    // iOS gets the first token of a stage, and Android as well as Linux the second. An entry
    // already recorded sends nothing, and neither does 100002, which is not tracked.
    const struct {
        engine::Platform platform;
        int stage;
        int recorded;
        std::string key;
        std::vector<std::string> sent;
    } cases[] = {
        {engine::Platform::Android, 100005, 0, "Level_1-5", {"zqa132"}},
        {engine::Platform::IOS, 100005, 0, "Level_1-5", {"zqa131"}},
        {engine::Platform::Android, 100005, 1, "Level_1-5", {}},
        {engine::Platform::Linux, 100108, 0, "Level_2-8", {"zqa134"}},
        {engine::Platform::Android, 100002, 0, "Level_1-2", {}},
    };
    InstallScreensWithProbes();
    SaveGuides({1102, 301});
    std::vector<std::string> sent;
    // An event without the expected tag is kept as "untagged", so it makes the comparison fail
    // instead of slipping through.
    SdkStatisticManager::Instance().DOTEventHandler.Add(
        [&](const std::string& key, const std::string&, const std::string& tag) { sent.push_back(tag == "adjust" ? key : "untagged"); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        engine::Application::SetPlatform(c.platform);
        FuncRecordManager& records = FuncRecordManager::Instance();
        // Three cases share the key Level_1-5. Without the reset, the record of the Android case
        // would silence the iOS one.
        records.ResetFuncNum(c.key);
        if (c.recorded) records.SetFuncNum(c.key, c.recorded);
        sent.clear();

        // The stage's own entry statistics are not attribution events.
        InstallStage(c.stage, [](BattleLevelData&) {});

        EXPECT_EQ(sent, c.sent);
        // A sent event leaves a record of 1. Otherwise the number is the one the case began with,
        // which is 0 for the untracked stage.
        EXPECT_EQ(records.GetFuncNum(c.key), c.sent.empty() ? c.recorded : 1);
        SGameManager::Instance().Uninstall();
    }
}

}  // namespace
