#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/File.h"
#include "engine/platform/WebRequest.h"

/// File and web helpers of the start-up, used before the resource services stand.
/// Routines run on the main thread; only whole-file reads go to a worker.
class FirstLoadHelp {
public:
    using Request = std::shared_ptr<engine::WebRequest>;
    using WebHandler = std::function<void(const Request&)>;
    using PathWebHandler = std::function<void(const std::string&, const Request&)>;

    static constexpr int SingleTimeout = 3;
    static constexpr int ListTimeout = 60;

    static void Inite() {}

    /// Persistent folder + "/" + `path`.
    static std::string GetPersistentDataPath(const std::string& path);
    /// Address of a packaged file: under `RemoteUrlConfig` when the framework config's
    /// `UseRemotePersistantPath` is set, else under the streaming-assets folder;
    /// unescaped, blanks as blanks.
    static std::string GetStreamAssetPath(const std::string& path);
    /// `GetStreamAssetPath` for the many files of one list: the base, as configured now,
    /// is read once and each path only escaped onto its address.
    static std::function<std::string(const std::string&)> StreamAssetPaths();

    /// GET with a 3 s time-out. The handlers get the finished request and must take what
    /// they need during the call: it is disposed one frame later.
    static engine::Routine ILoadWebAsset(std::string address, WebHandler success, WebHandler error);
    /// GETs every path at once with 60 s time-outs; the handlers get the path as listed.
    static engine::Routine LoadAllWebPath(std::vector<std::string> paths,
                                          std::function<std::string(const std::string&)> formatter,
                                          PathWebHandler oneSuccess, PathWebHandler oneError,
                                          std::function<void()> allDone);

    static bool IsFileExists(const std::string& path);
    /// Replaces the file with `bytes`, creating its folder; throws std::runtime_error on failure.
    static void SaveAsset2LocalFile(const std::string& path, const engine::Bytes& bytes);
    static void DeleteFile(const std::string& path);
    static std::optional<std::string> LoadFileDataStr(const std::string& path);
    static std::optional<engine::Bytes> LoadFileDataBytes(const std::string& path);

    /// Whole-file read on a worker, the handler on the main thread; a missing file runs
    /// only `error`, and the routine then ends after one frame. `isLog` is ignored.
    static engine::Routine ILoadFileData(std::string path, std::function<void(const std::string&)> handler,
                                         std::function<void()> error, bool isLog = false);
    static engine::Routine ILoadFileData(std::string path, std::function<void(const engine::Bytes&)> handler,
                                         std::function<void()> error, bool isLog = false);
};
