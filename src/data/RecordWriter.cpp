/*
 * Writes record texts to disk on pool workers, one batch at a time. Queue and WriteNow hand a
 * snapshot to the pending list, and StartBatch turns that list into a batch with one job per
 * record. Each job runs Prepare, and the last one runs Finish, which renames the files, hands out
 * the outcomes and starts the next batch if more has arrived. The state's mutex guards the pending
 * list, the running flag and the outcomes.
 */
#include "data/RecordWriter.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>

#include "data/LocalAndCloudMgr.h"
#include "data/RecordFileDigests.h"
#include "engine/core/Engine.h"
#include "engine/platform/File.h"
#include "engine/platform/ThreadPool.h"
#include "resources/DocumentAccessor.h"

namespace NuvoFramework::Persistent {
namespace {

// Shared by the blocked caller of WriteNow and its snapshot; Finish fills it under the state's
// mutex, the outcome before the flag.
struct Waiter {
    bool done = false;
    RecordWriter::Outcome outcome;
};

struct Snapshot {
    std::string name, path, json;
    std::shared_ptr<Waiter> waiter;  // null for a queued text
};

// One record of a batch, between its synced temporary file and its rename.
struct Item {
    Snapshot snapshot;
    std::string jsonDigest, fileDigest;
    bool ready = false;  // the temporary file is on disk, waiting for its rename
    RecordWriter::Outcome outcome;
};

struct Batch {
    std::vector<Item> items;
    // Jobs still in Prepare. The one that brings it to zero runs Finish.
    std::atomic<std::size_t> left{0};
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Snapshot> pending;
    // True from StartBatch until a Finish finds nothing pending, which keeps two batches from
    // running together.
    bool running = false;
    std::vector<RecordWriter::Outcome> outcomes;
};

State& St() {
    static State state;
    // A test's folder goes at its end: nothing may still write into it.
    static const bool hooked = (engine::AddResetHook([] {
                                    // This has to come before the lock: WaitIdle takes the same
                                    // mutex, which is not recursive.
                                    RecordWriter::WaitIdle();
                                    std::lock_guard lock(state.mutex);
                                    state.outcomes.clear();
                                }),
                                true);
    (void)hooked;
    return state;
}

// The suffix is added to the full path, so the temporary file lies in the target's folder and the
// rename stays within one file system.
std::string TempPath(const std::string& path) { return path + DocumentAccessor::OriginSuffix; }

// Worker: everything up to the synced temporary file.
void Prepare(Item& item) {
    const Snapshot& s = item.snapshot;
    item.outcome.name = s.name;
    item.jsonDigest = RecordFileDigests::DigestOf(s.json);
    // The same text is already noted for this path, so encryption and write are skipped. The item
    // stays not ready and Finish leaves its file alone.
    if (RecordFileDigests::HoldsJsonDigest(s.path, item.jsonDigest)) return;
    std::optional<std::string> cipher = LocalAndCloudMgr::Instance().Encrypt(s.json);
    if (!cipher) {
        // A failure drops the path's digests, so a retry is not matched against them and skipped.
        RecordFileDigests::Forget(s.path);
        item.outcome.error = " The record could not be encrypted.";
        return;
    }
    item.fileDigest = RecordFileDigests::DigestOf(*cipher);
    if (RecordFileDigests::HoldsFileDigest(s.path, item.fileDigest)) {
        // The file already holds these bytes. Noting both digests lets the next identical text
        // stop at the first check.
        RecordFileDigests::NoteWrittenDigests(s.path, item.jsonDigest, item.fileDigest);
        return;
    }
    std::string error;
    if (!engine::File::WriteSynced(TempPath(s.path), engine::Bytes(cipher->begin(), cipher->end()), error)) {
        RecordFileDigests::Forget(s.path);
        item.outcome.error = error;
        return;
    }
    item.ready = true;
}

void StartBatch(State& s);

// Worker, last of a batch: the renames, one sync per folder, then the next batch.
void Finish(Batch& batch) {
    // Holds the paths of the renamed files, not their folders; the loop below reduces them to
    // folders.
    std::set<std::string> folders;
    for (Item& item : batch.items) {
        if (!item.ready) continue;
        const Snapshot& snap = item.snapshot;
        std::string error;
        if (engine::File::RenameOver(TempPath(snap.path), snap.path, error)) {
            RecordFileDigests::NoteWrittenDigests(snap.path, std::move(item.jsonDigest), std::move(item.fileDigest));
            item.outcome.written = true;
            folders.insert(snap.path);
        } else {
            RecordFileDigests::Forget(snap.path);
            item.outcome.error = error;
        }
    }
    // Two files in one folder, such as d/a and d/b, give the parent d twice; only the first insert
    // succeeds, so d is synced once.
    std::set<std::string> synced;
    for (const std::string& path : folders)
        if (synced.insert(std::filesystem::path(path).parent_path().string()).second) engine::File::SyncFolderOf(path);

    State& s = St();
    {
        // Handing out outcomes and choosing the next step happen under one lock, so a waiter
        // cannot see the writer idle while texts are pending.
        std::lock_guard lock(s.mutex);
        for (Item& item : batch.items) {
            if (item.snapshot.waiter) {
                item.snapshot.waiter->outcome = std::move(item.outcome);
                item.snapshot.waiter->done = true;
            } else {
                s.outcomes.push_back(std::move(item.outcome));
            }
        }
        if (s.pending.empty())
            s.running = false;
        else
            StartBatch(s);
    }
    s.changed.notify_all();
}

// Under the state's lock.
void StartBatch(State& s) {
    s.running = true;
    auto batch = std::make_shared<Batch>();
    batch->items.reserve(s.pending.size());
    for (Snapshot& snap : s.pending) batch->items.push_back(Item{std::move(snap), {}, {}, false, {}});
    s.pending.clear();
    // Set before the first Submit, since an early job may finish while later ones are still being
    // submitted.
    batch->left = batch->items.size();
    for (std::size_t i = 0; i < batch->items.size(); ++i)
        engine::ThreadPool::Submit([batch, i] {
            Prepare(batch->items[i]);
            // The atomic decrement lets exactly one job see zero: with three records the count
            // goes 2, 1, 0. The captured pointer keeps the batch alive until then.
            if (--batch->left == 0) Finish(*batch);
        });
}

// A newer text takes the place of a pending one for the same path. So a batch holds each path
// once, and no two workers share a temporary file.
void Hand(State& s, Snapshot snap) {
    std::lock_guard lock(s.mutex);
    bool replaced = false;
    for (Snapshot& waiting : s.pending)
        if (waiting.path == snap.path) {
            waiting = std::move(snap);
            replaced = true;
            break;
        }
    if (!replaced) s.pending.push_back(std::move(snap));
    if (!s.running) StartBatch(s);
}

// A pool held by hand runs its jobs only when drained, here on the calling thread.
template <class Done>
void WaitUntil(State& s, Done done) {
    if (engine::ThreadPool::mode() == engine::ThreadPool::Mode::Manual) {
        for (;;) {
            {
                std::lock_guard lock(s.mutex);
                if (done()) return;
            }
            // Nothing was left to run, so more draining cannot meet the condition, and the wait
            // ends without it. The lock is released before draining because the jobs need it.
            if (engine::ThreadPool::DrainPool() == 0) return;
        }
    }
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, done);
}

}  // namespace

void RecordWriter::Queue(const std::string& name, const std::string& path, std::string json) {
    Hand(St(), Snapshot{name, path, std::move(json), nullptr});
}

// Blocks until the batch with this record has finished; if another batch is running, that one
// comes first.
RecordWriter::Outcome RecordWriter::WriteNow(const std::string& name, const std::string& path, std::string json) {
    State& s = St();
    auto waiter = std::make_shared<Waiter>();
    Hand(s, Snapshot{name, path, std::move(json), waiter});
    WaitUntil(s, [&waiter] { return waiter->done; });
    return waiter->outcome;
}

// Empties the list, so each outcome is handed out once. Results of WriteNow go to its caller and
// do not appear here.
std::vector<RecordWriter::Outcome> RecordWriter::TakeOutcomes() {
    State& s = St();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.outcomes, {});
}

void RecordWriter::WaitIdle() {
    State& s = St();
    WaitUntil(s, [&s] { return !s.running && s.pending.empty(); });
}

bool RecordWriter::Busy() {
    State& s = St();
    std::lock_guard lock(s.mutex);
    return s.running || !s.pending.empty();
}

}  // namespace NuvoFramework::Persistent
