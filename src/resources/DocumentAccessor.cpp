/*
 * Reads and writes text, bytes, text tables and JSON, either blocking the caller or as routines
 * that report through callbacks. The string and byte overloads forward to shared templates, where
 * `UsePersistent` chooses between disk reads on worker threads and web requests to the packaged
 * folder. Batch file reads wait for the whole list before they report, and web reads go through
 * `WebReads`. Saves take two ways: one replaces the file with the help of a second path, which
 * `LoadSaveText` can recover from, while the others overwrite the target in place.
 */
#include "resources/DocumentAccessor.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/core/JsonParse.h"
#include "engine/platform/Application.h"
#include "engine/platform/Uri.h"
#include "engine/platform/ThreadPool.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "framework/WebReads.h"
#include "resources/AssetPathManager.h"
#include "resources/ListText.h"

namespace NuvoFramework::NuvoTool {
namespace {

using engine::WebRequestResult;
using Bytes = engine::Bytes;
using Request = DocumentAccessor::Request;

// Not recursive: code that already holds it must not call `WriteFile`, nor the table form of
// `SaveText`, which ends there.
std::mutex g_writeLock;  // the class lock of WriteFile

// Asked again at each load, so a changed setting applies from the next load on.
bool UsePersistent() { return FrameworkConfig::Instance().UsePersistantPath; }
std::string PersistentPath(const std::string& p) { return AssetPathManager::Instance().GetPersistentDataPath(p); }
// The URI form, because the result is handed to a web request.
std::string PackagedUri(const std::string& p) { return AssetPathManager::Instance().GetStreamAssetDataPath(p, true); }

template <class T>
T BodyOf(const Request& r) {
    // The two branches return different types, so the choice must be made at compile time.
    if constexpr (std::is_same_v<T, std::string>)
        return r->text();
    else
        return r->data();
}

// Holds the calling thread until the request ends. Any result other than success becomes an empty
// optional, without a log line.
template <class T>
std::optional<T> FetchBlocking(const std::string& uri) {
    auto request = engine::WebRequest::Get(uri);
    request->timeout = DocumentAccessor::SingleTimeout;
    // The caller waits anyway: a thread of its own would only add its start-up.
    request->SendBlocking();
    std::optional<T> body;
    // The body is copied out before `Dispose`, after which the request is no longer used.
    if (request->result() == WebRequestResult::Success) body = BodyOf<T>(request);
    request->Dispose();
    return body;
}

/// The web read of steps shared by every `ILoadWebAsset` form.
engine::Routine WebAsset(std::string path, bool logError, bool logReceived, std::function<void(const Request&)> onSuccess,
                         std::function<void(const Request&)> onError) {
    // `request` below refers into this guard. The guard lives in the coroutine frame, so the
    // reference stays valid through the wait and both callbacks.
    WebReads::DisposeGuard guard{WebReads::Send(path, DocumentAccessor::SingleTimeout)};
    const Request& request = guard.request;
    auto completed = WebReads::Completed(request);
    co_await completed;
    const WebRequestResult result = request->result();
    switch (result) {
        // The three failure kinds share one path. `onError` runs whether or not logging is on, and
        // gets the request so that it can look at the cause.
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
        // Ends the routine without calling either callback.
        case WebRequestResult::InProgress:
            break;
        default:
            Log::Error(std::string("  >UnknowError: ") + engine::ToString(result) + " " + path, LogColor::green);
    }
}

// Gives both sources the same callbacks: the body on success, and a plain signal on failure. The
// web branch drops the request from its error callback to match the disk branch.
template <class T>
engine::Routine StreamAsset(std::string pathHalf, std::function<void(const T&)> callBack, std::function<void()> errorCallBack) {
    if (UsePersistent()) {
        co_await WebReads::ReadOnWorker<T>(PersistentPath(pathHalf), std::move(callBack), std::move(errorCallBack), false);
        co_return;
    }
    // Named, not temporaries of the co_await expression (see ListStream).
    std::function<void(const Request&)> success = [callBack](const Request& r) {
        if (callBack) callBack(BodyOf<T>(r));
    };
    std::function<void(const Request&)> error = [errorCallBack](const Request&) {
        if (errorCallBack) errorCallBack();
    };
    co_await WebAsset(PackagedUri(pathHalf), true, false, std::move(success), std::move(error));
}

// Reads the files side by side on the thread pool, but reports in list order once the last one has
// ended. With {a, b, c} and b unreadable, the calls are success a, error b, success c, then
// `allDone`. An empty list goes straight to `allDone`.
template <class T>
engine::Routine AllFiles(std::vector<std::string> pathList, DocumentAccessor::PathFormat format,
                         DocumentAccessor::EntryCallback<T> oneSuccess, DocumentAccessor::EntryCallback<T> oneError,
                         std::function<void()> allDone) {
    std::vector<engine::Task<std::optional<T>>> tasks;
    tasks.reserve(pathList.size());
    for (const std::string& entry : pathList) {
        // `format` runs here, not on a pool thread, so it need not be thread-safe. The task takes
        // its own copy of the finished path.
        std::string path = format ? format(entry) : entry;
        tasks.push_back(engine::ThreadPool::Run([path]() -> std::optional<T> { return WebReads::ReadWhole<T>(path); }));
    }
    // The condition refers to `tasks` in the coroutine frame, so the vector must stay in place
    // until the wait is over.
    engine::WaitUntil allEnded{[&tasks] {
        for (auto& t : tasks)
            if (!t.IsCompleted()) return false;
        return true;
    }};
    co_await allEnded;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // A read that threw counts as one without content, so a single bad file cannot stop the
        // reports for the rest.
        std::optional<T> content = tasks[i].IsFaulted() ? std::nullopt : tasks[i].Result();
        auto& report = content ? oneSuccess : oneError;
        // Callbacks get the entry as the caller listed it, not the formatted path.
        if (report) report(pathList[i], content);
    }
    if (allDone) allDone();
}

// Loads a list from the persistent or the packaged folder behind one set of callbacks, so callers
// need not know which source was used.
template <class T>
engine::Routine ListStream(std::vector<std::string> list, DocumentAccessor::EntryCallback<T> oneSuccess,
                           DocumentAccessor::EntryCallback<T> oneError, std::function<void()> allDone,
                           DocumentAccessor::PathFormat pathFormat) {
    // The caller's format works on the relative name, before the folder is put in front. Without a
    // format the entry itself is used.
    auto relative = [pathFormat](const std::string& p) { return pathFormat ? pathFormat(p) : p; };
    // Named, not temporaries of the co_await expression: g++ 12 destroys captures of such
    // temporaries twice.
    if (UsePersistent()) {
        DocumentAccessor::PathFormat persistent = [relative](const std::string& p) { return PersistentPath(relative(p)); };
        co_await AllFiles<T>(std::move(list), std::move(persistent), std::move(oneSuccess), std::move(oneError),
                             std::move(allDone));
        co_return;
    }
    DocumentAccessor::PathFormat packaged = [relative](const std::string& p) { return PackagedUri(relative(p)); };
    std::function<void(const std::string&, const Request&)> success = [oneSuccess](const std::string& entry,
                                                                                  const Request& r) {
        if (oneSuccess) oneSuccess(entry, BodyOf<T>(r));
    };
    // Passes an empty optional in place of the request, the same shape `AllFiles` gives for a file
    // it could not read.
    std::function<void(const std::string&, const Request&)> error = [oneError](const std::string& entry, const Request&) {
        if (oneError) oneError(entry, std::nullopt);
    };
    co_await DocumentAccessor::LoadAllWebPath(std::move(list), std::move(packaged), std::move(success), std::move(error),
                                              std::move(allDone));
}

// Each character of `chars` is a separator by itself, and an empty `chars` splits on white space.
// Separators in a row give empty fields: "a,,b" split on "," gives "a", "", "b". There is at least
// one field even for an empty line, so callers may use `front()`.
std::vector<std::string> SplitFields(const std::string& line, const std::string& chars) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        // The cast matters for bytes above 127, as in UTF-8 text: `isspace` is undefined for
        // negative values.
        bool separator = chars.empty() ? std::isspace(static_cast<unsigned char>(c)) != 0 : chars.find(c) != std::string::npos;
        if (separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Empties the target before writing, so a failure midway loses the old content. Binary mode keeps
// "\n" as it is on Windows. Throws if the file cannot be opened or written.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create " + path);
    out << text;
    // Output is buffered, so an error such as a full disk may show up at the flush; the check has
    // to come after it.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// Reads the packaged folder whatever `UsePersistent` says, unlike the routines of similar name.
std::optional<std::string> DocumentAccessor::LoadStreamAsstesStr(const std::string& pathHalf) {
    const std::string uri = PackagedUri(pathHalf);
    // A packaged file on this disk (every table) is read straight into its text, as the
    // request would give it; a request would copy its whole body once more.
    if (const engine::Uri parsed(uri); parsed.IsFile()) return engine::File::ReadAllText(parsed.LocalPath(), true);
    return LoadWebAssetStringSyn(uri);
}

std::optional<std::string> DocumentAccessor::LoadWebAssetStringSyn(const std::string& path) {
    return FetchBlocking<std::string>(path);
}

std::optional<Bytes> DocumentAccessor::LoadWebAssetSyn(const std::string& path) { return FetchBlocking<Bytes>(path); }

// Separates two failures: a missing file gives an empty optional, while a file that exists but
// cannot be read throws.
std::optional<std::string> DocumentAccessor::LoadFileDataStr(const std::string& path) {
    if (!engine::File::Exists(path)) return std::nullopt;
    auto text = engine::File::ReadAllText(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    return text;
}

// Does not throw for a missing or unreadable file: both are logged and give an empty optional.
std::optional<Bytes> DocumentAccessor::LoadFileDataBytes(const std::string& path) {
    auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes) {
        Log::Error("LoadFileDataBytes", LogColor::green);
        Log::Error(path, LogColor::green);
        // Looked up after the failed read, just to choose the wording of the log.
        Log::Error(engine::File::Exists(path) ? "cannot read the file" : "file not found", LogColor::green);
    }
    return bytes;
}

// A missing file gives an empty string, not an empty optional. The empty optional is left for a
// failed read on Android or Windows; on other platforms that also gives an empty string.
std::optional<std::string> DocumentAccessor::ReadFile(const std::string& targetPath) {
    if (!engine::File::Exists(targetPath)) {
        engine::Console::Log("文件不存在:" + targetPath);
        return std::string();
    }
    const auto platform = engine::Application::platform();
    if (platform == engine::Platform::Android || platform == engine::Platform::Windows) {
        auto text = engine::File::ReadAllText(targetPath);
        if (!text) engine::Console::LogError("File.ReadAllText error " + targetPath + "  cannot read the file");
        return text;
    }
    // Other platforms rebuild the text line by line with "\n" after each, so the lines "a" and "b"
    // become "a\nb\n", whatever the file's own ending was.
    auto lines = engine::File::ReadAllLines(targetPath);
    if (!lines) return std::string();
    std::string text;
    for (auto& line : *lines) text += line + "\n";
    return text;
}

bool DocumentAccessor::IsFileExists(const std::string& fileFullPath) { return engine::File::Exists(fileFullPath); }

// Looks in the persistent folder, then the temporary cache, and falls back to the packaged folder
// without checking that the file is there. The persistent result is a plain path, the other two
// are URIs.
std::string DocumentAccessor::CheckRoute(const std::string& fileName) {
    auto& paths = AssetPathManager::Instance();
    std::string persistent = paths.GetPersistentDataPath(fileName);
    if (engine::File::Exists(persistent)) return persistent;
    // The existence test needs the plain path, while the caller gets the URI form of the same
    // file.
    if (engine::File::Exists(paths.GetTemporaryCachePath(fileName, false))) return paths.GetTemporaryCachePath(fileName, true);
    return paths.GetStreamAssetDataPath(fileName, true);
}

// The callback's parameter type picks the string or the byte overload, so a lambda has to spell
// that type out.
engine::Routine DocumentAccessor::ILoadStreamAsstes(std::string pathHalf, std::function<void(const std::string&)> callBack,
                                                    std::function<void()> errorCallBack) {
    return StreamAsset<std::string>(std::move(pathHalf), std::move(callBack), std::move(errorCallBack));
}

engine::Routine DocumentAccessor::ILoadStreamAsstes(std::string pathHalf, std::function<void(const Bytes&)> callBack,
                                                    std::function<void()> errorCallBack) {
    return StreamAsset<Bytes>(std::move(pathHalf), std::move(callBack), std::move(errorCallBack));
}

// Takes `path` as given and does not consult `UsePersistent`.
engine::Routine DocumentAccessor::ILoadFileData(std::string path, std::function<void(const std::string&)> callBack,
                                                std::function<void()> errorCallBack) {
    return WebReads::ReadOnWorker<std::string>(std::move(path), std::move(callBack), std::move(errorCallBack), false);
}

engine::Routine DocumentAccessor::ILoadFileData(std::string path, std::function<void(const Bytes&)> callBack,
                                                std::function<void()> errorCallBack) {
    return WebReads::ReadOnWorker<Bytes>(std::move(path), std::move(callBack), std::move(errorCallBack), false);
}

// Logs failures but not the received body, which need not be text.
engine::Routine DocumentAccessor::ILoadWebAsset(std::string path, std::function<void(const Request&)> callBack,
                                                std::function<void(const Request&)> errorCallBack) {
    return WebAsset(std::move(path), true, false, std::move(callBack), std::move(errorCallBack));
}

// Passes true for `isLog`, so the whole received text goes to the log. Use the overload below with
// false for large or private bodies.
engine::Routine DocumentAccessor::ILoadWebAsset(std::string path, std::function<void(const std::string&)> callBack,
                                                std::function<void(const Request&)> errorCallBack) {
    return ILoadWebAsset(std::move(path), true, std::move(callBack), std::move(errorCallBack));
}

// `isLog` governs both the error line and the received text; the callbacks run either way.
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

// `format` turns an entry into the full path to read; without one, the entries must already be
// full paths.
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

// Unlike the file lists, the callbacks receive the finished request, so the caller can take text,
// bytes or the error from it. Requests here run under `ListTimeout`, not `SingleTimeout`.
engine::Routine DocumentAccessor::LoadAllWebPath(std::vector<std::string> aPathAll, PathFormat format,
                                                 std::function<void(const std::string&, const Request&)> oneSuccess,
                                                 std::function<void(const std::string&, const Request&)> oneError,
                                                 std::function<void()> allDone) {
    auto onComplete = [oneSuccess, oneError](const std::string& entry, const Request& r) {
        const WebRequestResult result = r->result();
        if (result == WebRequestResult::Success) {
            if (oneSuccess) oneSuccess(entry, r);
        } else if (result != WebRequestResult::InProgress) {
            // Reached for each finished result other than success. A request still in progress
            // reports nothing.
            Log::Info("LoadAllWebPath> Error:" + r->error() + "   path:" + r->url(), LogColor::green);
            if (oneError) oneError(entry, r);
        }
    };
    return WebReads::Batch(std::move(aPathAll), std::move(format), ListTimeout, onComplete, std::move(allDone));
}

// Runs the actions on the thread pool, where they may overlap. `aEndOneCallBack` runs on the same
// pool threads, possibly several at a time, so it must be thread-safe. `aAllEndCallBack` runs in
// the routine itself after the wait.
engine::Routine DocumentAccessor::TaskRunAllMethod(std::vector<std::function<void()>> actionList,
                                                   std::function<void(const std::function<void()>&)> aEndOneCallBack,
                                                   std::function<void()> aAllEndCallBack) {
    // All tasks share this one callback object, so any state it carries is common to them instead
    // of copied per task.
    auto endOne = std::make_shared<std::function<void(const std::function<void()>&)>>(std::move(aEndOneCallBack));
    std::vector<engine::Task<void>> tasks;
    tasks.reserve(actionList.size());
    for (auto& action : actionList) {
        tasks.push_back(engine::ThreadPool::Run([action, endOne] {
            // An empty action is skipped but still reported as ended. One that throws is not
            // reported: its exception stays in the task and is logged after the wait.
            if (action) action();
            if (*endOne) (*endOne)(action);
        }));
    }
    engine::WaitUntil allEnded{[&tasks] {
        for (auto& t : tasks)
            if (!t.IsCompleted()) return false;
        return true;
    }};
    co_await allEnded;
    for (auto& t : tasks) {
        if (!t.IsFaulted()) continue;
        // Rethrowing is the way to reach the message inside a stored exception. It is caught right
        // here, so the remaining tasks are still examined.
        try {
            std::rethrow_exception(t.Exception());
        } catch (const std::exception& e) {
            Log::Error("TaskRunAllMethod: an action failed: " + std::string(e.what()), LogColor::green);
        } catch (...) {
            Log::Error("TaskRunAllMethod: an action failed", LogColor::green);
        }
    }
    // Runs even when some actions failed; the failures appear in the log alone.
    if (aAllEndCallBack) aAllEndCallBack();
}

// Failure comes back as false rather than as an exception. `LoadSaveText` builds the second path
// with the same suffix, so the two must change together.
bool DocumentAccessor::SaveText(const std::string& strData, const std::string& dataPath, bool logFailure) {
    std::string error;
    if (engine::File::ReplaceAtomically(dataPath, dataPath + OriginSuffix, Bytes(strData.begin(), strData.end()), error))
        return true;
    if (logFailure) Log::Warning("SaveText: Rename File Failed." + error, LogColor::green);
    return false;
}

// Counterpart of the replacing `SaveText`: if the file is gone but its second path exists, that
// one is moved back first. When both exist, `dataPath` is read and the other is left alone. When
// neither exists, the result is an empty optional.
std::optional<std::string> DocumentAccessor::LoadSaveText(const std::string& dataPath) {
    const std::string origin = dataPath + OriginSuffix;
    if (!engine::File::Exists(dataPath) && engine::File::Exists(origin)) {
        std::error_code ec;
        std::filesystem::rename(origin, dataPath, ec);
        // Stops here rather than returning an empty optional, which a caller would take to mean
        // that nothing was ever saved.
        if (ec) throw std::runtime_error("cannot recover " + dataPath + " from " + origin + ": " + ec.message());
        Log::Warning("SaveText: recovered " + dataPath + " from " + origin, LogColor::green);
    }
    return LoadFileDataStr(dataPath);
}

void DocumentAccessor::SaveAsset2LocalFile(const std::string& dataPath, const Bytes& info) {
    FirstLoadHelp::SaveAsset2LocalFile(dataPath, info);
}

// Adds one "\n" to the text, so "a" is stored as "a\n". The lock covers the whole write, keeping
// two calls from mixing their output. Throws if writing fails.
void DocumentAccessor::WriteFile(const std::string& sb, const std::string& targetPath) {
    std::lock_guard lock(g_writeLock);
    WriteText(targetPath, sb + "\n");
}

// Writes one line per row with `identifier` between fields. With `append` "h", the row {"1", "x"}
// and ",", the text is "h\n1,x\n", and `WriteFile` adds a final empty line, which `OpenText`
// skips.
void DocumentAccessor::SaveText(const TextTable& targetList, const std::string& dataPath,
                                const std::optional<std::string>& append, const std::string& identifier) {
    std::string text;
    if (append) text += *append + "\n";
    // The key is not written separately: in rows made by `OpenText` it is already the first field.
    for (const auto& [key, fields] : targetList) {
        for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? identifier : "") + fields[i];
        text += "\n";
    }
    WriteFile(text, dataPath);
}

// Returns a reference to the stored rule, so callers replace it by assignment. The first call
// installs a rule that accepts every row, and registers a hook that puts it back on a reset;
// `hooked` keeps later calls from undoing an assignment or adding more hooks.
DocumentAccessor::AdditionalCondition& DocumentAccessor::ReadTextAdditionalCondition() {
    static AdditionalCondition rule;
    static bool hooked = false;
    auto always = [](const std::vector<std::string>&, const TextTable&) { return true; };
    if (!hooked) {
        hooked = true;
        rule = always;
        engine::AddResetHook([always] { rule = always; });
    }
    return rule;
}

// With `isContent`, `path` is the table text itself rather than a file name. Rows are keyed by
// their first field, which also stays in the row: "1,x" gives key "1" and fields {"1", "x"}.
DocumentAccessor::TextTable DocumentAccessor::OpenText(const std::string& path, bool isContent, const std::string& chars) {
    TextTable table;
    if (isContent) {
        for (std::string_view segment : ListText::Split(path, "\r\n")) {
            std::string line(segment);
            if (line.empty()) continue;
            auto fields = SplitFields(line, chars);
            // Copied, not moved, and taken before `fields` is moved into the table.
            std::string key = fields.front();
            // Content rows go into the table without asking the rule about repeated keys.
            table.Set(std::move(key), std::move(fields));
        }
        return table;
    }
    auto lines = engine::File::ReadAllLines(path);
    if (!lines) throw std::runtime_error("cannot read the text table " + path);
    for (const std::string& line : *lines) {
        if (line.empty()) continue;
        auto fields = SplitFields(line, chars);
        std::string key = fields.front();
        // For a repeated key the rule sees the new row and the table so far; false keeps the
        // earlier row. Keys seen for the first time do not consult it.
        if (table.ContainsKey(key) && !ReadTextAdditionalCondition()(fields, table)) continue;
        table.Set(std::move(key), std::move(fields));
    }
    return table;
}

// Both results are plain paths, because they go to file functions and not to a web request.
std::string DocumentAccessor::JsonPath(const std::string& jsonRelativePath, bool usePersistPath) {
    auto& paths = AssetPathManager::Instance();
    return usePersistPath ? paths.GetPersistentDataPath(jsonRelativePath)
                          : paths.GetStreamAssetDataPath(jsonRelativePath, false);
}

// Compact JSON without a closing newline. Throws if the file cannot be written.
void DocumentAccessor::SaveAsset2LocalFileByJson(const nlohmann::json& jsonData, const std::string& dataPath) {
    WriteText(dataPath, jsonData.dump());
}

// Calls `convert` at most once, before returning. If the file cannot be read it returns without a
// call or a log line, so callers must prepare their default result beforehand.
void DocumentAccessor::ConvertJson(const std::string& jsonRelativePath, bool usePersistPath,
                                   const std::function<void(const nlohmann::json&)>& convert) {
    const std::string path = JsonPath(jsonRelativePath, usePersistPath);
    auto text = engine::File::ReadAllText(path);
    if (!text) return;
    // `convert` runs inside the try as well, so valid JSON of the wrong shape is logged like
    // broken JSON. Exceptions of other kinds pass on to the caller.
    try {
        convert(engine::ParseJson<nlohmann::json>(*text));
    } catch (const nlohmann::json::exception& e) {
        Log::Error("ToObject: " + path + " cannot be read as JSON: " + e.what(), LogColor::green);
    }
}

// The result is an empty `any` if the file is unreadable, the JSON is rejected or `converType` is
// empty, so check `has_value()` before casting.
std::any DocumentAccessor::ToObject(const std::string& jsonRelativePath, bool usePersistPath, const JsonType& converType) {
    std::any result;
    ConvertJson(jsonRelativePath, usePersistPath, [&](const nlohmann::json& j) {
        if (converType) result = converType(j);
    });
    return result;
}

}  // namespace NuvoFramework::NuvoTool

HD_SINGLETON_INSTANTIATE(NuvoFramework::NuvoTool::DocumentAccessor);
