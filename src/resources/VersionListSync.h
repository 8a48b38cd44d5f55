#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/File.h"
#include "framework/OrderedMap.h"
#include "resources/ABVersion.h"

/// How one update step treats its version list: which file a listed name stands for,
/// when a listed file is fetched again and what the step logs on the way.
struct VersionListRules {
    /// The list's path relative to the data root ("ABPackages/ABVersion.csv").
    std::string listPath;
    /// False for a list that names no files (the bundle path list): it is only copied
    /// and replaced.
    bool namesFiles = true;
    /// The file of a listed name, or nothing to leave the name out altogether.
    std::function<std::optional<std::string>(const std::string& name)> fileOf;
    /// Where the list's files may go (see `HotFixFiles::MayWrite`). A list that names a
    /// file anywhere else is refused whole.
    std::vector<std::string> folders;
    /// False when the fetched files are archives, whose content is checked once unpacked.
    bool verifyDownloads = true;
    /// Fetch also when only the digest changed, not just on a higher version.
    bool fetchOnMd5Change = false;
    /// Log every stale name as it is deleted.
    bool logStaleDeletes = false;
    /// Log that there is no local list to compare against.
    bool logMissingList = false;
    /// The list fetch logs the source address instead of the relative path.
    bool logListAddress = false;
    /// A failed file's error line names the list instead of the file.
    bool errorNamesList = false;
    /// The first-run copy logs every listed path.
    bool logCopiedPaths = false;
    /// With `ForceUpdatePersistant` the first-run copy fetches every listed file again,
    /// not only the missing ones.
    bool forceCopiesAll = false;
    /// The text that follows a downloaded file's path in its log line.
    std::string arrivedText = "读取完成";
};

/// The first-run copy and the remote update of the files of one version list, shared by
/// the update steps. The list itself is saved last, only once every file it names is in
/// place, so an interrupted or failed run is picked up again at the next start. A list
/// with one name it may not write is refused whole: nothing is fetched or saved.
class VersionListSync {
public:
    using Versions = NuvoFramework::OrderedMap<std::string, ABVersion>;

    /// What one run found. `remote` is the list fetched in that run (nothing when none
    /// arrived); `listBytes` is its text as served, kept for a caller that saves it later.
    struct Result {
        bool listFound = false;
        bool ok = false;
        std::optional<Versions> remote;
        engine::Bytes listBytes;
    };

    /// The rows of a list by name, in list order.
    static Versions Resolve(const std::string& text);
    /// The folders named by the packaged copy of the list at `listPath` (none when the
    /// build carries no such list).
    static std::vector<std::string> PackagedFolders(const std::string& listPath);

    /// Copies every listed file whose persistent copy is missing (every one, with
    /// `forceCopiesAll` and `ForceUpdatePersistant`) from its source address;
    /// the list itself comes first, from the source, unless `ForceUpdatePersistant` is off
    /// and a persistent copy exists (then nothing runs and `listFound` stays false).
    /// `saveList` false leaves saving the fetched list to the caller.
    static engine::Routine FirstCopy(VersionListRules rules, bool saveList, std::shared_ptr<Result> out);

    /// Compares the remote list with the persistent one and brings the files up to it:
    /// changed files first, then stale ones deleted, then the list replaced. Any failure
    /// broadcasts `REMOTE_UPDATE_ERROR` and leaves the persistent list as it was.
    static engine::Routine RemoteUpdate(VersionListRules rules, bool saveList, std::shared_ptr<Result> out);

private:
    /// A file to fetch and the digest it must have.
    struct Wanted {
        std::string path;
        std::string md5;
    };
    /// Fetches `files` together and saves each one that arrives whole; `failed` names the
    /// last that did not (empty when all arrived). `rules` must outlive the routine.
    static engine::Routine Download(const VersionListRules& rules, std::vector<Wanted> files,
                                    std::shared_ptr<std::string> failed);
    /// The listed files with the names `fileOf` keeps and the path check accepts.
    static std::optional<std::string> FileOf(const VersionListRules& rules, const std::string& name);
    /// The first listed name whose file the list may not write, logged; nothing when
    /// every one may be written.
    static std::optional<std::string> FirstRefused(const VersionListRules& rules, const Versions& listed);
};
