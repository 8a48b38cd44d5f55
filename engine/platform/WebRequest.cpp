/*
 * Fetches http, https and file addresses, normally on background threads, and reports the end to
 * the main thread. A sent request becomes a job on one of two thread sets, with local files kept
 * apart from network transfers. The job stores the outcome, raises the done flag and then posts
 * the completion to the main thread's queue. The accessors look at the outcome only once that flag
 * is set. A second flag, raised by disposal, stops a running http transfer and drops the
 * completion.
 */
#include "engine/platform/WebRequest.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "engine/assets/AssetTestHooks.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Uri.h"
#include "engine/platform/WorkOrder.h"

namespace engine {
namespace {

using Outcome = WebRequest::Outcome;

/// Every request in flight has a thread of its own, since a list's requests all run
/// together; a thread whose request ended waits a while for the next one instead of
/// ending, so the many requests of a start-up share the few threads that run at once.
/// Threads that waited too long end and are reaped when the next request starts.
/// A set may hold at most `most` threads, its other requests waiting in turn.
class NetworkThreads {
public:
    explicit NetworkThreads(std::size_t most = SIZE_MAX) : most_(most) {}

    // Queues the work and adds a thread only when the free ones cannot cover the queue and the set
    // is below its limit. If one thread is free but has not yet taken the job queued for it, a new
    // job makes the queue two long, so a second thread starts.
    void Start(std::function<void()> work) {
        // The completion takes its place from where the request was sent.
        auto placed = [place = WorkOrder::Next(), work = std::move(work)] {
            WorkOrder::Scope scope(place);
            work();
        };
        // Inline work runs before the lock is taken and is not counted as running, so the idle
        // wait does not see it.
        if (inline_.load()) {
            placed();
            return;
        }
        std::lock_guard lock(mutex_);
        threads_.remove_if([](Entry& e) { return e.ended->load(); });
        queue_.push_back(std::move(placed));
        ++running_;
        if (free_ >= queue_.size() || threads_.size() >= most_) {
            wake_.notify_one();
            return;
        }
        // The new thread counts as free from here, since it lowers the count itself when it takes
        // a job. A further call made before it runs then counts it correctly.
        ++free_;
        auto ended = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({ended, std::jthread([this, ended] { Serve(*ended); })});
    }

    void SetInline(bool on) { inline_.store(on); }

    bool WaitIdleFor(double seconds) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return running_ == 0; });
    }

    // Jobs still queued are run before the threads end: a stopping thread leaves its loop only
    // when the queue is empty.
    ~NetworkThreads() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

private:
    static constexpr std::chrono::seconds kIdleLife{10};
    const std::size_t most_;

    // Holds the lock except while a job runs, so the queue and the counts change together.
    void Serve(std::atomic<bool>& ended) {
        std::unique_lock lock(mutex_);
        for (;;) {
            // The condition is tested once more when the time runs out, so a job queued at the
            // last moment is still taken.
            if (!wake_.wait_for(lock, kIdleLife, [this] { return stopping_ || !queue_.empty(); })) break;
            if (queue_.empty()) break;  // stopping
            std::function<void()> work = std::move(queue_.front());
            queue_.pop_front();
            --free_;
            lock.unlock();
            work();
            // Frees what the job holds, perhaps the last reference to a request, outside the lock
            // and before the job counts as ended.
            work = nullptr;
            lock.lock();
            ++free_;
            --running_;
            idle_.notify_all();
        }
        --free_;
        // Last: an ended thread is joined under the lock it no longer needs.
        ended.store(true);
    }

    struct Entry {
        std::shared_ptr<std::atomic<bool>> ended;
        std::jthread thread;
    };
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    std::atomic<bool> inline_{false};
    std::size_t free_ = 0;
    int running_ = 0;
    bool stopping_ = false;
    std::list<Entry> threads_;  // last: destroyed, so joined, first
};

NetworkThreads& Threads() {
    static NetworkThreads t;
    return t;
}

// A local file is read in a moment and never stalls on a peer, so a start's dozens of
// record reads share a few threads instead of making one each.
NetworkThreads& FileThreads() {
    static NetworkThreads t(4);
    return t;
}

Outcome Failure(WebRequestResult r, std::string error) {
    Outcome o;
    o.result = r;
    o.error = std::move(error);
    return o;
}

// Answers in the terms of an http transfer: a file that was read gets status 200, while a failure
// leaves the status at 0.
Outcome FetchFile(const Uri& uri) {
    const std::string path = uri.LocalPath();
    if (!File::Exists(path)) return Failure(WebRequestResult::ConnectionError, "Cannot connect to destination host");
    AssetTestHooks::WaitWhileHeld(path);
    auto bytes = File::ReadAllBytes(path);
    if (!bytes) return Failure(WebRequestResult::DataProcessingError, "Failed to read file");
    Outcome o;
    o.result = WebRequestResult::Success;
    o.responseCode = 200;
    o.body = std::move(*bytes);
    return o;
}

Outcome FetchHttp(const Uri& uri, int timeout, const std::atomic<bool>& cancelled) {
    using Clock = std::chrono::steady_clock;
    httplib::Client client(uri.Scheme() + "://" + uri.Authority());
    if (timeout > 0) {
        client.set_connection_timeout(timeout, 0);
        client.set_read_timeout(timeout, 0);
        client.set_write_timeout(timeout, 0);
    }
    client.set_follow_location(true);
    // Never left to the library's default: an https answer counts only from a trusted server.
    client.enable_server_certificate_verification(true);
    // The client's own limits apply to single connects, reads and writes, so a peer that keeps
    // sending a little would never reach them. With a timeout of 5, this deadline ends such a
    // transfer at the first piece that arrives after five seconds.
    const auto deadline = Clock::now() + std::chrono::seconds(timeout);
    auto timedOut = [&] { return timeout > 0 && Clock::now() >= deadline; };

    Outcome o;
    std::string reason;
    auto res = client.Get(
        uri.PathAndQuery(),
        [&](const httplib::Response& r) {
            o.responseCode = r.status;
            reason = r.reason;
            o.headers.assign(r.headers.begin(), r.headers.end());
            return !cancelled.load() && !timedOut();
        },
        [&](const char* data, std::size_t n) {
            o.body.insert(o.body.end(), data, data + n);
            return !cancelled.load() && !timedOut();
        });
    if (!res) {
        const httplib::Error err = res.error();
        // The deadline is asked again here because a transfer stopped by the callbacks comes back
        // as cancelled, which would hide that it ran out of time.
        if (err == httplib::Error::ConnectionTimeout || timedOut())
            return Failure(WebRequestResult::ConnectionError, "Request timeout");
        if (err == httplib::Error::Compression)
            return Failure(WebRequestResult::DataProcessingError, "Failed to decompress data");
        if (err == httplib::Error::SSLServerVerification)
            return Failure(WebRequestResult::ConnectionError,
                           "Unable to complete SSL connection: the server's certificate is not trusted");
        if (err == httplib::Error::SSLConnection)
            return Failure(WebRequestResult::ConnectionError, "Unable to complete SSL connection");
        if (err == httplib::Error::Connection)
            return Failure(WebRequestResult::ConnectionError, "Cannot connect to destination host");
        return Failure(WebRequestResult::ConnectionError, httplib::to_string(err));
    }
    // An error status keeps the headers and body received, so a caller can still read them. A 404
    // with the reason "Not Found" gives "HTTP/1.1 404 Not Found".
    if (o.responseCode >= 400) {
        o.result = WebRequestResult::ProtocolError;
        o.error = "HTTP/1.1 " + std::to_string(o.responseCode) + " " + reason;
    } else {
        o.result = WebRequestResult::Success;
    }
    return o;
}

Outcome Fetch(const std::string& url, int timeout, const std::atomic<bool>& cancelled) {
    Uri uri(url);
    if (uri.IsFile()) return FetchFile(uri);
    if ((uri.Scheme() != "http" && uri.Scheme() != "https") || uri.Authority().empty())
        return Failure(WebRequestResult::ConnectionError, "Cannot resolve destination host");
    return FetchHttp(uri, timeout, cancelled);
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const Bytes& NoBytes() {
    static const Bytes none;
    return none;
}

}  // namespace

const char* ToString(WebRequestResult r) {
    switch (r) {
        case WebRequestResult::InProgress: return "InProgress";
        case WebRequestResult::Success: return "Success";
        case WebRequestResult::ConnectionError: return "ConnectionError";
        case WebRequestResult::ProtocolError: return "ProtocolError";
        case WebRequestResult::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

bool WebRequest::WaitIdleFor(double seconds) {
    using Clock = std::chrono::steady_clock;
    // Both sets share one time limit: if the file reads take 2 of 5 seconds, the network threads
    // get the remaining 3.
    const auto start = Clock::now();
    if (!FileThreads().WaitIdleFor(seconds)) return false;
    return Threads().WaitIdleFor(std::max(0.0, seconds - std::chrono::duration<double>(Clock::now() - start).count()));
}

void WebRequest::SetInlineTransfers(bool on) {
    Threads().SetInline(on);
    FileThreads().SetInline(on);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

// The operation holds the request, but the request holds it only weakly, which avoids a cycle. The
// job and then the posted completion keep both alive, so a caller may drop its references after
// sending.
std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (auto live = op_.lock()) return live;
    auto op = std::make_shared<WebRequestAsyncOperation>();
    op->webRequest = shared_from_this();
    op_ = op;
    if (sent_) {
        // Sent before and its operation already dropped: answer with a finished one.
        if (isDone()) op->Complete();
        return op;
    }
    sent_ = true;
    (Uri(url_).IsFile() ? FileThreads() : Threads()).Start([self = shared_from_this(), op] {
        // The outcome is stored before the completion is posted, so handlers find the request
        // done.
        self->Finish(Fetch(self->url_, self->timeout, *self->disposed_));
        auto disposed = self->disposed_;
        MainThreadQueue::Post([op, disposed] {
            if (!disposed->load()) op->Complete();
        });
    });
    return op;
}

void WebRequest::SendBlocking() {
    if (sent_) return;
    sent_ = true;
    Finish(Fetch(url_, timeout, *disposed_));
}

// The release store comes after the outcome is written and pairs with the acquire loads of the
// readers. Raising the flag earlier would let another thread read a half-written outcome.
void WebRequest::Finish(Outcome outcome) {
    outcome_ = std::move(outcome);
    done_.store(true, std::memory_order_release);
    done_.notify_all();
}

// Returns at once if the flag is already set, so a transfer that ends just before the wait is not
// missed.
void WebRequest::WaitUntilDone() const {
    if (!sent_) return;
    done_.wait(false, std::memory_order_acquire);
}

bool WebRequest::isDone() const { return done_.load(std::memory_order_acquire); }

WebRequestResult WebRequest::result() const { return isDone() ? outcome_.result : WebRequestResult::InProgress; }

const std::string& WebRequest::error() const {
    static const std::string none;
    return isDone() ? outcome_.error : none;
}

long WebRequest::responseCode() const { return isDone() ? outcome_.responseCode : 0; }

// If a name occurs more than once, the first one stored is given.
std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    if (!isDone()) return std::nullopt;
    for (auto& [key, value] : outcome_.headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

const Bytes& WebRequest::data() const { return isDone() && !disposed() ? outcome_.body : NoBytes(); }

std::string WebRequest::text() const {
    const Bytes& b = data();
    // One copy of the whole body, not a byte at a time.
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// An http transfer looks at this flag when the headers and each piece of the body arrive. A file
// read does not look at it and runs to its end, but its completion is dropped all the same.
void WebRequest::Dispose() {
    disposed_->store(true);
    if (auto op = op_.lock()) op->completed.Clear();
}

}  // namespace engine
