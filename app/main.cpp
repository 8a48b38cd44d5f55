#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "engine/core/Loop.h"
#include "engine/core/ThreadCheck.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "config/FormulaTables.h"
#include "data/JsonExtraRegister.h"
#include "config/SpawnPoolReflection.h"
#include "engine/assets/AudioClip.h"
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
#include "resources/HotFixAB.h"
#include "resources/HotFixController.h"
#include "resources/HotFixOther.h"
#include "framework/VibrateManager.h"
#include "resources/RsLoadManager.h"
#include "resources/SpawnManager.h"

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
    engine::Time::SetTargetFrameRate(30);
    Log::Info("StartUp", LogColor::green);
    GameDriver* driver = GameDriver::Instance();
    // The clock's component drives the tick of every delayed call, so it stands from the start.
    TimeTools::Instance();
    FormulaTables::Install();
    if (Formula::CurLang().empty()) Formula::SetLanguage(engine::Application::systemLanguage());
    // Until the start-up controller stands: the configuration step of the loading.
    engine::DontDestroyOnLoad(engine::SceneObject::Create("Configs"));
    driver->StartCoroutine([]() -> engine::Routine {
        co_await NuvoFramework::FrameworkConfig::Install();
        FirstLoadHelp::Inite();
        co_await ProjectStreamConfig::Install();
        Log::Info("ProjectConfigLoad done", LogColor::green);
        // First-run copy and remote update; does nothing while the framework config reads
        // the packaged files directly, as the sample data does.
        HotFixController::Queue hotFixFileQueue;
        hotFixFileQueue.push(std::make_shared<HotFixAB>());
        hotFixFileQueue.push(std::make_shared<HotFixOther>());
        co_await HotFixController::Instance().Excecute(hotFixFileQueue);
        // The local data layer: the JSON writers of the engine's value types.
        JsonExtraRegister::Install();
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
        InputControlManager::Instance()->Install();
        SpawnManager::Instance().Install();
        // The scene's extended pool component does this in its configuration step once
        // the script bridge stands.
        if (NuvoFramework::FrameworkConfig::Instance().useSpawnConfig)
            FrameworkSys::SpawnPoolReflection::SpawnReflection(SpawnManager::Instance().Pool());
    }());

    if (frames < 0 && seconds < 0) frames = 300;
    int ran = engine::Loop::Run({frames, seconds, !fast});
    engine::ThreadPool::Shutdown();
    Log::Info("frames run: " + std::to_string(ran), LogColor::green);
    return 0;
}
