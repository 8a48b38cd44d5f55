/*
 * Builds the addresses of packaged and persistent files, fetches such addresses over the web, and
 * reads or writes files on disk. The base address follows the framework config as it stands at the
 * call. Sending, waiting and worker reads are left to `WebReads`; the code here sorts finished
 * requests into success and error and passes them to handlers that may be null. A save is
 * synchronous and reports trouble by throwing, while the loads report through their handlers.
 */
#include "framework/FirstLoadHelp.h"

#include <stdexcept>

#include "engine/platform/Application.h"
#include "engine/platform/Path.h"
#include "engine/platform/Uri.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "framework/WebReads.h"

using engine::WebRequestResult;

namespace {

// `InProgress` and unknown results are no failure here, so callers test for them apart.
bool IsFailure(WebRequestResult r) {
    return r == WebRequestResult::ConnectionError || r == WebRequestResult::ProtocolError ||
           r == WebRequestResult::DataProcessingError;
}

std::string StreamAssetBase() {
    const auto& config = NuvoFramework::FrameworkConfig::Instance();
    return config.UseRemotePersistantPath ? config.RemoteUrlConfig : engine::Application::streamingAssetsPath();
}

// The joining slash is added whatever the parts hold, even for an empty path.
std::string Address(const std::string& base, const std::string& path) {
    engine::Uri uri(base + "/" + path);
    return engine::Uri::UnescapeWithBlanks(uri.AbsoluteUri());
}

}  // namespace

std::string FirstLoadHelp::GetPersistentDataPath(const std::string& path) {
    return engine::Application::persistentDataPath() + "/" + path;
}

std::string FirstLoadHelp::GetStreamAssetPath(const std::string& path) { return Address(StreamAssetBase(), path); }

std::function<std::string(const std::string&)> FirstLoadHelp::StreamAssetPaths() {
    std::string base = StreamAssetBase();
    // Behind a scheme the whole address is unescaped once, the path's part with the rest:
    // a path joins the base's address unescaped. A plain path is taken as written.
    if (base.find("://") == std::string::npos)
        return [base = std::move(base)](const std::string& path) { return Address(base, path); };
    // The prefix already has the joining slash from `Address`, so the path is appended directly.
    return [prefix = Address(base, "")](const std::string& path) {
        return prefix + engine::Uri::UnescapeWithBlanks(path);
    };
}

// The address and the handlers are taken by value because the coroutine goes on after its caller
// returned; a reference to a temporary would dangle once it suspends.
engine::Routine FirstLoadHelp::ILoadWebAsset(std::string address, WebHandler success, WebHandler error) {
    Log::Info(
        [&] {
            const engine::Uri uri(address);
            return "LoadAsset >路径:  >>AbsoluteUri : " + uri.AbsoluteUri() +
                   "  >>AbsolutePath: " + uri.AbsolutePath() + "  >>LocalPath: " + uri.LocalPath();
        },
        LogColor::green);
    // The guard lives as long as the coroutine's body, so the request is still usable in the
    // handlers and is disposed on the way out, also when a handler throws.
    WebReads::DisposeGuard guard{WebReads::Send(address, SingleTimeout)};
    const Request& request = guard.request;
    auto completed = WebReads::Completed(request);
    co_await completed;
    const WebRequestResult result = request->result();
    if (IsFailure(result)) {
        Log::Debug([&] { return std::string(" LeadLoadHelp >Error: ") + engine::ToString(result) + " " + address; },
                   LogColor::green);
        if (error) error(request);
    } else if (result == WebRequestResult::Success) {
        // A null handler is simply passed over; a successful request then ends without any report.
        if (request->isDone() && success) success(request);
    } else if (result != WebRequestResult::InProgress) {
        // An unknown result is only logged here and runs neither handler, whereas `LoadAllWebPath`
        // also passes it to its error handler.
        Log::Debug(
            [&] { return std::string(" LeadLoadHelp >UnknowError: ") + engine::ToString(result) + " " + address; },
            LogColor::green);
    }
    // The guard is still in scope during this wait, which puts the disposal one frame after the
    // handler.
    co_await engine::NextFrame{};
}

engine::Routine FirstLoadHelp::LoadAllWebPath(std::vector<std::string> paths,
                                              std::function<std::string(const std::string&)> formatter,
                                              PathWebHandler oneSuccess, PathWebHandler oneError,
                                              std::function<void()> allDone) {
    // Sorts one finished request of the batch. Failures and unknown results both reach `oneError`,
    // the latter with a log line as well; `InProgress` reaches neither handler.
    auto onComplete = [formatter, oneSuccess, oneError](const std::string& path, const Request& request) {
        const WebRequestResult result = request->result();
        if (result == WebRequestResult::Success) {
            if (oneSuccess) oneSuccess(path, request);
        } else if (IsFailure(result)) {
            if (oneError) oneError(path, request);
        } else if (result != WebRequestResult::InProgress) {
            Log::Info(
                [&] { return std::string("LoadAllWebPath>Error: ") + engine::ToString(result) + " " + request->url(); },
                LogColor::green);
            if (oneError) oneError(path, request);
        }
    };
    // With an empty list `allDone` runs at the start and the formatter isn't needed, so it may be
    // null then.
    co_await WebReads::Batch(std::move(paths), std::move(formatter), ListTimeout, onComplete, std::move(allDone));
}

bool FirstLoadHelp::IsFileExists(const std::string& path) { return engine::File::Exists(path); }

void FirstLoadHelp::SaveAsset2LocalFile(const std::string& path, const engine::Bytes& bytes) {
    // A bare file name has no folder part, so there is nothing to create for it.
    const std::string folder = engine::Path::GetDirectoryName(path);
    if (!folder.empty() && !engine::Path::CreateDirectory(folder))
        throw std::runtime_error("cannot create folder " + folder);
    DeleteFile(path);
    if (!engine::File::WriteAllBytes(path, bytes)) throw std::runtime_error("cannot write " + path);
}

void FirstLoadHelp::DeleteFile(const std::string& path) {
    // The check makes a missing file a no-op, which the first save of a new path passes through.
    if (engine::File::Exists(path)) engine::File::Delete(path);
}

std::optional<std::string> FirstLoadHelp::LoadFileDataStr(const std::string& path) {
    return engine::File::ReadAllText(path);
}

std::optional<engine::Bytes> FirstLoadHelp::LoadFileDataBytes(const std::string& path) {
    return engine::File::ReadAllBytes(path);
}

engine::Routine FirstLoadHelp::ILoadFileData(std::string path, std::function<void(const std::string&)> handler,
                                             std::function<void()> error, bool) {
    // No coroutine itself: it returns the routine `WebReads` makes, with the path and handlers
    // moved into it. The template argument decides whether the content arrives as text or as
    // bytes.
    return WebReads::ReadOnWorker<std::string>(std::move(path), std::move(handler), std::move(error), true);
}

engine::Routine FirstLoadHelp::ILoadFileData(std::string path, std::function<void(const engine::Bytes&)> handler,
                                             std::function<void()> error, bool) {
    return WebReads::ReadOnWorker<engine::Bytes>(std::move(path), std::move(handler), std::move(error), true);
}
