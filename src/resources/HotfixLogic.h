#pragma once
#include <any>
#include <memory>
#include <string>

#include "resources/HotFixFiles.h"
#include "resources/IHotFix.h"

/// The script step: keeps the script assembly, its debug symbols and its version file
/// current in the persistent folder. The version file names the assembly's digest and is
/// written last, once the assembly it names is in place, so a failed run is retried.
class HotfixLogic : public IHotFix {
public:
    static constexpr const char* CONFIG_VERSION = "ScriptHot/dllverion.bin";
    static constexpr const char* CONFIG_NAME = "ScriptHot/LHotfixProject.dll";
    static constexpr const char* CONFIG_NAME_PDB = "ScriptHot/LHotfixProject.pdb";

    engine::Routine MoveExecute() override;
    engine::Routine HotFixExecute() override;
    engine::Routine FinalExecute() override;

private:
    using Fetched = std::shared_ptr<HotFixFiles::Fetched>;

    /// One remote GET of `path` with its log lines; `out->ok` when it arrived.
    static engine::Routine FetchRemote(std::string path, Fetched out);
    /// Logs the abort and reports it with the remote version text (none when that
    /// file failed), `current` and `failed`.
    static void Abort(std::any remoteText, const std::string& current, const std::string& failed);
    /// Whether the persistent assembly is the one `versionText` names.
    static bool PersistentAssemblyMatches(const std::string& versionText);
};
