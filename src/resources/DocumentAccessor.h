#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/File.h"
#include "engine/platform/WebRequest.h"
#include "framework/Singleton.h"

namespace NuvoFramework::NuvoTool {

/// Every read of a data file goes through here; it hides whether the file is packaged,
/// in the persistent folder or in the temporary cache. Routines and callbacks run on
/// the main thread (worker reads aside); an absent callback is skipped.
class DocumentAccessor : public NuvoFramework::Singleton::Singleton<DocumentAccessor> {
public:
    using Bytes = engine::Bytes;
    using Request = std::shared_ptr<engine::WebRequest>;
    template <class T>
    using EntryCallback = std::function<void(const std::string&, const std::optional<T>&)>;
    using PathFormat = std::function<std::string(const std::string&)>;

    static constexpr int SingleTimeout = 3;
    static constexpr int ListTimeout = 60;

    static void Inite() {}

    // Synchronous reads; they block the calling thread.

    /// Text of the packaged file at `pathHalf` (relative, "/" separated), or nullopt when
    /// it is missing. Blocks the calling thread for at most 3 s; logs nothing.
    static std::optional<std::string> LoadStreamAsstesStr(const std::string& pathHalf);
    /// The body of a GET of the full URI `path` (3 s), or nullopt; logs nothing.
    static std::optional<std::string> LoadWebAssetStringSyn(const std::string& path);
    static std::optional<Bytes> LoadWebAssetSyn(const std::string& path);
    /// Nullopt when the file does not exist; other read failures throw std::runtime_error.
    static std::optional<std::string> LoadFileDataStr(const std::string& path);
    /// Nullopt on any failure, after logging it.
    static std::optional<Bytes> LoadFileDataBytes(const std::string& path);
    /// "" for a missing file (logged); nullopt or "" for a failed read, by platform.
    static std::optional<std::string> ReadFile(const std::string& targetPath);
    static bool IsFileExists(const std::string& fileFullPath);
    /// The persistent copy, else the temporary-cache URI, else the packaged URI (untested).
    static std::string CheckRoute(const std::string& fileName);

    // Routines.

    /// By `UsePersistantPath`: a worker read of the persistent copy, or a web read of the
    /// packaged URI.
    static engine::Routine ILoadStreamAsstes(std::string pathHalf, std::function<void(const std::string&)> callBack,
                                             std::function<void()> errorCallBack);
    static engine::Routine ILoadStreamAsstes(std::string pathHalf, std::function<void(const Bytes&)> callBack,
                                             std::function<void()> errorCallBack);
    /// A worker read of a plain file; a missing file calls `errorCallBack` and ends.
    static engine::Routine ILoadFileData(std::string path, std::function<void(const std::string&)> callBack,
                                         std::function<void()> errorCallBack);
    static engine::Routine ILoadFileData(std::string path, std::function<void(const Bytes&)> callBack,
                                         std::function<void()> errorCallBack);
    /// A GET with 3 s; failures are logged, then `errorCallBack` gets the request.
    static engine::Routine ILoadWebAsset(std::string path, std::function<void(const Request&)> callBack,
                                         std::function<void(const Request&)> errorCallBack);
    static engine::Routine ILoadWebAsset(std::string path, std::function<void(const std::string&)> callBack,
                                         std::function<void(const Request&)> errorCallBack);
    /// Logs failures and received bodies only when `isLog`.
    static engine::Routine ILoadWebAsset(std::string path, bool isLog, std::function<void(const std::string&)> callBack,
                                         std::function<void(const Request&)> errorCallBack);

    /// Many relative paths at once; the callbacks get the list entry as given.
    static engine::Routine ILoadListStreamAsstes(std::vector<std::string> pathHalfList,
                                                 EntryCallback<std::string> aDownEndOneSuccessCallBack,
                                                 EntryCallback<std::string> aDownEndOneErrorCallBack,
                                                 std::function<void()> aDownEndAllSuccessCallBack,
                                                 PathFormat pathFromatFunc = nullptr);
    static engine::Routine ILoadListStreamAsstes(std::vector<std::string> pathHalfList,
                                                 EntryCallback<Bytes> aDownEndOneSuccessCallBack,
                                                 EntryCallback<Bytes> aDownEndOneErrorCallBack,
                                                 std::function<void()> aDownEndAllSuccessCallBack,
                                                 PathFormat pathFromatFunc = nullptr);
    /// Worker reads of every file; results come together, in list order, once all ended.
    static engine::Routine LoadAllFilePath(std::vector<std::string> pathList, PathFormat aFormatPathFunc,
                                           EntryCallback<std::string> aDownEndOneSuccessCallBack,
                                           EntryCallback<std::string> aDownEndOneErrorCallBack,
                                           std::function<void()> aDownEndAllSuccessCallBack);
    static engine::Routine LoadAllFilePath(std::vector<std::string> pathList, PathFormat aFormatPathFunc,
                                           EntryCallback<Bytes> aDownEndOneSuccessCallBack,
                                           EntryCallback<Bytes> aDownEndOneErrorCallBack,
                                           std::function<void()> aDownEndAllSuccessCallBack);
    /// GETs with 60 s each, reported one by one as they complete.
    static engine::Routine LoadAllWebPath(std::vector<std::string> aPathAll, PathFormat aFormatPathFunc,
                                          std::function<void(const std::string&, const Request&)> aDownEndOneSuccessCallBack,
                                          std::function<void(const std::string&, const Request&)> aDownEndOneErrorCallBack,
                                          std::function<void()> aDownEndAllSuccessCallBack);
    /// Runs every action on a worker, each followed there by `aEndOneCallBack`; then
    /// `aAllEndCallBack` once on the main thread. Actions must not touch the scene.
    static engine::Routine TaskRunAllMethod(std::vector<std::function<void()>> actionList,
                                            std::function<void(const std::function<void()>&)> aEndOneCallBack,
                                            std::function<void()> aAllEndCallBack);
};

}  // namespace NuvoFramework::NuvoTool

using NuvoFramework::NuvoTool::DocumentAccessor;
