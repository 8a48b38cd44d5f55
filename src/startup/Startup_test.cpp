/*
 * Drives the startup sequence on sample data and checks it through logs, statistics events,
 * visible screens and saved records. StartupTest cases either call Launch, which runs the loading
 * to its end, or build the first scene and step one frame to examine a prompt while loading is
 * under way. The restart cases stay in one process, so singletons and static values carry over and
 * RestartGame has to bring the timeline back to 0. Saves and screen changes need frames to take
 * effect, hence the Loop steps between an action and its check. TablesToScriptTest skips the scene
 * and feeds a tiny packaged folder to the table loader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <variant>

#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillManager.h"
#include "data/CSVConfigData.h"
#include "data/roles/CharacterManager.h"
#include "data/account/GuideManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/LocalDataManager.h"
#include "data/persistence/RecordWriter.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "data/tasks/TaskDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "engine/platform/ThreadPool.h"
#include "engine/platform/WebRequest.h"
#include "engine/platform/File.h"
#include "engine/platform/JavaBridge.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/InternalEvent.h"
#include "framework/MsgManager.h"
#include "framework/Options.h"
#include "framework/TimeTools.h"
#include "platform/sdkstub/ZarnetSdkStandIn.h"
#include "resources/script/InterpreterScriptCall.h"
#include "resources/script/ScriptTestSupport.h"
#include "startup/BootPrompt.h"
#include "startup/FrameworkController.h"
#include "startup/LoadingStart.h"
#include "startup/UIAgeTips.h"
#include "startup/UILoading.h"
#include "startup/UINetworkHit.h"
#include "startup/StartupTestKit.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

namespace {

using startup_test::StartupTest;

// The last argument of AddTask decides whether a reserved position may be filled: position 3 is
// refused with false and accepted with true.
TEST_F(StartupTest, TimelineReservesFrameworkPositionsAndTakesTasksOnce) {
    LoadingTaskModel& model = LoadingTaskModel::Instance();
    auto task = [] () -> engine::Routine { co_return; };
    EXPECT_FALSE(model.AddTask(3, task, false));
    EXPECT_TRUE(Logged("进度位置 3 已有处理函数或为框架预留！ 建议更换其它时间点处理！ "));
    EXPECT_TRUE(model.AddTask(50, task, false));
    EXPECT_FALSE(model.AddTask(50, task, false));
    // Taking a task removes it, so the second call for 50 finds nothing. Asking for the empty 60
    // also uses that position up, which means a task has to be added before its position is first
    // asked for.
    EXPECT_TRUE(model.TryGetTask(50));
    EXPECT_FALSE(model.TryGetTask(50));
    EXPECT_FALSE(model.TryGetTask(60));
    EXPECT_FALSE(model.AddTask(60, task, false)) << "a probed position stays taken";
    EXPECT_TRUE(model.AddTask(3, task, true));
}

TEST_F(StartupTest, FirstLaunchRunsTheWholeTimelineAndOpensTheTutorial) {
    bool started = false;
    // Registered before Launch because the message goes out during the loading. The flag turns
    // true only when the handler gets a null argument pointer.
    MsgManager::Instance().Register(InternalEvent::START_UP, MsgManager::MsgDelegate::Make([&](MsgArgs* args) { started = args == nullptr; }));
    Launch();
    // Ids and descriptions are compared exactly as sent, including the percent sign that stands
    // before the number in some entries and after it in others.
    const char* milestones[][2] = {{"1", "loading %2"},  {"2", "loading 5%"},  {"3", "loading %10"},
                                   {"4", "loading 89%"}, {"5", "loading 99%"}, {"6", "loading 100%"}};
    const std::vector<std::string> dots = Dots();
    std::vector<std::string> inits;
    for (const auto& d : dots)
        if (d.rfind("init ", 0) == 0) inits.push_back(d);
    // An assert, not an expect: the loop below indexes six entries and would run past the end of a
    // shorter list.
    ASSERT_EQ(inits.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The closing quote belongs to the searched text, so id 1 cannot match an id such as 10.
        EXPECT_NE(inits[i].find(std::string("\"init_id\":\"") + milestones[i][0] + "\""), std::string::npos);
        EXPECT_NE(inits[i].find(std::string("\"desc\":\"") + milestones[i][1] + "\""), std::string::npos);
    }
    EXPECT_TRUE(started);
    EXPECT_NE(std::find(dots.begin(), dots.end(), "app_loading_show {}"), dots.end());
    EXPECT_EQ(dots.back(), "app_home_show {}");
    EXPECT_TRUE(Logged("StartUp->End"));
    EXPECT_EQ(LinesWith("LoadingEnd").size(), 1u);
    EXPECT_TRUE(Showing("Prefabs/UI/Tutorial/Canvas_TutorialOpen"));
    EXPECT_TRUE(GuideManager::Instance().IsSaveGuide(999));
    // The bar moves by 4 up to each cap: 2, then 5, then 9 and 10. Where it meets the later
    // caps depends on how fast the reads behind them finish.
    for (const char* step : {"MovePro-2", "MovePro-5", "MovePro-9", "MovePro-10", "MovePro-100"})
        EXPECT_TRUE(Logged(step)) << step;
    // Closing the loading screen only deactivates its root, so the object is still there to be
    // asked.
    EXPECT_FALSE(UILoading::Instance().root->IsActiveSelf());
}

TEST_F(StartupTest, FirstLaunchSetsUpTheTasksAndAchievementsOfTheSampleTables) {
    Launch();
    // LocalData hands out a pointer, so it is asserted before use. The counts below follow from
    // the sample tables and change with them.
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->BonusTaskDic.size(), 7u);
    EXPECT_EQ(tasks->TaskProDic.size(), 4u);
    const AchievementLocalData* achievements = AchievementManager::Instance().LocalData();
    ASSERT_NE(achievements, nullptr);
    EXPECT_TRUE(achievements->unlocked);
    EXPECT_EQ(achievements->AchievementList.size(), 4u);
    EXPECT_TRUE(TaskByPoolManager::Instance().LocalData()->taskByPoolRecords.empty());
}

TEST_F(StartupTest, LaterLaunchesStartTheFirstBattleThenTheMenu) {
    Launch();
    engine::Loop::Step(1.0 / 30);  // the save pass writes the recorded step
    // Second launch in the same process: the restart runs the timeline again.
    FrameworkController::Instance().RestartGame();
    // LoadingEnds returns true at once while IsLoadingEnd is set, so this wait relies on
    // RestartGame having cleared the flag.
    ASSERT_TRUE(LoadingEnds());
    ASSERT_TRUE(SGameManager::Instance().isInite);
    EXPECT_EQ(SGameManager::Instance().battleLevelData->levelId, 100001);
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::MainBattle);
    EXPECT_TRUE(BattleSkillManager::Instance().isInite);
    EXPECT_TRUE(BattleElementRegistry::IsRegisted("DelayTimeDestroyElemet")) << "the sample skills' element";
    // The tutorial ended but the game left before the victory booked the stage: nothing
    // could be started from the menu, so the battle comes again.
    GuideManager::Instance().SaveGuide(1102);
    // This frame lets the guide step be saved before the restart reads the records again.
    engine::Loop::Step(1.0 / 30);
    FrameworkController::Instance().RestartGame();
    ASSERT_TRUE(LoadingEnds());
    ASSERT_TRUE(SGameManager::Instance().isInite);
    EXPECT_EQ(SGameManager::Instance().battleLevelData->levelId, 100001);
    EXPECT_FALSE(Showing("Prefabs/UI/Common/Canvas_MainMenuBtns"));
    // Finishing the stage is the one thing changed since the previous restart, and it turns the
    // outcome from the battle to the menu.
    MainLevelManager::Instance().FinishLevel(100001);
    engine::Loop::Step(1.0 / 30);
    FrameworkController::Instance().RestartGame();
    ASSERT_TRUE(LoadingEnds());
    EXPECT_TRUE(Showing("Prefabs/UI/Common/Canvas_MainMenuBtns"));
    EXPECT_TRUE(Showing("Prefabs/UI/MainMenu/Canvas_MainMenu")) << "the bar shows on the home page";
    // Each tab as a screen asks for it (the recruit one as the role shortfall pop-up does).
    const std::pair<int, const char*> tabs[] = {{4, "Prefabs/UI/RecruitNew/Canvas_RecruitChoukaNew"},
                                                {2, "Prefabs/UI/MainBattle/Canvas_LevelChild"},
                                                {3, "Prefabs/UI/Role/Canvas_HouseRoleArray"},
                                                {1, "Prefabs/UI/House/Canvas_HoseLevelup"},
                                                {5, "Prefabs/UI/MainMenu/Canvas_MainMenu"}};
    // Tab 5 is the home page that is already open after loading, so it comes last; that way its
    // message has a page to switch back from. The tab bar has to stay visible through each change.
    for (const auto& [tab, screen] : tabs) {
        MsgArgs switchTo(MsgArgs::Array{tab});
        MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &switchTo);
        engine::Loop::Step(1.0 / 30);
        EXPECT_TRUE(Showing(screen)) << tab;
        EXPECT_TRUE(Showing("Prefabs/UI/Common/Canvas_MainMenuBtns")) << tab;
    }
}

TEST_F(StartupTest, RestartDropsEveryHandlerOfBefore) {
    Launch();
    int bus = 0, frame = 0, delayed = 0;
    // One handler on each of three routes: the message bus, the frame event and a delayed call. A
    // restart has to clear them all, or old code would run on the new game's state.
    MsgManager::Instance().Register(7001, MsgManager::MsgDelegate::Make([&](MsgArgs*) { ++bus; }));
    GameDriver::Instance()->UpdateEventHandler.Add([&] { ++frame; });
    TimeTools::DelayPlayFunction(1.0f, [&] { ++delayed; });
    FrameworkController::Instance().RestartGame();
    EXPECT_LE(FrameworkController::Instance().LoadingPro, 2) << "the bar starts from 0 again";
    ASSERT_TRUE(LoadingEnds());
    MsgManager::Instance().Broadcast(7001);
    // 40 frames of 1/30 s make about 1.33 s, longer than the 1 s delay, so a delayed call that
    // survived the restart would have fired by now.
    engine::Loop::StepFrames(40, 1.0 / 30);
    EXPECT_EQ(bus, 0);
    EXPECT_EQ(frame, 0);
    EXPECT_EQ(delayed, 0);
    // Six init events from the launch and six from the restart.
    EXPECT_EQ(InitDots(), 12u) << "the timeline ran again from 0";
}

// A new device whose first cloud read failed plays on fresh records; when a retry brings
// the player's save after loading, the game must run on that save, not on records it
// has freed.
TEST_F(StartupTest, ACloudSaveArrivingAfterLoadingRestartsTheGameOnIt) {
    Launch();
    CharacterManager& roles = CharacterManager::Instance();
    // A new account owns the sample's three starting roles (1001 to 1003) from the start.
    for (int id : {1004, 1005}) roles.UnlockRole(id, false);
    // These frames give the two unlocked roles time to reach the cloud save, which the rest of the
    // test depends on.
    engine::Loop::StepFrames(5, 1.0 / 30);
    const std::string user = sdk->State().userServerId;
    ASSERT_TRUE(sdk->State().cloudSaves.contains(user));

    RecordWriter::WaitIdle();  // a save still writing would race the removal
    // Without its local records the device looks new, so the next start has to ask the cloud.
    std::filesystem::remove_all(engine::Application::persistentDataPath() + "/LocalData");
    sdkstub::ZarnetSdkStandIn::Reply refuse;
    refuse.kind = sdkstub::ZarnetSdkStandIn::ReplyKind::Fail;
    // The scripted reply makes the cloud read fail, so the loading finishes on fresh records.
    sdk->Script("getCloudSave", refuse);
    FrameworkController::Instance().RestartGame();
    ASSERT_TRUE(LoadingEnds());
    EXPECT_TRUE(Logged("GetCloudSave Result : False"));
    EXPECT_FALSE(roles.IsUnlockRole(1004));
    roles.UnlockRole(1006, false);  // a role of the fresh records, read through the list
    // Three starting roles plus 1006. Roles 1004 and 1005 exist only in the cloud save at this
    // point.
    ASSERT_EQ(roles.GetRoleInfoList().size(), 4u);

    sdk->ClearScripts();
    // Moves the game clock just past the retry interval, so the next fetch is due without waiting
    // for it in real time.
    TimeTools::SetDateTimeStart(TimeTools::GetTimeStamp() + LocalAndCloudMgr::FetchRetryCD + 1);
    // The test does not call RestartGame here. IsLoadingEnd going back to false is the sign that
    // the game restarted by itself when the save arrived.
    ASSERT_TRUE(engine::Loop::RunUntil([] { return !FrameworkController::Instance().IsLoadingEnd; }, 10));
    ASSERT_TRUE(LoadingEnds());
    EXPECT_TRUE(Logged("the cloud save came after the records loaded"));
    std::vector<int> owned;
    for (const RoleInfo* info : roles.GetRoleInfoList()) owned.push_back(info->roleId);
    std::sort(owned.begin(), owned.end());
    // The cloud save replaces the fresh records and is not merged with them: 1004 and 1005 are
    // back and 1006 is gone.
    EXPECT_EQ(owned, (std::vector<int>{1001, 1002, 1003, 1004, 1005}));
    // Compares addresses, not contents: the role returned must be the very object in the current
    // records, not one left from the records that were replaced.
    for (int id : {1004, 1005}) EXPECT_EQ(roles.GetRoleInfo(id), &roles.Data().RoleInfoDic.at(id));

    // The taken save is this device's now: the next start reads it from the files.
    engine::Loop::StepFrames(3, 1.0 / 30);
    FrameworkController::Instance().RestartGame();
    ASSERT_TRUE(LoadingEnds());
    EXPECT_TRUE(roles.IsUnlockRole(1005));
    // The count is still one, so this start did not take the cloud save a second time.
    EXPECT_EQ(LinesWith("the cloud save came after the records loaded").size(), 1u);
}

TEST_F(StartupTest, AgeNoticeHoldsTheLoadingUntilClosed) {
    Options::Instance().LogLevel = 1;
    LoadingStart::BuildFirstScene();
    engine::Loop::Step(1.0 / 30);
    UIAgeTips& age = UIAgeTips::Instance();
    age.Show();
    age.Show();  // already shown: no second level
    // PauseLoad(false) adds a pause and PauseLoad(true) releases one. The second Show returned
    // early, so the count is 1, not 2.
    EXPECT_EQ(FrameworkController::loadPauseState, 1);
    float held = FrameworkController::Instance().LoadingPro;
    engine::Loop::StepFrames(30, 1.0 / 30);
    EXPECT_FLOAT_EQ(FrameworkController::Instance().LoadingPro, held);
    bool closed = false;
    // Closing directly releases the pause, taking the count from 1 to 0, and runs no handler; only
    // the button does that.
    age.Close();
    // The lambda is wrapped because Show looks for exactly a std::function<void()> in the
    // argument. The count then goes to 1 here, 2 with the extra pause, and back to 1 when the
    // button is pressed.
    age.Show({std::function<void()>([&] { closed = true; })});
    FrameworkController::PauseLoad(false);
    age.button_Return->Press();
    EXPECT_TRUE(closed);
    EXPECT_EQ(FrameworkController::loadPauseState, 1) << "two pauses need two releases";
    FrameworkController::PauseLoad(true);
    // One release more than there were pauses: the count stops at 0 and does not go negative,
    // which would upset later pauses.
    FrameworkController::PauseLoad(true);
    EXPECT_EQ(FrameworkController::loadPauseState, 0);
    EXPECT_TRUE(Logged("loadPauseState:1----"));
    EXPECT_TRUE(LoadingEnds());
}

TEST_F(StartupTest, NetworkPromptAlwaysOffersAWayOut) {
    LoadingStart::BuildFirstScene();
    engine::Loop::Step(1.0 / 30);
    UINetworkHit& hit = UINetworkHit::Instance();
    auto shown = [](const engine::Ref<engine::Button>& b) { return b && b->gameObject()->IsActiveSelf(); };
    struct Case {
        std::vector<UINetworkHit::Pair> pairs;
        bool btn1, btn2, ret;
    };
    int pressed = 0;
    auto count = [&] { ++pressed; };
    // Each pair is a text id and its handler. Id 0 stands for the return button, and the other
    // pairs fill btn1 and then btn2. An empty list still shows btn1, so the player is not left
    // without a button.
    const Case cases[] = {
        {{}, true, false, false},
        {{{0, count}}, false, false, true},
        {{{176, count}, {175, count}}, true, true, false},
        {{{176, count}, {175, count}, {0, count}}, true, true, true},
    };
    for (const Case& c : cases) {
        UINetworkHit::OpenHit(180, c.pairs);
        EXPECT_EQ(hit.text_Content->text(), "网络不见了,请检查网络并重启应用...");
        EXPECT_EQ(shown(hit.btn1), c.btn1);
        EXPECT_EQ(shown(hit.btn2), c.btn2);
        EXPECT_EQ(shown(hit.button_Return), c.ret);
        // Closing between cases gives back the pause of each prompt; the count checked after the
        // loop would otherwise not be 0.
        hit.Close();
    }
    EXPECT_EQ(FrameworkController::loadPauseState, 0);
    pressed = 0;
    UINetworkHit::OpenHit(180, {{176, count}});
    EXPECT_EQ(hit.btn1Text->text(), "重试");
    // The button handler adds 1 and the close handler adds 10, so 11 proves that each ran exactly
    // once.
    hit.callBackOnClose = [&] { pressed += 10; };
    hit.btn1->Press();
    EXPECT_EQ(pressed, 11);
    EXPECT_FALSE(hit.IsShown());
    EXPECT_EQ(FrameworkController::loadPauseState, 0);
    hit.Show();
    // Show clears the close handler, so one set for an earlier prompt cannot run for this one.
    EXPECT_FALSE(hit.callBackOnClose);
    hit.Close();
    EXPECT_EQ(UINetworkHit::netWorkLanguage.at(175), "退出");
    EXPECT_TRUE(UINetworkHit::netWorkLanguage.contains(181));
    EXPECT_TRUE(UINetworkHit::netWorkLanguage.contains(182));
}

// Takes pointers because the routine runs on after the call that starts it; what they point to
// must live until it ends. The mark is set only once the wait has returned.
engine::Routine WaitThenMark(const std::function<bool()>* isDone, const std::function<void()>* retry, bool* finished) {
    co_await FrameworkController::WaitOrPrompt(*isDone, *retry);
    *finished = true;
}

TEST_F(StartupTest, AStalledWaitShowsThePromptAndCanGoOn) {
    Launch();
    // Shortened so that 40 frames, about 1.33 s, exceed it.
    FrameworkController::WaitTimeOutSeconds = 1;
    bool done = false, finished = false;
    int retries = 0;
    std::function<bool()> isDone = [&] { return done; };
    std::function<void()> retry = [&] { ++retries; };
    GameDriver::Instance()->StartRoutine(WaitThenMark(&isDone, &retry, &finished));
    engine::Loop::StepFrames(40, 1.0 / 30);
    UINetworkHit& hit = UINetworkHit::Instance();
    ASSERT_TRUE(hit.IsShown());
    // Retry runs the handler and starts the wait over, so the same 40 frames bring the prompt up
    // again.
    hit.btn1->Press();  // retry
    engine::Loop::Step(1.0 / 30);
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(finished);
    engine::Loop::StepFrames(40, 1.0 / 30);
    ASSERT_TRUE(hit.IsShown());
    // Going on ends the wait although isDone still returns false; done is not set anywhere in this
    // test.
    hit.btn2->Press();  // go on
    engine::Loop::Step(1.0 / 30);
    EXPECT_TRUE(finished);
    // The limit is static and outlives the test, so it is put back for the cases that follow.
    FrameworkController::WaitTimeOutSeconds = 30;
}

TEST_F(StartupTest, ProgressTextShowsWholePercent) {
    LoadingStart::BuildFirstScene();
    engine::Loop::Step(1.0 / 30);
    UILoading::Instance().SetProgress(89);
    EXPECT_EQ(UILoading::Instance()._progressText->text(), "89%");
    EXPECT_FLOAT_EQ(UILoading::Instance()._sliderSlider->fillAmount(), 0.89f);
}

TEST_F(StartupTest, TitlePictureFollowsTheLanguageBeforeAnyLoaderIsInstalled) {
    // Set before the scene is built, because the loading screen picks its title picture once, in
    // its constructor.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    LoadingStart::BuildFirstScene();
    engine::Loop::Step(1.0 / 30);
    auto* title = BootPrompt::ChildComponent<engine::Image>(UILoading::Instance().root.get(), "ImageName");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->sprite(), nullptr);
    EXPECT_EQ(title->sprite()->name(), "OP_Name");
    EXPECT_NE(title->sprite(), SpriteAtlasHelper::Instance().Default.get()) << "not the stand-in for a missing sprite";
}

class TablesToScriptTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::Install();
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
        // The script assembly is the real one; the config list and its single table are written by
        // hand to keep the expected result small.
        Put("ScriptHot/LHotfixProject.dll", *engine::File::ReadAllBytes(HD_SCRIPT_ASSEMBLY));
        Put(CSVConfigData::CONFIG_NAME, "Path,Version,MD5\r\ncsv/DemoConfig.csv,1,abc\r\n");
        // Three heading lines and two data lines, which is where the "rows: 2" expected in the log
        // comes from.
        Put("csv/DemoConfig.csv", "id,name\nint,string\nI,N\n1,a\n2,b\n");
    }
    void Put(const std::string& relative, const std::string& text) { Put(relative, engine::Bytes(text.begin(), text.end())); }
    void Put(const std::string& relative, const engine::Bytes& bytes) {
        const std::string full = tempDir + "/packaged/" + relative;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        engine::File::WriteAllBytes(full, bytes);
    }
    void TearDown() override {
        // The bridge is static, so callbacks left in it would reach the next test's table load.
        CSVConfigData::Bridge() = {};
        EngineTest::TearDown();
    }
    static bool LoadTables() {
        auto tables = LocalDataManager::Instance().Create<CSVConfigData>();
        return script_test::Run(tables->Load());
    }
};

TEST_F(TablesToScriptTest, TheInterpretedEnvironmentGetsEveryTableThenTheEnd) {
    script_test::Config(NuvoFramework::RunEnvironment::Interpreted);
    InterpreterScriptCall call;
    ASSERT_TRUE(script_test::Run(call.Load()));
    // Comes after the script environment is loaded and before the tables are read, since the
    // tables pass through this bridge while they load.
    FrameworkController::HandTablesTo(NuvoFramework::RunEnvironment::Interpreted);
    ASSERT_TRUE(LoadTables());
    EXPECT_TRUE(Logged("Configs.Install DemoConfig rows: 2")) << "the table reached the script registry before its install";
}

TEST_F(TablesToScriptTest, TheCompiledEnvironmentLeavesTheHandOffEmpty) {
    // Fills the bridge first, so the checks show that the compiled choice empties it and does not
    // merely leave it untouched.
    FrameworkController::HandTablesTo(NuvoFramework::RunEnvironment::Interpreted);
    FrameworkController::HandTablesTo(NuvoFramework::RunEnvironment::Compiled);
    EXPECT_FALSE(CSVConfigData::Bridge().CallStatic);
    EXPECT_FALSE(CSVConfigData::Bridge().AllTablesLoaded);
    ASSERT_TRUE(LoadTables());
    EXPECT_TRUE(Logged("CSV配置表读取结束"));
}

}  // namespace
