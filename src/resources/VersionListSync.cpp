#include "resources/VersionListSync.h"

#include <any>
#include <mutex>
#include <unordered_map>

#include "engine/platform/Application.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/InternalEvent.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/HotFixFiles.h"
#include "resources/IHotFix.h"

namespace {

using NuvoFramework::FrameworkConfig;

void BroadcastError(std::any remoteText, const std::string& listPath, const std::string* failed) {
    // Moved in, not braced: a braced list would copy the whole remote text once more.
    MsgArgs::Array payload;
    payload.reserve(3);
    payload.push_back(std::move(remoteText));
    payload.emplace_back(listPath);
    if (failed) payload.emplace_back(*failed);
    MsgArgs args(std::move(payload));
    MsgManager::Instance().Broadcast(InternalEvent::REMOTE_UPDATE_ERROR, &args);
}

bool PersistentExists(const std::string& relativePath) {
    return FirstLoadHelp::IsFileExists(FirstLoadHelp::GetPersistentDataPath(relativePath));
}

}  // namespace

VersionListSync::Versions VersionListSync::Resolve(const std::string& text) {
    std::vector<ABVersion> rows = ABVersion::ParseList(text);
    Versions versions;
    versions.Reserve(rows.size());
    for (ABVersion& row : rows) {
        std::string name = row.AbName;
        versions.Add(std::move(name), std::move(row));
    }
    return versions;
}

std::vector<std::string> VersionListSync::PackagedFolders(const std::string& listPath) {
    // Each step asks again, and the list rarely changes: it is parsed again only when its
    // text did. Keyed on the text, not on the file's time and size, which a list
    // rewritten at once with the same length would keep.
    struct Parsed {
        std::string text;
        std::vector<std::string> folders;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Parsed> parsed;
    const std::string path = engine::Application::streamingAssetsPath() + "/" + listPath;
    std::optional<std::string> text = engine::File::ReadAllText(path);
    if (!text) return {};
    std::lock_guard lock(mutex);
    auto [it, added] = parsed.try_emplace(path);
    if (added || it->second.text != *text) {
        std::vector<std::string> names;
        for (const auto& [name, row] : Resolve(*text)) names.push_back(name);
        it->second = {std::move(*text), HotFixFiles::FoldersOf(names)};
    }
    return it->second.folders;
}

std::optional<std::string> VersionListSync::FileOf(const VersionListRules& rules, const std::string& name) {
    std::optional<std::string> file = rules.fileOf ? rules.fileOf(name) : std::optional<std::string>(name);
    if (!file || !HotFixFiles::Accept(*file)) return std::nullopt;
    if (HotFixFiles::MayWrite(rules.folders, *file)) return file;
    Log::Error([&] { return "Remote update: a file outside the list's folders skipped: " + *file; }, LogColor::green);
    return std::nullopt;
}

std::optional<std::string> VersionListSync::FirstRefused(const VersionListRules& rules, const Versions& listed) {
    for (const auto& [name, row] : listed) {
        std::optional<std::string> file = rules.fileOf ? rules.fileOf(name) : std::optional<std::string>(name);
        if (!file || HotFixFiles::MayWrite(rules.folders, *file)) continue;
        Log::Error(
            [&] {
                return "Remote update: " + rules.listPath +
                       " names a file it may not write, the whole list is refused: " + name;
            },
            LogColor::green);
        return name;
    }
    return std::nullopt;
}

engine::Routine VersionListSync::Download(const VersionListRules& rules, std::vector<Wanted> files,
                                          std::shared_ptr<std::string> failed) {
    std::vector<std::string> paths;
    auto digests = std::make_shared<std::unordered_map<std::string, std::string>>();
    for (Wanted& w : files) {
        paths.push_back(w.path);
        (*digests)[w.path] = std::move(w.md5);
    }
    const bool verify = rules.verifyDownloads;
    const std::string arrived = rules.arrivedText;
    const std::string errorTail = rules.errorNamesList ? rules.listPath : std::string();
    auto fail = [failed](const std::string& path) { *failed = path; };
    // Named, not temporaries: g++ 12 destroys temporaries of a co_await operand twice.
    std::function<std::string(const std::string&)> address = FirstLoadHelp::StreamAssetPaths();
    FirstLoadHelp::PathWebHandler arrivedOne = [=](const std::string& path, const FirstLoadHelp::Request& r) {
        Log::Info([&] { return "Remote update..." + path + arrived; }, LogColor::yellow);
        if (verify && !HotFixFiles::Md5Matches(r->data(), (*digests)[path])) {
            Log::Error([&] { return "Remote update: MD5 mismatch, old file kept: " + path; }, LogColor::green);
            fail(path);
            return;
        }
        if (!HotFixFiles::Save(path, r->data())) fail(path);
    };
    FirstLoadHelp::PathWebHandler failedOne = [=](const std::string& path, const FirstLoadHelp::Request& r) {
        Log::Error([&] { return "Remote Error..." + r->error() + ": " + (errorTail.empty() ? path : errorTail); },
                   LogColor::green);
        fail(path);
    };
    co_await FirstLoadHelp::LoadAllWebPath(std::move(paths), address, arrivedOne, failedOne, nullptr);
}

engine::Routine VersionListSync::FirstCopy(VersionListRules rules, bool saveList, std::shared_ptr<Result> out) {
    const bool force = FrameworkConfig::Instance().ForceUpdatePersistant;
    if (!force && PersistentExists(rules.listPath)) co_return;
    out->listFound = true;

    auto fetched = std::make_shared<HotFixFiles::Fetched>();
    const std::string address = FirstLoadHelp::GetStreamAssetPath(rules.listPath);
    co_await HotFixFiles::Fetch(address, fetched);
    std::optional<std::string> text;
    if (fetched->ok) {
        text = fetched->text;
    } else {
        // Forced copy with the source unreachable: the list already on the device still
        // says which files belong there.
        text = FirstLoadHelp::LoadFileDataStr(FirstLoadHelp::GetPersistentDataPath(rules.listPath));
    }
    if (!rules.namesFiles) {
        out->ok = fetched->ok && HotFixFiles::Save(rules.listPath, fetched->bytes);
        co_return;
    }
    if (!text) {
        Log::Error("First copy: cannot read " + rules.listPath + ", nothing copied", LogColor::green);
        out->listFound = false;
        co_return;
    }
    Versions listed = Resolve(*text);
    if (FirstRefused(rules, listed)) {
        out->ok = false;
        co_return;
    }
    std::vector<Wanted> missing;
    for (const auto& [name, row] : listed) {
        std::optional<std::string> file = FileOf(rules, name);
        if (!file) continue;
        if (rules.logCopiedPaths) Log::Info(*file, LogColor::green);
        if ((force && rules.forceCopiesAll) || !PersistentExists(*file)) missing.push_back({*file, row.MD5});
    }
    auto failed = std::make_shared<std::string>();
    co_await Download(rules, std::move(missing), failed);
    out->ok = failed->empty();
    if (!fetched->ok) co_return;
    out->remote = std::move(listed);
    out->listBytes = std::move(fetched->bytes);
    if (!out->ok) {
        Log::Error("First copy: " + *failed + " missing, " + rules.listPath + " not saved", LogColor::green);
    } else if (saveList) {
        out->ok = HotFixFiles::Save(rules.listPath, out->listBytes);
    }
}

engine::Routine VersionListSync::RemoteUpdate(VersionListRules rules, bool saveList, std::shared_ptr<Result> out) {
    const std::string& listPath = rules.listPath;
    Log::Info([&] { return "开始检测更新：" + listPath; }, LogColor::green);
    {
        MsgArgs args(MsgArgs::Array{listPath, RemoteStatus::Download});
        MsgManager::Instance().Broadcast(InternalEvent::HANDLING_REMOTE_RES, &args);
    }
    if (!PersistentExists(listPath)) {
        if (rules.logMissingList) Log::Info([&] { return "文件不存在，不执行远程下载：" + listPath; }, LogColor::green);
        co_return;
    }
    out->listFound = true;

    const std::string address = FirstLoadHelp::GetStreamAssetPath(listPath);
    const std::string shown = rules.logListAddress ? address : listPath;
    Log::Info([&] { return "Remote update..." + shown + " 开始读取"; }, LogColor::yellow);
    auto fetched = std::make_shared<HotFixFiles::Fetched>();
    co_await HotFixFiles::Fetch(address, fetched);
    if (!fetched->ok) {
        // Any failed fetch stops here: an empty remote list would make every file stale.
        Log::Error([&] { return "Remote Error..." + fetched->error + ": " + shown; }, LogColor::green);
        BroadcastError(std::any(), listPath, nullptr);
        co_return;
    }
    Log::Info([&] { return "Remote update..." + shown + "读取完成"; }, LogColor::yellow);
    if (!rules.namesFiles) {
        if (!HotFixFiles::Save(listPath, fetched->bytes)) {
            BroadcastError(std::move(fetched->text), listPath, nullptr);
            co_return;
        }
        out->ok = true;
        Log::Info([&] { return "检测更新完成：" + listPath; }, LogColor::green);
        co_return;
    }

    std::optional<std::string> localText;
    std::function<void(const std::string&)> onLocal = [&localText](const std::string& t) { localText = t; };
    const std::string localPath = FirstLoadHelp::GetPersistentDataPath(listPath);
    co_await FirstLoadHelp::ILoadFileData(localPath, onLocal, nullptr);
    Versions remote = Resolve(fetched->text);
    if (std::optional<std::string> refused = FirstRefused(rules, remote)) {
        BroadcastError(std::move(fetched->text), listPath, &*refused);
        co_return;
    }
    Versions local = Resolve(localText.value_or(""));

    std::vector<std::string> stale, staleNames;
    for (const auto& [name, row] : local) {
        if (remote.ContainsKey(name)) continue;
        if (std::optional<std::string> file = FileOf(rules, name)) {
            stale.push_back(*file);
            staleNames.push_back(name);
        }
    }
    std::vector<Wanted> changed;
    for (const auto& [name, row] : remote) {
        const ABVersion* mine = local.TryGet(name);
        const bool current =
            mine && mine->Version >= row.Version && (!rules.fetchOnMd5Change || mine->MD5 == row.MD5);
        if (current) continue;
        if (std::optional<std::string> file = FileOf(rules, name)) changed.push_back({*file, row.MD5});
    }

    auto failed = std::make_shared<std::string>();
    co_await Download(rules, std::move(changed), failed);
    if (!failed->empty()) {
        Log::Error([&] { return "Remote Update Abort..." + *failed + " : " + listPath; }, LogColor::green);
        BroadcastError(std::move(fetched->text), listPath, failed.get());
        co_return;
    }

    // Stale files go only once the new ones are in, and before the list that drops them.
    if (!stale.empty()) {
        if (rules.logStaleDeletes)
            for (const std::string& name : staleNames) Log::Info([&] { return ">>>Delete " + name; }, LogColor::red);
        engine::Task<void> deleted = HotFixFiles::DeleteOnWorker(std::move(stale));
        co_await deleted;
    }
    out->remote = std::move(remote);
    out->listBytes = std::move(fetched->bytes);
    if (saveList && !HotFixFiles::Save(listPath, out->listBytes)) {
        BroadcastError(std::move(fetched->text), listPath, &listPath);
        co_return;
    }
    out->ok = true;
    Log::Info([&] { return "检测更新完成：" + listPath; }, LogColor::green);
}
