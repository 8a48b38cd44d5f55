#include "resources/HotfixLogic.h"

#include <vector>

#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/InternalEvent.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/ProjectStreamConfig.h"
#include "resources/script/ScriptAssemblyCheck.h"

namespace {

using NuvoFramework::FrameworkConfig;

std::string Persistent(const std::string& path) { return FirstLoadHelp::GetPersistentDataPath(path); }
bool PersistentExists(const std::string& path) { return FirstLoadHelp::IsFileExists(Persistent(path)); }

void Handling(const std::string& path) {
    MsgArgs args(MsgArgs::Array{path, RemoteStatus::Download});
    MsgManager::Instance().Broadcast(InternalEvent::HANDLING_REMOTE_RES, &args);
}

void LogMismatch(const std::string& path) {
    Log::Error("Remote update: MD5 mismatch, old file kept: " + path, LogColor::green);
}

}  // namespace

static_assert(std::string_view(HotfixLogic::CONFIG_VERSION) == ScriptAssemblyCheck::CONFIG_VERSION);

bool HotfixLogic::PersistentAssemblyMatches(const std::string& versionText) {
    const auto assembly = FirstLoadHelp::LoadFileDataBytes(Persistent(CONFIG_NAME));
    return assembly && ScriptAssemblyCheck::Verify(*assembly, versionText);
}

engine::Routine HotfixLogic::MoveExecute() {
    Log::Info("Start LoadDll", LogColor::green);
    const bool force = FrameworkConfig::Instance().ForceUpdatePersistant;
    auto version = std::make_shared<HotFixFiles::Fetched>();
    auto assembly = std::make_shared<HotFixFiles::Fetched>();
    auto symbols = std::make_shared<HotFixFiles::Fetched>();
    // Routines are named, not temporaries: g++ 12 destroys temporaries of a co_await
    // operand twice.
    if (force || !PersistentExists(CONFIG_VERSION)) {
        engine::Routine fetching = HotFixFiles::Fetch(FirstLoadHelp::GetStreamAssetPath(CONFIG_VERSION), version);
        co_await fetching;
    }
    // A new version file names its assembly, so an assembly it does not name comes along.
    if (force || !PersistentExists(CONFIG_NAME) || (version->ok && !PersistentAssemblyMatches(version->text))) {
        engine::Routine fetching = HotFixFiles::Fetch(FirstLoadHelp::GetStreamAssetPath(CONFIG_NAME), assembly);
        co_await fetching;
    }
    if (force || !PersistentExists(CONFIG_NAME_PDB)) {
        engine::Routine fetching = HotFixFiles::Fetch(FirstLoadHelp::GetStreamAssetPath(CONFIG_NAME_PDB), symbols);
        co_await fetching;
    }

    if (assembly->ok) {
        const auto versionText = version->ok ? std::optional<std::string>(version->text)
                                             : FirstLoadHelp::LoadFileDataStr(Persistent(CONFIG_VERSION));
        if (ScriptAssemblyCheck::Verify(assembly->bytes, versionText)) HotFixFiles::Save(CONFIG_NAME, assembly->bytes);
        else LogMismatch(CONFIG_NAME);
    }
    if (symbols->ok) HotFixFiles::Save(CONFIG_NAME_PDB, symbols->bytes);
    if (version->ok) {
        if (PersistentAssemblyMatches(version->text)) HotFixFiles::Save(CONFIG_VERSION, version->bytes);
        else Log::Error("First copy: " + std::string(CONFIG_NAME) + " does not match, " + CONFIG_VERSION + " not saved",
                        LogColor::green);
    }
    Log::Info("End LoadDll", LogColor::green);
}

engine::Routine HotfixLogic::FetchRemote(std::string path, Fetched out) {
    const std::string address = HotFixFiles::JoinAddress(FrameworkConfig::Instance().RemoteUrlConfig, path);
    Log::Info("Remote update..." + address + " 开始读取", LogColor::yellow);
    engine::Routine fetching = HotFixFiles::Fetch(address, out);
    co_await fetching;
    if (out->ok) Log::Info("Remote update..." + path + "读取完成", LogColor::yellow);
    else Log::Error("Remote Error..." + out->error + ": " + path, LogColor::green);
}

void HotfixLogic::Abort(std::any remoteText, const std::string& current, const std::string& failed) {
    Log::Error("Remote Update Abort..." + failed + " : " + current, LogColor::green);
    MsgArgs args(MsgArgs::Array{std::move(remoteText), current, failed});
    MsgManager::Instance().Broadcast(InternalEvent::REMOTE_UPDATE_ERROR, &args);
}

engine::Routine HotfixLogic::HotFixExecute() {
    Handling(CONFIG_VERSION);
    if (!PersistentExists(CONFIG_VERSION)) co_return;
    auto version = std::make_shared<HotFixFiles::Fetched>();
    engine::Routine fetchingVersion = FetchRemote(CONFIG_VERSION, version);
    co_await fetchingVersion;
    // Any failed fetch stops the step: nothing is written, so the next start tries again.
    if (!version->ok) {
        Abort(std::any(), CONFIG_VERSION, "");
        co_return;
    }
    std::optional<std::string> localText;
    std::function<void(const std::string&)> onLocal = [&localText](const std::string& t) { localText = t; };
    std::function<void()> onMissing = [] {};
    engine::Routine reading = FirstLoadHelp::ILoadFileData(Persistent(CONFIG_VERSION), onLocal, onMissing);
    co_await reading;
    const bool sameVersion =
        localText && ScriptAssemblyCheck::Version(*localText) == ScriptAssemblyCheck::Version(version->text);
    if (sameVersion && PersistentAssemblyMatches(*localText)) co_return;

    Handling(CONFIG_NAME);
    auto assembly = std::make_shared<HotFixFiles::Fetched>();
    engine::Routine fetchingAssembly = FetchRemote(CONFIG_NAME, assembly);
    co_await fetchingAssembly;
    if (!assembly->ok) {
        Abort(version->text, CONFIG_NAME, "");
        co_return;
    }
    if (!ScriptAssemblyCheck::Verify(assembly->bytes, version->text)) {
        LogMismatch(CONFIG_NAME);
        Abort(version->text, CONFIG_NAME, CONFIG_NAME);
        co_return;
    }
    auto symbols = std::make_shared<HotFixFiles::Fetched>();
    if (ProjectStreamConfig::projectStreamData().showLog && PersistentExists(CONFIG_NAME_PDB)) {
        Handling(CONFIG_NAME_PDB);
        engine::Routine fetchingSymbols = FetchRemote(CONFIG_NAME_PDB, symbols);
        co_await fetchingSymbols;
        if (!symbols->ok) {
            Abort(version->text, CONFIG_NAME_PDB, "");
            co_return;
        }
    }
    std::vector<std::pair<std::string, const engine::Bytes*>> saves{{CONFIG_NAME, &assembly->bytes}};
    if (symbols->ok) saves.emplace_back(CONFIG_NAME_PDB, &symbols->bytes);
    saves.emplace_back(CONFIG_VERSION, &version->bytes);
    for (const auto& [path, bytes] : saves) {
        if (!HotFixFiles::Save(path, *bytes)) {
            Abort(version->text, path, path);
            co_return;
        }
    }
}

engine::Routine HotfixLogic::FinalExecute() { co_await engine::NextFrame{}; }
