/*
 * Runs the start-up as two routines that meet at 100 percent: MovePro raises the bar up to a cap,
 * and IStartLoading runs the task due at the bar's present percent. The tasks raise the cap as
 * they get on, so the bar waits for the work and the next task waits for the bar. Both routines
 * finish by calling Close, and the second call opens the first screen. PauseLoad holds both
 * through one static counter, while failures and long waits lead to the network prompt, where the
 * player retries or goes on.
 */
#include "startup/FrameworkController.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/activities/ZarnetActivityManager.h"
#include "engine/anim/TweenManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "screens/community/ExComWoodUpNum.h"
#include "screens/community/SceneCommunityMrg.h"
#include "data/account/AccountManager.h"
#include "data/CSVConfigData.h"
#include "data/DataManager.h"
#include "data/account/GuideManager.h"
#include "data/persistence/LocalAndCloudCryptoDES.h"
#include "data/persistence/LocalAndCloudIOSdk.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/LocalDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GC.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/AudioManager.h"
#include "framework/FirstLoadHelp.h"
#include "framework/Formula.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "platform/StatisticSources.h"
#include "framework/InputControlManager.h"
#include "framework/InternalEvent.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "framework/VibrateManager.h"
#include "platform/AdapterSTZarnet.h"
#include "platform/SDKHelper.h"
#include "platform/ZarnetConfig.h"
#include "data/progression/MainLevelManager.h"
#include "resources/DocumentAccessor.h"
#include "resources/HotFixAB.h"
#include "resources/HotFixOther.h"
#include "resources/RsLoadManager.h"
#include "resources/SpawnManager.h"
#include "resources/script/CompiledScriptCall.h"
#include "resources/script/InterpreterScriptCall.h"
#include "startup/AuthorizedManager.h"
#include "startup/NuvoFrameworkFacade.h"
#include "startup/UILoading.h"
#include "startup/UINetworkHit.h"
#include "ui/widgets/ExComCoinUpNum.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComItemInfo.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

namespace {
constexpr int kFirstStage = 100001;
constexpr int kPromptText = 180, kRetryLabel = 176, kGoOnLabel = 175;

// The loading goes on only while nothing holds it (a notice, the age prompt).
const engine::WaitUntil& LoadResumed() {
    // One shared object is enough for all the waits, since its condition keeps no state and reads
    // the static counter afresh.
    static const engine::WaitUntil resumed{[] { return FrameworkController::loadPauseState < 1; }};
    return resumed;
}
}  // namespace

FrameworkController::FrameworkController() {
    _hotFixFileQueue.push(std::make_shared<HotFixAB>());
    _hotFixFileQueue.push(std::make_shared<HotFixOther>());
    // The hook resets static fields, which do not belong to an instance, so it is added once
    // however often the controller is constructed.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::AddResetHook([] {
            loadPauseState = 0;
            WaitTimeOutSeconds = 30;
        });
    }
}

// Serves both the first start and RestartGame, so it puts the bar, the cap and the close count
// back before starting the routines that read them. loadPauseState is left as it is: a hold taken
// earlier still delays the new loading.
void FrameworkController::Inite() {
    IsLoadingEnd = false;
    LoadingPro = 0;
    AllowMaxPro = 0;
    // One count for each routine that calls Close. After a finished loading the count is 0; left
    // there, the first Close of a restart would make it -1 and end the loading without waiting for
    // the other routine.
    closeEndNum = 2;
    _loadingModel = &LoadingTaskModel::Instance();
    // The statistics send the player's levels only once the loading has closed.
    StatisticSources::Instance().IsLoadingEnd = [] { return FrameworkController::Instance().IsLoadingEnd; };
    StatisticSources::Instance().CurStage = [] { return MainLevelManager::Instance().CurStage(); };
    // The keys follow the caps. The bar starts at 0, the first task lets it rise to 2 and the
    // second to 5, so a task's percent is not reached before the task ahead of it has begun.
    // Changing a key means changing the cap that leads to it.
    _loadingModel->AddTask(0, [this] { return ProjectConfigLoad(); }, true);
    _loadingModel->AddTask(2, [this] { return ModuleInite(); }, true);
    _loadingModel->AddTask(5, [this] { return ModuleLoading(); }, true);
    GameDriver* driver = GameDriver::Instance();
    _routine = driver->StartRoutine(IStartLoading());
    _routine2 = driver->StartRoutine(MovePro());
    if (UILoading::HasInstance()) UILoading::Instance().Show();
}

engine::Routine FrameworkController::IStartLoading() {
    while (LoadingPro < 100) {
        LoadingTaskModel::Task task = _loadingModel->TryGetTask(static_cast<int>(LoadingPro));
        // The task has already been taken when the hold is checked, so a hold delays it without
        // losing it.
        co_await LoadResumed();
        if (task) co_await RunTask(std::move(task));
        else co_await engine::NextFrame{};
    }
    // The loop above stops as soon as the bar is at 100, so a task keyed 100 has to be asked for
    // separately.
    if (LoadingTaskModel::Task last = _loadingModel->TryGetTask(100)) {
        co_await LoadResumed();
        co_await RunTask(std::move(last));
    }
    engine::Console::Log("IStartLoading" + fmt::format("{0}", LoadingPro));
    Close();
}

engine::Routine FrameworkController::RunTask(LoadingTaskModel::Task task) {
    for (;;) {
        // C++ allows no co_await inside a catch block, so the handler just sets this flag and the
        // prompt is awaited after it.
        bool failed = false;
        try {
            co_await task();
        } catch (const std::exception& e) {
            Log::Error(std::string("FrameworkController: a start-up task failed: ") + e.what(), LogColor::red);
            failed = true;
        }
        if (!failed) co_return;
        // A failed task shows the prompt instead of stopping the bar silently.
        auto choice = std::make_shared<int>(0);
        // The buttons share ownership of `choice`, which keeps the number valid for them even if
        // this routine is stopped while the prompt is open. Retry leads to the next round, where
        // task() starts again from its first line; going on returns as if the task had succeeded.
        UINetworkHit::OpenHit(kPromptText, {{kRetryLabel, [choice] { *choice = 1; }},
                                            {kGoOnLabel, [choice] { *choice = 2; }}});
        engine::WaitUntil answered{[choice] { return *choice != 0; }};
        co_await answered;
        if (*choice == 2) co_return;
    }
}

engine::Routine FrameworkController::MovePro() {
    for (;;) {
        if (LoadingPro >= 100) {
            co_await LoadResumed();
            LoadingPro = 100;
            if (UILoading::HasInstance()) UILoading::Instance().SetProgress(100);
            // Lets one frame pass with the bar full before the loading may close.
            co_await engine::NextFrame{};
            engine::Console::Log("MovePro" + fmt::format("{0}", LoadingPro));
            Close();
            co_return;
        }
        if (LoadingPro < AllowMaxPro) {
            co_await LoadResumed();
            // Each pass adds OneSecondsPro and is cut off at the cap. With a step of 4 the bar
            // goes 0, 2 under cap 2, then 5 under cap 5, then 9 and 10 under cap 10, so it stands
            // exactly on 2 and 5, where tasks are keyed.
            LoadingPro = std::min(static_cast<float>(AllowMaxPro), LoadingPro + OneSecondsPro);
            if (UILoading::HasInstance()) UILoading::Instance().SetProgress(LoadingPro);
            Log::Info("MovePro-" + fmt::format("{0}", LoadingPro), LogColor::green);
            co_await engine::WaitRealSeconds{0.0001};
        } else {
            co_await engine::NextFrame{};
        }
    }
}

// MovePro compares the bar with this cap on its next pass. A cap below the bar would stop it where
// it stands, not pull it back.
void FrameworkController::SetCap(int cap, const char* dotId, const char* dotDesc) {
    AllowMaxPro = cap;
    AdapterSTZarnet::Instance().DotInit(dotId, dotDesc);
}

engine::Routine FrameworkController::ProjectConfigLoad() {
    SetCap(2, "1", "loading %2");
    co_await NuvoFramework::FrameworkConfig::Install();
    FirstLoadHelp::Inite();
    co_await ProjectStreamConfig::Install();
}

engine::Routine FrameworkController::ModuleInite() {
    SetCap(5, "2", "loading 5%");
    // Readable here because the task at 0 installs this configuration; the two tasks cannot change
    // places.
    const auto& config = NuvoFramework::FrameworkConfig::Instance();
    engine::Time::SetTargetFrameRate(config.TargetFrameRate);
    engine::Time::SetVSyncCount(config.vSyncCount);
    AuthorizedManager::Instance().Install();
    if (config.scriptEnvironment == NuvoFramework::RunEnvironment::Interpreted)
        sc = std::make_unique<InterpreterScriptCall>();
    else
        sc = std::make_unique<CompiledScriptCall>();
    // Takes the same setting that chose `sc`, so the tables are handed to the environment whose
    // scripts will run.
    HandTablesTo(config.scriptEnvironment);
    co_await sc->Load();
}

void FrameworkController::HandTablesTo(NuvoFramework::RunEnvironment environment) {
    // The interpreted environment builds the tables it reads from their texts; the
    // compiled one has its own.
    if (environment == NuvoFramework::RunEnvironment::Interpreted)
        CSVConfigData::Bridge() = {&InterpreterScriptCall::SingleCSVLoaded, &InterpreterScriptCall::AfterAllCSVLoaded};
    else
        CSVConfigData::Bridge() = {};
}

engine::Routine FrameworkController::WaitOrPrompt(const std::function<bool()>& done) {
    // Static because the other overload keeps a reference to it for the whole wait. Being empty,
    // it makes a retry simply wait once more.
    static const std::function<void()> noRetry;
    co_await WaitOrPrompt(done, noRetry);
}

engine::Routine FrameworkController::WaitOrPrompt(const std::function<bool()>& done,
                                                  const std::function<void()>& retry) {
    while (!done()) {
        // Taken anew in each round, so a retry gets the full time-out again. The unscaled clock
        // keeps counting even when the game's time scale is 0.
        double start = engine::Time::unscaledTimeAsDouble();
        engine::WaitUntil waited{
            [&] { return done() || engine::Time::unscaledTimeAsDouble() - start >= WaitTimeOutSeconds; }};
        co_await waited;
        // The condition may come true in the same check that finds the time used up; the answer
        // then wins and no prompt opens.
        if (done()) break;
        auto choice = std::make_shared<int>(0);
        UINetworkHit::OpenHit(kPromptText, {{kRetryLabel, [choice] { *choice = 1; }},
                                            {kGoOnLabel, [choice] { *choice = 2; }}});
        // The prompt also gives way to a late answer. With a time-out of 30 seconds and an answer
        // after 42, the prompt opens at 30; if nobody has pressed by 42, `choice` is still 0, so
        // the prompt is closed from here and the start-up goes on.
        engine::WaitUntil answered{[&] { return *choice != 0 || done(); }};
        co_await answered;
        if (*choice == 0) {
            UINetworkHit::Instance().Close();
            break;
        }
        if (*choice == 2) {
            Log::Warning("FrameworkController: start-up goes on without the awaited answer", LogColor::yellow);
            break;
        }
        if (retry) retry();
    }
}

engine::Routine FrameworkController::ModuleLoading() {
    SetCap(10, "3", "loading %10");
    // The platform installs alongside the steps below and is awaited just before StartRun. The
    // flag is shared with the callback, so it stays valid even if the callback comes after this
    // routine has ended.
    auto sdkDone = std::make_shared<bool>(false);
    GameDriver* driver = GameDriver::Instance();
    driver->StartRoutine(SDKHelper::Instance().Install([sdkDone] { *sdkDone = true; }));
    co_await HotFixController::Instance().Excecute(_hotFixFileQueue);

    DocumentAccessor::Inite();
    LocalDataManager& localData = LocalDataManager::Instance();
    driver->StartRoutine(localData.Install());
    // The conditions and retries are named locals because WaitOrPrompt holds references to them;
    // they live in this routine's frame until the wait is over.
    std::function<bool()> localDataEnd = [&localData] { return localData.IsInstallEnd; };
    co_await WaitOrPrompt(localDataEnd);

    SetCap(89, "4", "loading 89%");
    if (UILoading::HasInstance()) UILoading::Instance().ShowFeedbackBtn(true);
    AccountManager& account = AccountManager::Instance();
    account.Login();
    std::function<bool()> loggedIn = [&account] { return account.IsLoginSuccess; };
    std::function<void()> login = [&account] { account.Login(); };
    co_await WaitOrPrompt(loggedIn, login);

    if (UILoading::HasInstance()) UILoading::Instance().SetUserId(account.UserServerId);
    if (engine::Application::platform() == engine::Platform::IOS)
        co_await ZarnetConfig::Instance().CheckReviewVersion();

    LocalAndCloudMgr& cloud = LocalAndCloudMgr::Instance();
    // Installed once, outside the retry, which asks for the save again but does not set up the
    // manager a second time.
    cloud.Install(nullptr, std::make_shared<LocalAndCloudIOSdk>(), std::make_shared<LocalAndCloudCryptoDES>());
    cloud.GetCloudSave();
    std::function<bool()> cloudEnd = [&cloud] { return cloud.IsGetCloudSaveEnd(); };
    std::function<void()> fetchCloud = [&cloud] { cloud.GetCloudSave(); };
    co_await WaitOrPrompt(cloudEnd, fetchCloud);

    RsLoadManager& resources = RsLoadManager::Instance();
    DataManager& records = DataManager::Instance();
    // Both load side by side and share one wait. There is no retry action, so choosing retry at
    // the prompt grants more time and restarts neither.
    driver->StartRoutine(resources.Install());
    driver->StartRoutine(records.LoadData());
    std::function<bool()> loaded = [&resources, &records] { return resources.IsInstallEnd && records.IsLoadEnd; };
    co_await WaitOrPrompt(loaded);

    SetCap(99, "5", "loading 99%");
    co_await ZarnetConfig::Instance().GetGlobalConfig();

    NuvoFrameworkFacade::StartUp();
    SendCreateRoleTimeStamp();
    ZarnetActivityManager& activities = ZarnetActivityManager::Instance();
    activities.GetActivity();
    std::function<bool()> activitiesEnd = [&activities] { return activities.IsGetActivityAllEnd(); };
    std::function<void()> askActivities = [&activities] { activities.GetActivity(); };
    co_await WaitOrPrompt(activitiesEnd, askActivities);

    // A player still on the first stage does not wait for the bundles.
    std::function<bool()> bundlesEnd = [&resources] { return resources.IsLoadAllEnd(); };
    // Stage 100001 goes straight on; from 100002 upwards the bundles are awaited.
    if (MainLevelManager::Instance().CurStage() >= kFirstStage + 1) co_await WaitOrPrompt(bundlesEnd);

    sc->PreStartRun();
    std::function<bool()> platformReady = [sdkDone] { return *sdkDone; };
    co_await WaitOrPrompt(platformReady);

    SDKHelper::Instance().Dot(DotID::app_loading_show);
    sc->StartRun();
    engine::GC::Collect();
    // Comes last because 100 is the value that lets both routines leave their loops; set earlier,
    // the bar could be full while steps here were still open.
    SetCap(100, "6", "loading 100%");
}

void FrameworkController::SendCreateRoleTimeStamp() {
    if (engine::Application::platform() != engine::Platform::Android) return;
    AccountLocalData* account = AccountManager::Instance().LocalData();
    if (!account) return;
    // An exception leaving here would reach RunTask and count as a failure of the whole loading
    // task, so a failed call is logged and the start-up goes on.
    try {
        engine::JavaBridge::Call(engine::JavaBridge::CurrentActivity(), "setCreateRoleTimeStamp",
                                 {engine::JavaValue(account->CreateAccountTime)}, engine::JavaResult::Void);
    } catch (const std::exception& e) {
        Log::Warning(std::string("setCreateRoleTimeStamp: ") + e.what(), LogColor::yellow);
    }
}

void FrameworkController::Close() {
    engine::Console::Log(fmt::format("数量：{0}    Close-{1}", closeEndNum, LoadingPro));
    // The first caller takes the count from 2 to 1 and returns; the second takes it to 0 and ends
    // the loading, whichever routine that is.
    if (--closeEndNum > 0) return;
    if (_routine) GameDriver::Instance()->StopRoutine(_routine);
    if (_routine2) GameDriver::Instance()->StopRoutine(_routine2);
    _routine = _routine2 = {};
    // The first screen or battle is asked for before the loading screen closes over it.
    // IsLoadingEnd turns true last, so the statistics still read false while LoadingEnd runs.
    LoadingEnd();
    if (UILoading::HasInstance()) UILoading::Instance().Close();
    IsLoadingEnd = true;
}

void FrameworkController::LoadingEnd() {
    Log::Info("LoadingEnd", LogColor::green);
    MsgManager::Instance().Broadcast(InternalEvent::START_UP);
    SDKHelper::Instance().Dot(DotID::app_home_show);
    GuideManager& guide = GuideManager::Instance();
    // Without 999 the tutorial opens. With 999 alone the first stage is played, and with 999, 1102
    // and the first stage unlocked the menu opens.
    if (guide.IsSaveGuide(999)) {
        // A save that ended the tutorial but not the first stage (the game left before its
        // victory was booked) could start no stage from the menu: it plays that battle again.
        if (guide.IsSaveGuide(1102) && MainLevelManager::Instance().IsLevelUnlocked(kFirstStage)) {
            UIManager::Instance().Show("Prefabs/UI/Common/Canvas_MainMenuBtns");
        } else {
            SGameManager::Instance().Install(BattleLevelData::CreateMainBattleBattleLevelData(kFirstStage),
                                             BattleTP::MainBattle);
        }
    } else {
        UIManager::Instance().Show("Prefabs/UI/Tutorial/Canvas_TutorialOpen");
        // Saved as soon as the tutorial screen has been asked for, not when the tutorial ends, so
        // a player who leaves midway does not get this screen at the next start.
        guide.SaveGuide(999);
    }
}

void FrameworkController::PauseLoad(bool isStart) {
    // Holds add up: two calls with false make 2, and the loading resumes after two with true. The
    // floor of 0 keeps a surplus release from cancelling a later hold.
    loadPauseState = isStart ? std::max(0, loadPauseState - 1) : loadPauseState + 1;
    Log::TraceF("loadPauseState:{0}----", loadPauseState);
}

// Takes down what the start-up tasks and the game built, but not the controller's own state: Inite
// resets the bar, and `sc` stays until ModuleInite replaces it.
void FrameworkController::DeInite() {
    SpriteAtlasHelper::Instance().DoEnd();
    DataManager::Instance().Uninstall();
    SpawnManager::Instance().Uninstall();
    InputControlManager::Instance()->Uninstall();
    UIManager::Instance().Uninstall();
    AudioManager::Instance()->Uninstall();
    VibrateManager::Instance().Uninstall();
    RsLoadManager::Instance().Uninstall();
    LocalAndCloudMgr::Instance().UnInstall();
    LocalDataManager::Instance().Uninstall();
    SDKHelper::Instance().UnInstall();
    GameDriver::Instance()->ClearAll();
    MsgManager::Instance().ClearAll();
    Formula::LanguageChanged().Clear();
    Formula::LanguageChanged().Add([] {});
    if (SceneCommunityMrg::HasInstance()) SceneCommunityMrg::Instance().UnInstall();
    TimeTools::UnInstall();
    engine::TweenManager::KillAll();
    ExComHitMessage::Clear();
    ExComWoodUpNum::Clear();
    ExComCoinUpNum::Clear();
    ExComItemInfo::DestroyItemInfo();
}

// The teardown has to come first, because the tasks that Inite queues install the platform, the
// local data, the cloud save and the resources again.
void FrameworkController::RestartGame() {
    DeInite();
    Instance().Inite();
}

HD_SINGLETON_INSTANTIATE(FrameworkController);
