#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "engine/platform/File.h"
#include "engine/platform/WebRequest.h"
#include "framework/OrderedMap.h"
#include "framework/Singleton.h"

namespace NuvoFramework::NuvoTool {

/// Every read of a data file goes through here; it hides whether the file is packaged,
/// in the persistent folder or in the temporary cache. Routines and callbacks run on
/// the main thread (worker reads aside); an absent callback is skipped. The writes are
/// synchronous on the calling thread; only `WriteFile` locks.
class DocumentAccessor : public NuvoFramework::Singleton::Singleton<DocumentAccessor> {
public:
    using Bytes = engine::Bytes;
    using Request = std::shared_ptr<engine::WebRequest>;
    template <class T>
    using EntryCallback = std::function<void(const std::string&, const std::optional<T>&)>;
    using PathFormat = std::function<std::string(const std::string&)>;

    /// Lines of separated fields by their first field, which stays the list's first
    /// element; enumerates in insertion order, a replaced key keeps its place.
    using TextTable = NuvoFramework::OrderedMap<std::string, std::vector<std::string>>;
    /// Asked when a table file repeats a key: true lets the new line replace the old one.
    using AdditionalCondition = std::function<bool(const std::vector<std::string>&, const TextTable&)>;
    /// Turns a JSON value into the object the caller asked for.
    using JsonType = std::function<std::any(const nlohmann::json&)>;

    static constexpr int SingleTimeout = 3;
    static constexpr int ListTimeout = 60;
    static constexpr const char* OriginSuffix = ".origin";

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

    // Writing.

    /// Replaces the file's content through `dataPath` + ".origin" (written, synced, then
    /// renamed over the file in one step). False after the warning "SaveText: Rename File
    /// Failed." + the reason; the old content is then intact, so the caller keeps its
    /// record dirty and tries again; a caller retrying every frame passes `logFailure`
    /// false after the first warning. Never throws.
    static bool SaveText(const std::string& strData, const std::string& dataPath, bool logFailure = true);
    /// The text of a file written by `SaveText`. When the file is missing but its ".origin"
    /// is there (a save cut short before its rename), that file is moved into place first.
    /// Nullopt when neither exists; other read failures throw std::runtime_error.
    static std::optional<std::string> LoadSaveText(const std::string& dataPath);
    /// Creates the folder, replaces the file with `info`; throws std::runtime_error.
    static void SaveAsset2LocalFile(const std::string& dataPath, const Bytes& info);
    /// Under one lock for the class: creates or truncates the file and writes `sb` and a
    /// newline. Throws std::runtime_error, after releasing the lock.
    static void WriteFile(const std::string& sb, const std::string& targetPath);
    /// Writes `append` (when given) and every entry's fields joined by `identifier`, each
    /// followed by a newline, through `WriteFile`.
    static void SaveText(const TextTable& targetList, const std::string& dataPath,
                         const std::optional<std::string>& append, const std::string& identifier);
    /// A table from the file at `path`, or from `path` itself when `isContent`; fields are
    /// split at each character of `chars` (at white space when it is empty). A missing
    /// file throws std::runtime_error.
    static TextTable OpenText(const std::string& path, bool isContent, const std::string& chars);
    /// The rule for repeated keys of table files; answers true until replaced.
    static AdditionalCondition& ReadTextAdditionalCondition();

    /// Writes `customClass` as JSON to the persistent folder (`usePersistPath`) or the
    /// packaged folder; the folder must exist. Throws on failure.
    template <class T>
    static void ToLocalJson(const T& customClass, const std::string& jsonRelativePath, bool usePersistPath) {
        SaveAsset2LocalFileByJson(nlohmann::json(customClass), JsonPath(jsonRelativePath, usePersistPath));
    }
    /// Creates or overwrites the file with the JSON text; throws std::runtime_error.
    static void SaveAsset2LocalFileByJson(const nlohmann::json& jsonData, const std::string& dataPath);
    /// The object read from the JSON file. A missing file gives nullopt without a log line
    /// (the reader is handed no text); a file that is not valid JSON, or not of that
    /// shape, gives nullopt after an error line naming the file.
    template <class T>
    static std::optional<T> ToObject(const std::string& jsonRelativePath, bool usePersistPath) {
        std::optional<T> result;
        ConvertJson(jsonRelativePath, usePersistPath, [&result](const nlohmann::json& j) { result = j.get<T>(); });
        return result;
    }
    /// The same with the conversion given at run time; an empty `std::any` for none.
    static std::any ToObject(const std::string& jsonRelativePath, bool usePersistPath, const JsonType& converType);
    /// Persistent folder + "/" + the path, or the packaged file's absolute path.
    static std::string JsonPath(const std::string& jsonRelativePath, bool usePersistPath);

private:
    static void ConvertJson(const std::string& jsonRelativePath, bool usePersistPath,
                            const std::function<void(const nlohmann::json&)>& convert);
};

}  // namespace NuvoFramework::NuvoTool

using NuvoFramework::NuvoTool::DocumentAccessor;

HD_SINGLETON_EXTERN(NuvoFramework::NuvoTool::DocumentAccessor);
