#include <CLI/CLI.hpp>

#include "app/AutoPlay.h"
#include "app/AutoTutorial.h"
#include "app/FirstScreen.h"
#include "ui/core/IBaseUI.h"
#include "ui/core/UIManager.h"
#include "app/console/AppConsole.h"
#include "app/console/ConsoleOutput.h"
#include "app/console/LogOutputs.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Loop.h"
#include "engine/core/ThreadCheck.h"
#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ThreadPool.h"
#include "framework/Log.h"
#include "platform/UnsetSettings.h"
#include "platform/sdkstub/ZarnetSdkStandIn.h"
#include "startup/LoadingStart.h"

namespace {

// What `expect-screen` asks: a template path the screen manager knows, and whether it shows.
ConsoleRunner::ScreenState ScreenStateOf(const std::string& path) {
    const UIManager& ui = UIManager::Instance();
    if (!ui.IsRegisteredScreen(path)) return ConsoleRunner::ScreenState::Unknown;
    const auto* screen = ui.GetUIByName(path);
    return screen && screen->IsShowing() ? ConsoleRunner::ScreenState::Showing : ConsoleRunner::ScreenState::Closed;
}

// Called once the records, the settings and the log are written: what is left in memory
// goes with the process, as freeing it all would take a millisecond of every quit. The
// sanitizer builds free it, so that their leak check still sees it.
int EndProcess(int code) {
#if !defined(__SANITIZE_ADDRESS__)
    std::fflush(nullptr);
    std::_Exit(code);
#endif
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"housedefence: the house-defence game on its sample data"};
    int frames = -1;
    double seconds = -1;
    bool fast = false;
    std::string dataDir = "data";
    std::string persistentDir;
    std::string scriptFile;
    std::string logLevel;
    bool logStderr = false;
    std::string autoplay;
    cli.add_option("--frames", frames, "Stop after this many frames");
    cli.add_option("--seconds", seconds, "Stop after this much game time");
    cli.add_flag("--fast", fast, "Run frames as fast as possible instead of in real time");
    cli.add_option("--data", dataDir, "Folder of the packaged game data")->check(CLI::ExistingDirectory);
    cli.add_option("--persistent", persistentDir, "Folder for save files and settings");
    cli.add_option("--script", scriptFile,
                   "After the start-up (or the --autoplay, from the main menu), run the console commands of this file");
    cli.add_option("--log-level", logLevel, "The least severe log lines shown on standard error (default warning)")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
    cli.add_option("--autoplay", autoplay,
                   "Play on its own, unpaced and with fixed draws, until this point and print what happened "
                   "(within --seconds of game time, default 900): first-stage (the default: the first main "
                   "stage's battle, its result, the reward and back to the menu) or first-battle (the first "
                   "main battle's end)")
        ->expected(0, 1)
        ->check(CLI::IsMember({AutoPlay::FirstStage, AutoPlay::FirstBattle}));
    cli.add_flag("--log-stderr", logStderr, "Show the whole log on standard error, not only warnings and errors");
    CLI11_PARSE(cli, argc, argv);
    if (cli.count("--autoplay") > 0 && autoplay.empty()) autoplay = AutoPlay::FirstStage;

    engine::BindMainThread();
    // The start reads and writes the cloud save with DES in its first frames: its provider
    // loads meanwhile, off the main thread.
    engine::Crypto::PrepareDes();
    engine::Application::SetStreamingAssetsPath(std::filesystem::absolute(dataDir).string());
    if (!persistentDir.empty()) engine::Application::SetPersistentDataPath(persistentDir);
    std::filesystem::create_directories(engine::Application::persistentDataPath());
    // The whole log goes to its file; the terminal keeps to what a player should see.
    engine::LogType terminalLevel = logStderr ? engine::LogType::Debug : LogOutputs::kDefaultTerminalLevel;
    if (!logLevel.empty()) terminalLevel = *LogOutputs::LevelByName(logLevel);
    LogOutputs::Start(engine::Application::persistentDataPath(), terminalLevel, isatty(STDERR_FILENO) == 1);
    UnsetSettings::Note();

    // No phone here: the maker's SDK is served by its in-process stand-in.
    engine::JavaBridge::SetBackend(std::make_shared<sdkstub::ZarnetSdkStandIn>());
    if (!autoplay.empty()) {
        AutoPlay::SeedDraws();
        const double limit = seconds >= 0 ? seconds : AutoPlay::DefaultLimitSeconds;
        AutoPlay::StartClock(scriptFile.empty() ? limit : 2 * limit);
    } else if (!scriptFile.empty()) {
        // A script checks what the screens show, timers too.
        AutoPlay::StartClock(seconds >= 0 ? seconds : AutoPlay::DefaultLimitSeconds, AutoPlay::ScriptIntoDay);
    }
    LoadingStart::BuildFirstScene();

    if (!autoplay.empty()) {
        AutoTutorial::Start();
        int code = AutoPlay::Run(autoplay, seconds);
        // Played on from where the autoplay left off, in the same game time.
        if (code == 0 && !scriptFile.empty()) {
            ConsoleOutput out;
            int ran = 0;
            const double limit = seconds >= 0 ? seconds : AutoPlay::DefaultLimitSeconds;
            code = AppConsole::Run({scriptFile, false, limit, ScreenStateOf}, out, ran);
        }
        DataManager::Instance().SaveBeforeQuit();
        // Screens go while the bus and the frame driver they unhook from still stand.
        UIManager::Instance().Uninstall();
        engine::ThreadPool::Shutdown();
        engine::Console::CloseLogFile();
        return EndProcess(code);
    }

    // A bound makes a finite run; without one the console takes standard input as soon as
    // the first screen waits for the player. A script keeps to the fixed count of frames its
    // waits were written against.
    const bool bounded = frames >= 0 || seconds >= 0;
    int ran = 0;
    if (!bounded && scriptFile.empty()) {
        // Frame by frame, so that the console takes over at the first frame the screen waits.
        while (ran < FirstScreen::MostFrames && !FirstScreen::WaitsForPlayer() && !engine::Application::quitRequested())
            ran += engine::Loop::Run({1, -1, !fast});
    } else {
        ran = engine::Loop::Run({bounded ? frames : FirstScreen::MostFrames, seconds, !fast});
    }
    int exitCode = 0;
    if (!scriptFile.empty() || !bounded) {
        ConsoleOutput out;
        exitCode = AppConsole::Run({scriptFile, !fast, -1, ScreenStateOf}, out, ran);
    }
    // The last passes' writes land, and what changed after them is written.
    DataManager::Instance().SaveBeforeQuit();
    UIManager::Instance().Uninstall();
    engine::ThreadPool::Shutdown();
    Log::Info("frames run: " + std::to_string(ran), LogColor::green);
    engine::Console::CloseLogFile();
    return EndProcess(exitCode);
}
