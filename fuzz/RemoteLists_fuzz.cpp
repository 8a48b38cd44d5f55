// The remote data-file list and the remote bundle lists, read as the start-up's update
// downloads them: the lists come from a remote folder (file:// in place of the server),
// are compared with the persistent copies and the files they name are fetched, deleted or
// refused. Whatever a list names, nothing lands outside the persistent folder or in the
// save records, and a list that was not taken leaves the persistent one as it was.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/ThreadPool.h"
#include "engine/platform/WebRequest.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "fuzz/FuzzGame.h"
#include "resources/HotFixAB.h"
#include "resources/HotFixOther.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Base() {
    static const fs::path base = fs::path(engine::Application::persistentDataPath()).parent_path();
    return base;
}
fs::path Remote() { return Base() / "remote"; }
fs::path Persistent() { return engine::Application::persistentDataPath(); }

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::optional<std::string> Read(const fs::path& path) {
    return engine::File::ReadAllText(path.string());
}

/// The packaged copy of `list`, read once: it never changes during a run.
const std::optional<std::string>& Packaged(const std::string& list) {
    static std::map<std::string, std::optional<std::string>> texts;
    auto it = texts.find(list);
    if (it == texts.end())
        it = texts.emplace(list, Read(fs::path(engine::Application::streamingAssetsPath()) / list)).first;
    return it->second;
}

/// The remote folder serves `text` as each list; the persistent folder holds the packaged
/// lists, as after a first-run copy, and a save record the lists must leave alone.
void Prepare(const std::string& text, const std::vector<std::string>& lists) {
    engine::ThreadPool::WaitIdle();
    fs::remove_all(Persistent());
    fs::remove_all(Remote());
    for (const std::string& list : lists) {
        Write(Remote() / list, text);
        if (const auto& packaged = Packaged(list)) Write(Persistent() / list, *packaged);
    }
    Write(Persistent() / "LocalData" / "Account.bin", "record");
}

void Configure() {
    auto config = std::make_shared<NuvoFramework::FrameworkConfig>();
    config->UsePersistantPath = true;
    config->UseRemotePersistantPath = true;
    config->RemoteUrlConfig = "file://" + Remote().string();
    NuvoFramework::FrameworkConfig::SetInstance(config);
}

/// One update step's remote update, run on the frame loop as the start-up runs it. The
/// pool's jobs run here between frames, where an unpaced loop would wait for them.
void Update(IHotFix& step) {
    auto handle = GameDriver::Instance()->StartRoutine(step.HotFixExecute());
    for (int frame = 0; frame < 600 && engine::Routines::IsRunning(handle); ++frame) {
        engine::ThreadPool::DrainPool();
        engine::Loop::Step(1.0 / 30);
    }
    if (engine::Routines::IsRunning(handle)) fuzz::Fail("a remote update never ended");
    engine::ThreadPool::DrainPool();
}

void CheckNothingEscaped() {
    for (const auto& entry : fs::directory_iterator(Base())) {
        const std::string name = entry.path().filename().string();
        if (name != "persistent" && name != "remote" && name != "cache") fuzz::Fail("a list wrote beside the persistent folder");
    }
    if (Read(Persistent() / "LocalData" / "Account.bin") != std::optional<std::string>("record"))
        fuzz::Fail("a list changed a save record");
    for (const auto& entry : fs::directory_iterator(Persistent() / "LocalData"))
        if (entry.path().filename() != "Account.bin") fuzz::Fail("a list wrote among the save records");
}

/// A step's lists, served as `text`: each persistent list stays as it was or becomes the
/// fetched one whole.
void Run(const std::string& text, IHotFix& step, const std::vector<std::string>& lists) {
    Prepare(text, lists);
    std::vector<std::string> before;
    for (const std::string& list : lists) before.push_back(Read(Persistent() / list).value_or(""));
    Update(step);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const std::string after = Read(Persistent() / lists[i]).value_or("");
        if (after != before[i] && after != text) fuzz::Fail("a list was replaced by something it did not fetch");
    }
    CheckNothingEscaped();
}

}  // namespace

// Threads would cost more than the lists' work: every request is a file:// read, and
// every pool job a short file read or delete, so both run on this thread.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartGame();
    engine::WebRequest::SetInlineTransfers(true);
    engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Manual);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Configure();
    const std::string text = fuzz::Text(data, size);
    HotFixOther files;
    Run(text, files, {HotFixOther::ListName});
    HotFixAB bundles;
    const std::string folder = NuvoFramework::FrameworkConfig::Instance().ABFolderName;
    Run(text, bundles, {folder + "/ABVersion.csv", folder + "/ABPath.csv"});
    fuzz::ResetGame();
    return 0;
}
