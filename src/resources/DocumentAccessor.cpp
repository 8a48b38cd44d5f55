#include "resources/DocumentAccessor.h"

#include <stdexcept>
#include <thread>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/ThreadPool.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "framework/WebReads.h"
#include "resources/AssetPathManager.h"

namespace NuvoFramework::NuvoTool {
namespace {

using engine::WebRequestResult;
using Bytes = engine::Bytes;
using Request = DocumentAccessor::Request;

bool UsePersistent() { return FrameworkConfig::Instance().UsePersistantPath; }
std::string PersistentPath(const std::string& p) { return AssetPathManager::Instance().GetPersistentDataPath(p); }
std::string PackagedUri(const std::string& p) { return AssetPathManager::Instance().GetStreamAssetDataPath(p, true); }

template <class T>
T BodyOf(const Request& r) {
    if constexpr (std::is_same_v<T, std::string>)
        return r->text();
    else
        return r->data();
}

template <class T>
std::optional<T> FetchBlocking(const std::string& uri) {
    auto request = engine::WebRequest::Get(uri);
    request->timeout = DocumentAccessor::SingleTimeout;
    request->SendWebRequest();
    // The network thread flips isDone, so this needs no frame to pass.
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::optional<T> body;
    if (request->result() == WebRequestResult::Success) body = BodyOf<T>(request);
    request->Dispose();
    return body;
}

/// The web read of steps shared by every `ILoadWebAsset` form.
engine::Routine WebAsset(std::string path, bool logError, bool logReceived, std::function<void(const Request&)> onSuccess,
                         std::function<void(const Request&)> onError) {
    WebReads::DisposeGuard guard{WebReads::Send(path, DocumentAccessor::SingleTimeout)};
    const Request& request = guard.request;
    co_await WebReads::Completed(request);
    const WebRequestResult result = request->result();
    switch (result) {
        case WebRequestResult::ConnectionError:
        case WebRequestResult::ProtocolError:
        case WebRequestResult::DataProcessingError:
            if (logError) Log::Info(std::string("  >Error: ") + engine::ToString(result) + " " + path, LogColor::green);
            if (onError) onError(request);
            break;
        case WebRequestResult::Success:
            if (logReceived) Log::Info(" >Received: >>" + request->text(), LogColor::green);
            if (onSuccess) onSuccess(request);
            break;
        case WebRequestResult::InProgress:
            break;
        default:
            Log::Error(std::string("  >UnknowError: ") + engine::ToString(result) + " " + path, LogColor::green);
    }
}

template <class T>
engine::Routine StreamAsset(std::string pathHalf, std::function<void(const T&)> callBack, std::function<void()> errorCallBack) {
    if (UsePersistent()) {
        co_await WebReads::ReadOnWorker<T>(PersistentPath(pathHalf), std::move(callBack), std::move(errorCallBack), false);
        co_return;
    }
    co_await WebAsset(
        PackagedUri(pathHalf), true, false,
        [callBack](const Request& r) {
            if (callBack) callBack(BodyOf<T>(r));
        },
        [errorCallBack](const Request&) {
            if (errorCallBack) errorCallBack();
        });
}

template <class T>
engine::Routine AllFiles(std::vector<std::string> pathList, DocumentAccessor::PathFormat format,
                         DocumentAccessor::EntryCallback<T> oneSuccess, DocumentAccessor::EntryCallback<T> oneError,
                         std::function<void()> allDone) {
    std::vector<engine::Task<std::optional<T>>> tasks;
    tasks.reserve(pathList.size());
    for (const std::string& entry : pathList) {
        std::string path = format ? format(entry) : entry;
        tasks.push_back(engine::ThreadPool::Run([path]() -> std::optional<T> { return WebReads::ReadWhole<T>(path); }));
    }
    co_await engine::WaitUntil{[&tasks] {
        for (auto& t : tasks)
            if (!t.IsCompleted()) return false;
        return true;
    }};
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        std::optional<T> content = tasks[i].IsFaulted() ? std::nullopt : tasks[i].Result();
        auto& report = content ? oneSuccess : oneError;
        if (report) report(pathList[i], content);
    }
    if (allDone) allDone();
}

template <class T>
engine::Routine ListStream(std::vector<std::string> list, DocumentAccessor::EntryCallback<T> oneSuccess,
                           DocumentAccessor::EntryCallback<T> oneError, std::function<void()> allDone,
                           DocumentAccessor::PathFormat pathFormat) {
    auto relative = [pathFormat](const std::string& p) { return pathFormat ? pathFormat(p) : p; };
    if (UsePersistent()) {
        co_await AllFiles<T>(
            std::move(list), [relative](const std::string& p) { return PersistentPath(relative(p)); },
            std::move(oneSuccess), std::move(oneError), std::move(allDone));
        co_return;
    }
    co_await DocumentAccessor::LoadAllWebPath(
        std::move(list), [relative](const std::string& p) { return PackagedUri(relative(p)); },
        [oneSuccess](const std::string& entry, const Request& r) {
            if (oneSuccess) oneSuccess(entry, BodyOf<T>(r));
        },
        [oneError](const std::string& entry, const Request&) {
            if (oneError) oneError(entry, std::nullopt);
        },
        std::move(allDone));
}

}  // namespace

std::optional<std::string> DocumentAccessor::LoadStreamAsstesStr(const std::string& pathHalf) {
    return LoadWebAssetStringSyn(PackagedUri(pathHalf));
}

std::optional<std::string> DocumentAccessor::LoadWebAssetStringSyn(const std::string& path) {
    return FetchBlocking<std::string>(path);
}

std::optional<Bytes> DocumentAccessor::LoadWebAssetSyn(const std::string& path) { return FetchBlocking<Bytes>(path); }

std::optional<std::string> DocumentAccessor::LoadFileDataStr(const std::string& path) {
    if (!engine::File::Exists(path)) return std::nullopt;
    auto text = engine::File::ReadAllText(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return text;
}

std::optional<Bytes> DocumentAccessor::LoadFileDataBytes(const std::string& path) {
    auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes) {
        Log::Error("LoadFileDataBytes", LogColor::green);
        Log::Error(path, LogColor::green);
        Log::Error(engine::File::Exists(path) ? "cannot read the file" : "file not found", LogColor::green);
    }
    return bytes;
}

std::optional<std::string> DocumentAccessor::ReadFile(const std::string& targetPath) {
    if (!engine::File::Exists(targetPath)) {
        engine::Console::Log("文件不存在:" + targetPath);
        return std::string();
    }
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::WindowsEditor) {
        auto text = engine::File::ReadAllText(targetPath);
        if (!text) engine::Console::LogError("File.ReadAllText error " + targetPath + "  cannot read the file");
        return text;
    }
    auto lines = engine::File::ReadAllLines(targetPath);
    if (!lines) return std::string();
    std::string text;
    for (auto& line : *lines) text += line + "\n";
    return text;
}

bool DocumentAccessor::IsFileExists(const std::string& fileFullPath) { return engine::File::Exists(fileFullPath); }

std::string DocumentAccessor::CheckRoute(const std::string& fileName) {
    auto& paths = AssetPathManager::Instance();
    std::string persistent = paths.GetPersistentDataPath(fileName);
    if (engine::File::Exists(persistent)) return persistent;
    if (engine::File::Exists(paths.GetTemporaryCachePath(fileName, false))) return paths.GetTemporaryCachePath(fileName, true);
    return paths.GetStreamAssetDataPath(fileName, true);
}

engine::Routine DocumentAccessor::ILoadStreamAsstes(std::string pathHalf, std::function<void(const std::string&)> callBack,
                                                    std::function<void()> errorCallBack) {
    return StreamAsset<std::string>(std::move(pathHalf), std::move(callBack), std::move(errorCallBack));
}

engine::Routine DocumentAccessor::ILoadStreamAsstes(std::string pathHalf, std::function<void(const Bytes&)> callBack,
                                                    std::function<void()> errorCallBack) {
    return StreamAsset<Bytes>(std::move(pathHalf), std::move(callBack), std::move(errorCallBack));
}

engine::Routine DocumentAccessor::ILoadFileData(std::string path, std::function<void(const std::string&)> callBack,
                                                std::function<void()> errorCallBack) {
    return WebReads::ReadOnWorker<std::string>(std::move(path), std::move(callBack), std::move(errorCallBack), false);
}

engine::Routine DocumentAccessor::ILoadFileData(std::string path, std::function<void(const Bytes&)> callBack,
                                                std::function<void()> errorCallBack) {
    return WebReads::ReadOnWorker<Bytes>(std::move(path), std::move(callBack), std::move(errorCallBack), false);
}

engine::Routine DocumentAccessor::ILoadWebAsset(std::string path, std::function<void(const Request&)> callBack,
                                                std::function<void(const Request&)> errorCallBack) {
    return WebAsset(std::move(path), true, false, std::move(callBack), std::move(errorCallBack));
}

engine::Routine DocumentAccessor::ILoadWebAsset(std::string path, std::function<void(const std::string&)> callBack,
                                                std::function<void(const Request&)> errorCallBack) {
    return ILoadWebAsset(std::move(path), true, std::move(callBack), std::move(errorCallBack));
}

engine::Routine DocumentAccessor::ILoadWebAsset(std::string path, bool isLog,
                                                std::function<void(const std::string&)> callBack,
                                                std::function<void(const Request&)> errorCallBack) {
    auto onSuccess = [callBack](const Request& r) {
        if (callBack) callBack(r->text());
    };
    return WebAsset(std::move(path), isLog, isLog, onSuccess, std::move(errorCallBack));
}

engine::Routine DocumentAccessor::ILoadListStreamAsstes(std::vector<std::string> list, EntryCallback<std::string> oneSuccess,
                                                        EntryCallback<std::string> oneError, std::function<void()> allDone,
                                                        PathFormat pathFromatFunc) {
    return ListStream<std::string>(std::move(list), std::move(oneSuccess), std::move(oneError), std::move(allDone),
                                   std::move(pathFromatFunc));
}

engine::Routine DocumentAccessor::ILoadListStreamAsstes(std::vector<std::string> list, EntryCallback<Bytes> oneSuccess,
                                                        EntryCallback<Bytes> oneError, std::function<void()> allDone,
                                                        PathFormat pathFromatFunc) {
    return ListStream<Bytes>(std::move(list), std::move(oneSuccess), std::move(oneError), std::move(allDone),
                             std::move(pathFromatFunc));
}

engine::Routine DocumentAccessor::LoadAllFilePath(std::vector<std::string> pathList, PathFormat format,
                                                  EntryCallback<std::string> oneSuccess, EntryCallback<std::string> oneError,
                                                  std::function<void()> allDone) {
    return AllFiles<std::string>(std::move(pathList), std::move(format), std::move(oneSuccess), std::move(oneError),
                                 std::move(allDone));
}

engine::Routine DocumentAccessor::LoadAllFilePath(std::vector<std::string> pathList, PathFormat format,
                                                  EntryCallback<Bytes> oneSuccess, EntryCallback<Bytes> oneError,
                                                  std::function<void()> allDone) {
    return AllFiles<Bytes>(std::move(pathList), std::move(format), std::move(oneSuccess), std::move(oneError),
                           std::move(allDone));
}

engine::Routine DocumentAccessor::LoadAllWebPath(std::vector<std::string> aPathAll, PathFormat format,
                                                 std::function<void(const std::string&, const Request&)> oneSuccess,
                                                 std::function<void(const std::string&, const Request&)> oneError,
                                                 std::function<void()> allDone) {
    auto onComplete = [oneSuccess, oneError](const std::string& entry, const Request& r) {
        const WebRequestResult result = r->result();
        if (result == WebRequestResult::Success) {
            if (oneSuccess) oneSuccess(entry, r);
        } else if (result != WebRequestResult::InProgress) {
            Log::Info("LoadAllWebPath> Error:" + r->error() + "   path:" + r->url(), LogColor::green);
            if (oneError) oneError(entry, r);
        }
    };
    return WebReads::Batch(std::move(aPathAll), std::move(format), ListTimeout, onComplete, std::move(allDone));
}

engine::Routine DocumentAccessor::TaskRunAllMethod(std::vector<std::function<void()>> actionList,
                                                   std::function<void(const std::function<void()>&)> aEndOneCallBack,
                                                   std::function<void()> aAllEndCallBack) {
    auto endOne = std::make_shared<std::function<void(const std::function<void()>&)>>(std::move(aEndOneCallBack));
    std::vector<engine::Task<void>> tasks;
    tasks.reserve(actionList.size());
    for (auto& action : actionList) {
        tasks.push_back(engine::ThreadPool::Run([action, endOne] {
            if (action) action();
            if (*endOne) (*endOne)(action);
        }));
    }
    co_await engine::WaitUntil{[&tasks] {
        for (auto& t : tasks)
            if (!t.IsCompleted()) return false;
        return true;
    }};
    for (auto& t : tasks) {
        if (!t.IsFaulted()) continue;
        try {
            std::rethrow_exception(t.Exception());
        } catch (const std::exception& e) {
            Log::Error("TaskRunAllMethod: an action failed: " + std::string(e.what()), LogColor::green);
        } catch (...) {
            Log::Error("TaskRunAllMethod: an action failed", LogColor::green);
        }
    }
    if (aAllEndCallBack) aAllEndCallBack();
}

}  // namespace NuvoFramework::NuvoTool
