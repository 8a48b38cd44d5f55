/*
 * Writes a file through a temporary one and a rename, either at once or from a pool job. Deferred
 * texts sit in a map behind one mutex; the first text for a path submits a job, and that job keeps
 * writing until the path has nothing waiting. `FinishFileWrites` returns once no path has a job
 * left, or when a manual drain finds nothing to run.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/platform/ThreadPool.h"

namespace engine {
namespace {

// Reads `errno`, so it must run before any `close` or `unlink`, which may overwrite it.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// The texts waiting for their write, by path. One job per path at a time writes
// whatever is latest until none waits, so two writes never share its temporary file.
struct Later {
    struct Text {
        std::string data;
        std::function<void(const std::string&)> onFailure;
    };
    std::mutex mutex;
    std::condition_variable ended;
    std::map<std::string, Text> waiting;
    // Paths with a job queued or running. Whenever the mutex is free, a path in `waiting` is in
    // here too.
    std::set<std::string> writing;
};

Later& L() {
    static Later later;
    return later;
}

void WriteWhileWaiting(const std::string& path) {
    Later& l = L();
    std::unique_lock lock(l.mutex);
    for (auto it = l.waiting.find(path); it != l.waiting.end(); it = l.waiting.find(path)) {
        // The entry leaves the map before the write, so a text arriving meanwhile makes a new
        // entry for the next round.
        Later::Text text = std::move(it->second);
        l.waiting.erase(it);
        // Neither the disk nor the callback runs under the lock; `onFailure` may hand over another
        // text without a deadlock.
        lock.unlock();
        std::string error;
        if (!WriteFileAtomically(path, text.data, &error) && text.onFailure) text.onFailure(error);
        lock.lock();
    }
    // Done under the same lock that found nothing waiting, so a new text either was seen by the
    // loop or starts a job of its own.
    l.writing.erase(path);
    lock.unlock();
    l.ended.notify_all();
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view data, std::string* error) {
    std::filesystem::path target(path);
    std::error_code ec;
    // An error here is not reported by itself: without the folder, the open below fails and
    // reports.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temp);
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // A write may be interrupted or take only a part: if 4 of 10 bytes went out, the next call
        // starts at byte 4 with 6 left.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Fail(error, "cannot write " + temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The flush comes before the rename, or a crash could leave the new name on data that never
    // reached the disk.
    if (::fsync(fd) != 0) {
        Fail(error, "cannot flush " + temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace " + path);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

void WriteFileAtomicallyLater(std::string path, std::string data, std::function<void(const std::string&)> onFailure) {
    Later& l = L();
    {
        std::lock_guard lock(l.mutex);
        // Replaces the callback along with the text, so a text that is overtaken while waiting
        // never reports.
        l.waiting.insert_or_assign(path, Later::Text{std::move(data), std::move(onFailure)});
        // The path's job takes the new text when it is done with the one before.
        if (!l.writing.insert(path).second) return;
    }
    // What reads the file back waits for it (`FinishFileWrites`); no frame needs to.
    static const ThreadPool::JobGroup unawaited;
    ThreadPool::Submit([path = std::move(path)] { WriteWhileWaiting(path); }, unawaited);
}

void FinishFileWrites() {
    Later& l = L();
    auto done = [&l] { return l.writing.empty(); };
    // In manual mode this thread runs the jobs itself, and drains outside the lock because they
    // take it.
    if (ThreadPool::mode() == ThreadPool::Mode::Manual) {
        for (;;) {
            {
                std::lock_guard lock(l.mutex);
                if (done()) return;
            }
            if (ThreadPool::DrainPool() == 0) return;
        }
    }
    std::unique_lock lock(l.mutex);
    l.ended.wait(lock, done);
}

}  // namespace engine
