#include "data/persistence/RecordWriter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/RecordFileDigests.h"
#include "data/persistence/RecordWriterJournal.h"
#include "engine/core/Engine.h"
#include "engine/platform/File.h"
#include "engine/platform/ThreadPool.h"
#include "resources/DocumentAccessor.h"

// A batch's way to the disk, so that a crash at any moment leaves every record whole:
//  1. the pool encrypts its records, several at once;
//  2. once the files of the batch before are synced, the journal takes every new file
//     text and is synced: from here a start-up writes them out again;
//  3. the pool writes and renames the record files without a sync each; the batch is
//     done and reported;
//  4. off the batch's path the pool syncs those files and their folder, then empties the
//     journal; the next batch's journal waits for that, as it replaces this one. The
//     unpaced frames go on meanwhile, until a batch waits for the syncs.
namespace NuvoFramework::Persistent {
namespace {

struct Waiter {
    bool done = false;
    RecordWriter::Outcome outcome;
};

struct Snapshot {
    std::string name, path, json;
    bool asWithoutFile = false;
    std::shared_ptr<Waiter> waiter;  // null for a queued text
};

struct Item {
    Snapshot snapshot;
    std::string jsonDigest, fileDigest;
    std::string cipher;  // the file's new text
    bool ready = false;  // encrypted, the file to be written
    RecordWriter::Outcome outcome;
};

struct Batch {
    std::vector<Item> items;
    std::atomic<std::size_t> left{0};    // one for the encryptions, one for the sync of the batch before
    std::vector<std::string> journaled;  // the folders whose journal holds this batch
};

// The files a batch wrote, being synced.
struct Settle {
    struct Written {
        std::string name, path;
        std::optional<std::string> error;
    };
    std::vector<Written> files;
    std::vector<std::string> folders;
    std::atomic<std::size_t> left{0};
    // No frame waits for the syncs until a batch does.
    engine::ThreadPool::JobGroup jobs;
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Snapshot> pending;
    bool running = false;
    bool settling = false;
    int passes = 0;                      // save passes open on the main thread, and a hold
    bool held = false;                   // a first start's hold, counted as a pass
    std::shared_ptr<Batch> afterSettle;  // a batch whose journal waits for the sync
    engine::ThreadPool::JobGroup settleJobs;  // the syncs under way
    std::vector<RecordWriter::Outcome> outcomes;
};

State& St() {
    static State state;
    // A test's folder goes at its end: nothing may still write into it.
    static const bool hooked = (engine::AddResetHook([] {
                                    RecordWriter::Release();
                                    RecordWriter::WaitSettled();
                                    std::lock_guard lock(state.mutex);
                                    state.outcomes.clear();
                                }),
                                true);
    (void)hooked;
    return state;
}

// Runs `each` for every index below `count` in a few slices side by side, the first on
// this thread and the others on the pool, then `last` once, on the thread that ends the
// last slice: a pool job for each record cost more in hand-overs than the record's work.
template <class Each, class Last>
void InSlices(std::size_t count, Each each, Last last) {
    const std::size_t slices = std::max<std::size_t>(1, std::min<std::size_t>(count, engine::ThreadPool::kMostWorkers));
    auto left = std::make_shared<std::atomic<std::size_t>>(slices);
    auto run = [count, slices, each, last, left](std::size_t first) {
        for (std::size_t i = first; i < count; i += slices) each(i);
        if (--*left == 0) last();
    };
    for (std::size_t k = 1; k < slices; ++k) engine::ThreadPool::Submit([run, k] { run(k); });
    run(0);
}

std::string TempPath(const std::string& path) {
    return path + DocumentAccessor::OriginSuffix;
}
std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

void Fail(Item& item, std::string error) {
    RecordFileDigests::Forget(item.snapshot.path);
    item.outcome.error = std::move(error);
    item.ready = false;
}

// The record loads as its text without a file: none is needed while none stands. A
// stopped run's journal could still bring the file back, so it is written out first.
bool NoFileNeeded(const Snapshot& s) {
    if (!s.asWithoutFile) return false;
    RecordWriterJournal::ReplayOnce(FolderOf(s.path));
    return !engine::File::Exists(s.path) && !engine::File::Exists(TempPath(s.path));
}

// Step 1.
void Prepare(Item& item) {
    const Snapshot& s = item.snapshot;
    item.outcome.name = s.name;
    if (NoFileNeeded(s)) return;
    item.jsonDigest = RecordFileDigests::DigestOf(s.json);
    if (RecordFileDigests::HoldsJsonDigest(s.path, item.jsonDigest)) return;
    std::optional<std::string> cipher = LocalAndCloudMgr::Instance().Encrypt(s.json);
    if (!cipher) return Fail(item, " The record could not be encrypted.");
    item.fileDigest = RecordFileDigests::DigestOf(*cipher);
    if (RecordFileDigests::HoldsFileDigest(s.path, item.fileDigest)) {
        RecordFileDigests::NoteWrittenDigests(s.path, item.jsonDigest, item.fileDigest);
        return;
    }
    item.cipher = std::move(*cipher);
    item.ready = true;
}

// Step 3, for one record.
void WriteFile(Item& item) {
    const Snapshot& s = item.snapshot;
    std::string error;
    const engine::Bytes bytes(item.cipher.begin(), item.cipher.end());
    item.cipher = {};
    if (!engine::File::WriteUnsynced(TempPath(s.path), bytes, error) ||
        !engine::File::RenameOver(TempPath(s.path), s.path, error)) {
        // Left there, unsynced, it could be taken for a cut-short save's finished copy.
        engine::File::Delete(TempPath(s.path));
        return Fail(item, std::move(error));
    }
    RecordFileDigests::NoteWrittenDigests(s.path, std::move(item.jsonDigest), std::move(item.fileDigest));
    item.outcome.written = true;
}

void Commit(const std::shared_ptr<Batch>& batch);

void Arrive(const std::shared_ptr<Batch>& batch) {
    if (--batch->left == 0) Commit(batch);
}

// Step 4's end: the journal emptied unless the next batch replaces it anyway; that
// batch goes on.
void EndSettle(Settle& settle) {
    for (const std::string& folder : settle.folders) engine::File::SyncFolderOf(RecordWriterJournal::PathIn(folder));
    bool failed = false;
    for (const Settle::Written& file : settle.files) failed |= file.error.has_value();
    State& s = St();
    std::shared_ptr<Batch> next;
    {
        std::unique_lock lock(s.mutex);
        // A file that may not be on disk keeps the journal for the next start.
        if (!s.afterSettle && !failed) {
            lock.unlock();
            for (const std::string& folder : settle.folders) RecordWriterJournal::Clear(folder);
            lock.lock();
        }
        // Reported as a failed write: the record is marked again and written anew.
        for (Settle::Written& file : settle.files)
            if (file.error) {
                RecordFileDigests::Forget(file.path);
                s.outcomes.push_back(RecordWriter::Outcome{std::move(file.name), false, std::move(file.error)});
            }
        s.settling = false;
        next = std::exchange(s.afterSettle, nullptr);
    }
    s.changed.notify_all();
    if (next) Arrive(next);
}

void StartSettle(const std::shared_ptr<Settle>& settle) {
    if (settle->files.empty()) return EndSettle(*settle);
    // A job a file: the syncs wait for the disk, which takes them together.
    settle->left = settle->files.size();
    for (std::size_t i = 0; i < settle->files.size(); ++i)
        engine::ThreadPool::Submit(
            [settle, i] {
                Settle::Written& file = settle->files[i];
                std::string error;
                if (!engine::File::SyncFile(file.path, error)) file.error = std::move(error);
                if (--settle->left == 0) EndSettle(*settle);
            },
            settle->jobs);
}

std::shared_ptr<Batch> TakeBatch(State& s);
void Launch(std::shared_ptr<Batch> batch);

// The end of step 3: outcomes handed over, the sync started, the next batch begun.
void Finish(const std::shared_ptr<Batch>& batch) {
    auto settle = std::make_shared<Settle>();
    settle->folders = batch->journaled;
    for (const Item& item : batch->items)
        if (item.outcome.written) settle->files.push_back(Settle::Written{item.snapshot.name, item.snapshot.path, {}});
    // Even a journal whose files all failed is emptied, lest a start-up write them.
    const bool settles = !settle->folders.empty();
    State& s = St();
    std::shared_ptr<Batch> next;
    {
        std::lock_guard lock(s.mutex);
        for (Item& item : batch->items) {
            if (item.snapshot.waiter) {
                item.snapshot.waiter->outcome = std::move(item.outcome);
                item.snapshot.waiter->done = true;
            } else {
                s.outcomes.push_back(std::move(item.outcome));
            }
        }
        s.settling = settles;
        if (settles) s.settleJobs = settle->jobs;
        if (s.pending.empty())
            s.running = false;
        else
            next = TakeBatch(s);
    }
    s.changed.notify_all();
    if (settles) StartSettle(settle);
    Launch(std::move(next));
}

// A test-only switch: "HD_TEST_HOLD_AFTER_JOURNAL_MS=N" holds each batch N ms between its
// journal and its record files, so that a kill test can stop the game inside a save pass
// for certain.
void HoldAfterJournal() {
    static const int ms = [] {
        const char* text = std::getenv("HD_TEST_HOLD_AFTER_JOURNAL_MS");
        return text ? std::max(0, std::atoi(text)) : 0;
    }();
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Steps 2 and 3.
void Commit(const std::shared_ptr<Batch>& batch) {
    std::map<std::string, std::vector<std::size_t>> byFolder;
    for (std::size_t i = 0; i < batch->items.size(); ++i)
        if (batch->items[i].ready) byFolder[FolderOf(batch->items[i].snapshot.path)].push_back(i);
    std::vector<std::size_t> toWrite;
    for (const auto& [folder, indices] : byFolder) {
        std::error_code madeError;
        std::filesystem::create_directories(folder, madeError);
        // A journal left by a stopped run is written out before this one replaces it.
        RecordWriterJournal::ReplayOnce(folder);
        std::vector<std::string> names;
        names.reserve(indices.size());
        std::vector<RecordWriterJournal::EntryView> entries;
        for (std::size_t i : indices) {
            const Item& item = batch->items[i];
            names.push_back(std::filesystem::path(item.snapshot.path).filename().string());
            entries.push_back({names.back(), item.cipher, item.fileDigest});
        }
        std::string error;
        if (RecordWriterJournal::Write(folder, entries, error)) {
            batch->journaled.push_back(folder);
            toWrite.insert(toWrite.end(), indices.begin(), indices.end());
        } else {
            for (std::size_t i : indices) Fail(batch->items[i], error);
        }
    }
    if (toWrite.empty()) return Finish(batch);
    HoldAfterJournal();
    InSlices(
        toWrite.size(), [batch, toWrite](std::size_t k) { WriteFile(batch->items[toWrite[k]]); },
        [batch] { Finish(batch); });
}

// Under the state's lock: takes the texts handed over; `Launch` it once the lock is let go.
std::shared_ptr<Batch> TakeBatch(State& s) {
    s.running = true;
    auto batch = std::make_shared<Batch>();
    batch->items.reserve(s.pending.size());
    for (Snapshot& snap : s.pending) batch->items.push_back(Item{std::move(snap), {}, {}, {}, false, {}});
    s.pending.clear();
    // Its journal replaces the last one only once that one's files are synced.
    const bool waits = s.settling;
    batch->left = 1 + (waits ? 1 : 0);
    if (waits) {
        s.afterSettle = batch;
        // The batch hands its outcomes back: the frames wait for it, and so for the syncs.
        s.settleJobs.Await();
    }
    return batch;
}

// One pool job for the thread that handed the texts over; the pool spreads the
// encryptions itself.
void Launch(std::shared_ptr<Batch> batch) {
    if (!batch) return;
    engine::ThreadPool::Submit([batch = std::move(batch)] {
        InSlices(
            batch->items.size(), [batch](std::size_t i) { Prepare(batch->items[i]); }, [batch] { Arrive(batch); });
    });
}

void Hand(State& s, Snapshot snap) {
    std::shared_ptr<Batch> batch;
    {
        std::lock_guard lock(s.mutex);
        bool replaced = false;
        for (Snapshot& waiting : s.pending)
            if (waiting.path == snap.path) {
                waiting = std::move(snap);
                replaced = true;
                break;
            }
        const bool waited = snap.waiter != nullptr;
        if (!replaced) s.pending.push_back(std::move(snap));
        if (!s.running && (s.passes == 0 || waited)) batch = TakeBatch(s);
    }
    Launch(std::move(batch));
}

// What a pass held back goes now; a wait takes it even inside a pass, or would never end.
void StartHeld(State& s, bool evenInPass = false) {
    std::shared_ptr<Batch> batch;
    {
        std::lock_guard lock(s.mutex);
        if ((evenInPass || s.passes == 0) && !s.running && !s.pending.empty()) batch = TakeBatch(s);
    }
    Launch(std::move(batch));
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
            if (engine::ThreadPool::DrainPool() == 0) return;
        }
    }
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, done);
}

}  // namespace

RecordWriter::Pass::Pass() {
    State& s = St();
    std::lock_guard lock(s.mutex);
    ++s.passes;
}

RecordWriter::Pass::~Pass() {
    State& s = St();
    {
        std::lock_guard lock(s.mutex);
        --s.passes;
    }
    StartHeld(s);
}

void RecordWriter::Hold() {
    State& s = St();
    std::lock_guard lock(s.mutex);
    if (std::exchange(s.held, true)) return;
    ++s.passes;
}

void RecordWriter::Release() {
    State& s = St();
    {
        std::lock_guard lock(s.mutex);
        if (!std::exchange(s.held, false)) return;
        --s.passes;
    }
    StartHeld(s);
}

void RecordWriter::Queue(const std::string& name, std::string path, std::string json, bool asWithoutFile) {
    Hand(St(), Snapshot{name, std::move(path), std::move(json), asWithoutFile, nullptr});
}

RecordWriter::Outcome RecordWriter::WriteNow(const std::string& name, std::string path, std::string json,
                                             bool asWithoutFile) {
    State& s = St();
    auto waiter = std::make_shared<Waiter>();
    Hand(s, Snapshot{name, std::move(path), std::move(json), asWithoutFile, waiter});
    WaitUntil(s, [&waiter] { return waiter->done; });
    return waiter->outcome;
}

std::vector<RecordWriter::Outcome> RecordWriter::TakeOutcomes() {
    State& s = St();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.outcomes, {});
}

void RecordWriter::WaitIdle() {
    State& s = St();
    StartHeld(s, true);
    WaitUntil(s, [&s] { return !s.running && s.pending.empty(); });
}

void RecordWriter::WaitSettled() {
    State& s = St();
    StartHeld(s, true);
    WaitUntil(s, [&s] { return !s.running && s.pending.empty() && !s.settling; });
}

bool RecordWriter::Busy() {
    State& s = St();
    std::lock_guard lock(s.mutex);
    return s.running || !s.pending.empty();
}

}  // namespace NuvoFramework::Persistent
