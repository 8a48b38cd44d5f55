/*
 * Brings the bundle folder up to date in phases that share two members. The first-copy and remote
 * phases let VersionListSync fetch what the lists call for, and Keep stores the resulting version
 * list. The final phase hands that list to ZipAB, which with `useZIP` unpacks each archive through
 * Unpack and saves the list last. Until then the old list stays on disk, so an interrupted run is
 * noticed at the next start. Without `useZIP` the final phase has nothing to unpack.
 */
#include "resources/HotFixAB.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "resources/HotFixFiles.h"
#include "resources/ZipManager.h"

namespace {

using NuvoFramework::FrameworkConfig;

// Matches ".manifest" anywhere in the name, not just at its end.
bool IsManifest(const std::string& name) { return name.find(".manifest") != std::string::npos; }

std::string Folder() { return FrameworkConfig::Instance().ABFolderName; }

}  // namespace

VersionListRules HotFixAB::VersionRules() {
    const bool zip = FrameworkConfig::Instance().useZIP;
    VersionListRules rules;
    rules.listPath = Folder() + "/ABVersion.csv";
    // Maps a listed name to the file to fetch. With folder "AB", "ui/a" gives "AB/ui/a", or
    // "AB/ui/a.zip" with `useZIP`, where a manifest gives nullopt because it has no archive of its
    // own. Folder and flag are captured by value, since the rules outlive this function.
    rules.fileOf = [folder = Folder(), zip](const std::string& name) -> std::optional<std::string> {
        if (!zip) return folder + "/" + name;
        if (IsManifest(name)) return std::nullopt;
        return folder + "/" + name + ".zip";
    };
    rules.folders = {Folder()};
    // The listed digests belong to the bundles, not to their archives, so with `useZIP` the
    // comparison has to wait until Unpack has the extracted bytes.
    rules.verifyDownloads = !zip;
    rules.fetchOnMd5Change = true;
    rules.logStaleDeletes = true;
    rules.logMissingList = true;
    rules.arrivedText = "访问完成";
    return rules;
}

VersionListRules HotFixAB::PathRules() {
    VersionListRules rules;
    rules.listPath = Folder() + "/ABPath.csv";
    rules.namesFiles = false;
    rules.logMissingList = true;
    rules.logListAddress = true;
    return rules;
}

// A run without a remote list leaves whatever an earlier phase kept. The bytes wait in
// `_pendingList` only if the run succeeded, because saving them later declares all the listed
// bundles current.
void HotFixAB::Keep(const VersionListSync::Result& result) {
    if (!result.remote) return;
    _toZipList = *result.remote;
    if (FrameworkConfig::Instance().useZIP && result.ok) _pendingList = result.listBytes;
}

engine::Routine HotFixAB::MoveExecute() {
    Log::Info("Start LoadAB", LogColor::green);
    const bool zip = FrameworkConfig::Instance().useZIP;
    // Named, not temporaries: g++ 12 destroys temporaries of a co_await operand twice.
    const VersionListRules versionRules = VersionRules(), pathRules = PathRules();
    auto versions = std::make_shared<VersionListSync::Result>();
    auto paths = std::make_shared<VersionListSync::Result>();
    // `!zip` holds back the saving of the version list while archives are still to be unpacked;
    // the path list below has no such step and passes true.
    co_await VersionListSync::FirstCopy(versionRules, !zip, versions);
    Keep(*versions);
    co_await VersionListSync::FirstCopy(pathRules, true, paths);
    Log::Info("End LoadAB", LogColor::green);
}

engine::Routine HotFixAB::HotFixExecute() {
    const bool zip = FrameworkConfig::Instance().useZIP;
    const VersionListRules versionRules = VersionRules(), pathRules = PathRules();
    auto versions = std::make_shared<VersionListSync::Result>();
    auto paths = std::make_shared<VersionListSync::Result>();
    co_await VersionListSync::RemoteUpdate(versionRules, !zip, versions);
    // A version list that was found but not fully carried out ends the phase here. The path list
    // then stays as it was, matching the old bundles, and Keep does not replace the lists of an
    // earlier phase. When no list was found, the path list is still tried.
    if (versions->listFound && !versions->ok) co_return;
    Keep(*versions);
    co_await VersionListSync::RemoteUpdate(pathRules, true, paths);
}

engine::Routine HotFixAB::FinalExecute() {
    // Runs to its end within this frame. The pointer is null when no phase kept a list, and ZipAB
    // then does nothing with `useZIP`.
    ZipAB(_toZipList ? &*_toZipList : nullptr);
    co_await engine::NextFrame{};
}

bool HotFixAB::ZipAB(const Versions* remoteABVersionsDic) {
    if (!FrameworkConfig::Instance().useZIP) return true;
    if (!remoteABVersionsDic) return false;
    bool allInPlace = true;
    for (const auto& [name, row] : *remoteABVersionsDic) {
        if (IsManifest(name)) continue;
        const std::string path = Folder() + "/" + name + ".zip";
        if (!HotFixFiles::Accept(path)) continue;
        Log::Info(" 解压缩开始：[" + path + "]", LogColor::yellow);
        const std::string archive = FirstLoadHelp::GetPersistentDataPath(path);
        // A listed bundle without an archive has nothing to unpack and does not hold back the
        // list.
        if (FirstLoadHelp::IsFileExists(archive)) {
            // Unpack stands left of `&&` so that it still runs after an earlier archive has
            // failed.
            allInPlace = Unpack(path, *remoteABVersionsDic) && allInPlace;
            // The archive goes whether or not it unpacked well. After a failure the old list
            // stays, so the next comparison can ask for it again.
            FirstLoadHelp::DeleteFile(archive);
        }
        Log::Info(" 解压缩结束：[" + path + "]", LogColor::green);
    }
    // The list that names the new bundles goes in only when all of them are in place, so
    // a failed run is compared against the old list again at the next start.
    if (_pendingList && allInPlace) HotFixFiles::Save(Folder() + "/ABVersion.csv", *_pendingList);
    // Dropped even when it was not saved, so that a later call cannot save a list whose bundles
    // failed in this one.
    _pendingList.reset();
    return true;
}

bool HotFixAB::Unpack(const std::string& archivePath, const Versions& versions) {
    namespace fs = std::filesystem;
    // One fixed folder serves every archive, so archives must be unpacked one at a time. It is
    // emptied first, or files left by an interrupted run would be taken for part of this archive.
    const fs::path staging = fs::path(engine::Application::temporaryCachePath()) / "hotfix-unzip";
    std::error_code ec;
    fs::remove_all(staging, ec);
    try {
        // Extraction goes to the staging folder, so an archive that breaks off halfway throws
        // before any bundle in the persistent folder has been touched.
        ZipManager::ExtractZipContent(FirstLoadHelp::GetPersistentDataPath(archivePath), staging.string(),
                                      ZipManager::Password());
    } catch (const std::exception& e) {
        Log::Error(" 解压缩错误：[" + archivePath + "]", LogColor::green);
        Log::Error(e.what(), LogColor::green);
        fs::remove_all(staging, ec);
        return false;
    }
    // A bundle replaces the old one only when it is the one the list names.
    bool ok = true;
    for (fs::recursive_directory_iterator it(staging, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // The path below the staging folder, with "/" separators, is the key in the version list:
        // "hotfix-unzip/ui/a" is looked up as "ui/a".
        const std::string name = fs::relative(it->path(), staging).generic_string();
        const ABVersion* row = versions.TryGet(name);
        auto bytes = engine::File::ReadAllBytes(it->path().string());
        // An unlisted file, an unreadable one and one with the wrong digest are treated alike: the
        // old bundle stays, the result becomes false, and the remaining files are still handled.
        if (!row || !bytes || !HotFixFiles::Md5Matches(*bytes, row->MD5)) {
            Log::Error("Remote update: MD5 mismatch, old file kept: " + Folder() + "/" + name, LogColor::green);
            ok = false;
            continue;
        }
        // Save comes first in the `&&`, so a good bundle is still written after another one has
        // failed.
        ok = HotFixFiles::Save(Folder() + "/" + name, *bytes) && ok;
    }
    fs::remove_all(staging, ec);
    return ok;
}
