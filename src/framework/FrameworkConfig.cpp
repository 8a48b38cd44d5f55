/*
 * Keeps the one FrameworkConfig record in force and fills it from the packaged file. Loading hands
 * the file's bytes to FrameworkConfigFile and replaces the record only when they decode. Defaults
 * are installed afterwards only if there is still no record, so a failed reload leaves an earlier
 * one in place.
 */
#include "framework/FrameworkConfig.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfigFile.h"
#include "framework/Log.h"

namespace NuvoFramework {
namespace {

std::shared_ptr<FrameworkConfig>& Current() {
    static std::shared_ptr<FrameworkConfig> current;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Registered once, on first use; it drops the record so that none outlives an engine
        // reset.
        engine::AddResetHook([] { current.reset(); });
    }
    return current;
}

}  // namespace

FrameworkConfig& FrameworkConfig::Instance() {
    if (!Current()) Current() = std::make_shared<FrameworkConfig>();
    return *Current();
}

// The old record is freed here unless someone else shares it, so don't keep a reference from
// Instance across a load.
void FrameworkConfig::SetInstance(std::shared_ptr<FrameworkConfig> config) { Current() = std::move(config); }

bool FrameworkConfig::HasInstance() { return Current() != nullptr; }

engine::Routine FrameworkConfig::Install() { co_await LoadFrameworkConfig(); }

engine::Routine FrameworkConfig::LoadFrameworkConfig() {
    const std::string path = engine::Application::streamingAssetsPath() + "/" + FolderName + FileName;
    auto onBytes = [path](const engine::Bytes& bytes) {
        std::string why;
        if (auto config = FrameworkConfigFile::Read(bytes, &why))
            SetInstance(std::make_shared<FrameworkConfig>(std::move(*config)));
        else
            Log::Error("FrameworkConfig: cannot read " + path + ": " + why, LogColor::red);
    };
    // Named, not a temporary: g++ 12 destroys temporaries of a co_await operand twice.
    std::function<void(const engine::Bytes&)> handler(onBytes);
    co_await FirstLoadHelp::ILoadFileData(path, handler, nullptr);
    if (!HasInstance()) SetInstance(std::make_shared<FrameworkConfig>());
}

void FrameworkConfig::CheckPropChange() {
    // Starts from the base text each time, so repeated calls don't pile up lines.
    DEBUG_Info = DEBUG_INFO_BASE;
    if (ForceUpdatePersistant) DEBUG_Info += "ForceUpdatePersistant\n";
    IsNotDebug = DEBUG_Info == DEBUG_INFO_BASE;
}

}  // namespace NuvoFramework
