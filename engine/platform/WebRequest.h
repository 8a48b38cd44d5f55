#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/platform/File.h"

namespace engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

/// "Success", "ConnectionError", ...
const char* ToString(WebRequestResult r);

class WebRequest;

/// The background part of a sent request: `isDone` and `completed` come on the main
/// thread (queue phase) once the network thread has finished.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    std::shared_ptr<WebRequest> webRequest;
};

/// A GET of an http(s) or file:// address. The transfer runs on a network thread and
/// never blocks the frame; `isDone` flips on that thread, so a caller may spin on it.
/// Results read as empty until the request is done.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// Waits at most `seconds` until no request is in flight (each finished one has posted
    /// its completion to the main thread); true when none is.
    static bool WaitIdleFor(double seconds);
    /// A test hook. On, every later transfer runs at once on the thread that sends it,
    /// inside `SendWebRequest`; its completion still comes in the main thread's queue
    /// phase, in the same order as from the network threads. For harnesses that read
    /// file:// addresses by the thousand; an http transfer then blocks the sender.
    static void SetInlineTransfers(bool on);

    /// Whole seconds for the whole transfer; 0 leaves the client's defaults.
    int timeout = 0;

    const std::string& url() const { return url_; }
    /// Starts the transfer once; later calls give the same operation.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();

    /// Runs the transfer on the calling thread and returns when it has finished, for a
    /// caller that would only wait for it (no network thread, no completion event). Does
    /// nothing for a request already sent.
    void SendBlocking();

    bool isDone() const;
    /// Blocks the calling thread until the transfer has finished, at once after the
    /// last byte (never on the network thread of this request). Returns at once for a
    /// request never sent.
    void WaitUntilDone() const;
    WebRequestResult result() const;
    const std::string& error() const;
    long responseCode() const;
    /// A response header by name (any letter case); nullopt when absent.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    /// The body as bytes and as UTF-8 text; empty after `Dispose`.
    const Bytes& data() const;
    std::string text() const;

    /// Releases the body and the completion handlers; a transfer still running is
    /// cancelled and its completion is dropped.
    void Dispose();
    bool disposed() const { return disposed_->load(); }

    struct Outcome {
        WebRequestResult result = WebRequestResult::InProgress;
        std::string error;
        long responseCode = 0;
        std::vector<std::pair<std::string, std::string>> headers;
        Bytes body;
    };

private:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    void Finish(Outcome outcome);

    std::string url_;
    std::shared_ptr<std::atomic<bool>> disposed_ = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> done_{false};
    Outcome outcome_;  // written by the network thread before `done_`
    std::weak_ptr<WebRequestAsyncOperation> op_;
    bool sent_ = false;
};

}  // namespace engine
