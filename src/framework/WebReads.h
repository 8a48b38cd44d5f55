#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/File.h"
#include "engine/platform/ThreadPool.h"
#include "engine/platform/WebRequest.h"

/// Building blocks shared by the boot helpers and the document reader: a request
/// awaited from a routine, a batch of requests in flight together, and a whole-file
/// read on a worker.
class WebReads {
public:
    using Request = std::shared_ptr<engine::WebRequest>;

    /// Disposes the request when the routine that owns the guard ends or is stopped.
    struct DisposeGuard {
        Request request;
        ~DisposeGuard() {
            if (request) request->Dispose();
        }
    };

    /// A sent GET with `timeout` seconds.
    static Request Send(const std::string& url, int timeout);
    /// Resumes once the request's completion reached the main thread.
    static engine::WaitUntil Completed(const Request& request);

    /// GETs every entry at once (`format` maps an entry to its URL, none: the entry
    /// itself); `onComplete` gets (entry, request) on the main thread as each one
    /// completes; `allDone` runs once every request completed, checked once per frame.
    /// Requests are disposed when the routine ends.
    static engine::Routine Batch(std::vector<std::string> entries, std::function<std::string(const std::string&)> format,
                                 int timeout, std::function<void(const std::string&, const Request&)> onComplete,
                                 std::function<void()> allDone);

    /// Reads the whole file on a worker and hands the content to `handler` on the main
    /// thread; a missing or unreadable file runs `error` instead (after one frame when
    /// `frameOnMissing`).
    template <class T>
    static engine::Routine ReadOnWorker(std::string path, std::function<void(const T&)> handler,
                                        std::function<void()> error, bool frameOnMissing) {
        if (!engine::File::Exists(path)) {
            if (error) error();
            if (frameOnMissing) co_await engine::NextFrame{};
            co_return;
        }
        auto task = engine::ThreadPool::Run([path]() -> std::optional<T> { return ReadWhole<T>(path); });
        std::optional<T> content = co_await task;
        if (content) {
            if (handler) handler(*content);
        } else if (error) {
            error();
        }
    }

    template <class T>
    static std::optional<T> ReadWhole(const std::string& path) {
        if constexpr (std::is_same_v<T, std::string>)
            return engine::File::ReadAllText(path);
        else
            return engine::File::ReadAllBytes(path);
    }
};
