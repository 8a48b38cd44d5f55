#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/core/Loop.h"
#include "engine/core/ThreadCheck.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "config/FormulaTables.h"
#include "config/SpawnPoolReflection.h"
#include "engine/assets/AudioClip.h"
#include "activities/ActivitiesManagerSlots.h"
#include "community/CommunityManagerSlots.h"
#include "data/DataManager.h"
#include "data/LocalDataManager.h"
#include "data/PlayerManagerSlots.h"
#include "guide/GuideManagerSlots.h"
#include "offers/OffersManagerSlots.h"
#include "progression/ProgressionManagerSlots.h"
#include "screens/menu/MenuManagerSlots.h"
#include "shop/ShopManagerSlots.h"
#include "engine/platform/ThreadPool.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/CSExtention.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/Formula.h"
#include "framework/InputControlManager.h"
#include "framework/Log.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "platform/ZarnetConfig.h"
#include "platform/sdkstub/ZarnetSdkStandIn.h"
#include "resources/HotFixAB.h"
#include "resources/HotFixController.h"
#include "resources/HotFixOther.h"
#include "framework/VibrateManager.h"
#include "resources/RsLoadManager.h"
#include "resources/SpawnManager.h"
#include "resources/script/CompiledScriptCall.h"
#include "resources/script/InterpreterScriptCall.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/UiComponents.h"

int main(int argc, char** argv) {
    CLI::App cli{"housedefence: the house-defence game on its sample data"};
    int frames = -1;
    double seconds = -1;
    bool fast = false;
    std::string dataDir = "data";
    std::string persistentDir;
    cli.add_option("--frames", frames, "Stop after this many frames");
    cli.add_option("--seconds", seconds, "Stop after this much game time");
    cli.add_flag("--fast", fast, "Run frames as fast as possible instead of in real time");
    cli.add_option("--data", dataDir, "Folder of the packaged game data")->check(CLI::ExistingDirectory);
    cli.add_option("--persistent", persistentDir, "Folder for save files and settings");
    CLI11_PARSE(cli, argc, argv);

    engine::BindMainThread();
    engine::Application::SetStreamingAssetsPath(std::filesystem::absolute(dataDir).string());
    if (!persistentDir.empty()) engine::Application::SetPersistentDataPath(persistentDir);
    std::filesystem::create_directories(engine::Application::persistentDataPath());

    Log::Install();
    // No phone here: the maker's SDK is served by its in-process stand-in.
    engine::JavaBridge::SetBackend(std::make_shared<sdkstub::ZarnetSdkStandIn>());
    engine::Time::SetTargetFrameRate(30);
    Log::Info("StartUp", LogColor::green);
    GameDriver* driver = GameDriver::Instance();
    // The clock's component drives the tick of every delayed call, so it stands from the start.
    TimeTools::Instance();
    FormulaTables::Install();
    UiComponents::Register();
    if (Formula::CurLang().empty()) Formula::SetLanguage(engine::Application::systemLanguage());
    // Every feature's data managers take their registry slots before the first load.
    PlayerManagerSlots::Regist();
    ProgressionManagerSlots::Regist();
    MenuManagerSlots::Regist();
    CommunityManagerSlots::Regist();
    ShopManagerSlots::Regist();
    OffersManagerSlots::Regist();
    ActivitiesManagerSlots::Regist();
    GuideManagerSlots::Regist();
    // Until the start-up controller stands: the loading steps built so far.
    engine::DontDestroyOnLoad(engine::SceneObject::Create("Configs"));
    driver->StartCoroutine([]() -> engine::Routine {
        co_await NuvoFramework::FrameworkConfig::Install();
        FirstLoadHelp::Inite();
        co_await ProjectStreamConfig::Install();
        Log::Info("ProjectConfigLoad done", LogColor::green);
        // Until the start-up controller stands: the script bridge by the framework config.
        FrameworkSys::SpawnPoolReflection::Regist();
        std::unique_ptr<IScriptCall> scriptCall;
        if (NuvoFramework::FrameworkConfig::Instance().scriptEnvironment == NuvoFramework::RunEnvironment::Compiled)
            scriptCall = std::make_unique<CompiledScriptCall>();
        else
            scriptCall = std::make_unique<InterpreterScriptCall>();
        co_await scriptCall->Load();
        // First-run copy and remote update; does nothing while the framework config reads
        // the packaged files directly, as the sample data does.
        HotFixController::Queue hotFixFileQueue;
        hotFixFileQueue.push(std::make_shared<HotFixAB>());
        hotFixFileQueue.push(std::make_shared<HotFixOther>());
        co_await HotFixController::Instance().Excecute(hotFixFileQueue);
        // The local data layer (with the JSON writers of the engine's value types).
        co_await LocalDataManager::Instance().Install();
        // Until the start-up controller stands: the platform services of the 10 % step.
        co_await SDKHelper::Instance().Install(nullptr);
        if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
            co_await ZarnetConfig::Instance().CheckReviewVersion();
        // No login or cloud fetch yet: the records load against an empty cloud save.
        co_await DataManager::Instance().LoadData();
        // Until the start-up controller stands: the resource loader, then the framework
        // services in the start-up's order.
        co_await RsLoadManager::Instance().Install();
        VibrateManager::Instance().Install();
        AudioManager* audio = AudioManager::Instance();
        audio->LoadResourceFunc = [](const std::string& path) {
            return RsLoadManager::Instance().Load<engine::AudioClip>(path);
        };
        audio->Install();
        CSExtention::LoadShaderFunc = [](const std::string& path) {
            return RsLoadManager::Instance().Load<engine::Shader>(path);
        };
        RsLoadManager::Instance().AfterInit();
        // The sprite source answers the engine's late atlas requests from here on.
        SpriteAtlasHelper::Instance().DoStart();
        InputControlManager::Instance()->Install();
        // The pool component's configuration step fills the pools in the compiled environment.
        SpawnManager::Instance().Install();
        // The remote configuration of the 99 % step; without an address it keeps none.
        co_await ZarnetConfig::Instance().GetGlobalConfig();
        // Upgrade, first run, every manager's install and the per-frame save pass.
        DataManager::Instance().Install();
        // The end of the start-up: the script's pre-start and start entries.
        scriptCall->PreStartRun();
        scriptCall->StartRun();
    }());

    if (frames < 0 && seconds < 0) frames = 300;
    int ran = engine::Loop::Run({frames, seconds, !fast});
    engine::ThreadPool::Shutdown();
    Log::Info("frames run: " + std::to_string(ran), LogColor::green);
    return 0;
}
