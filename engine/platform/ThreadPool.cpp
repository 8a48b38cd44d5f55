/*
 * Runs submitted jobs on a few worker threads, or on the caller's own thread in Manual mode.
 * Submit wraps a job with its place in the work order and queues it; a worker takes it, runs it
 * without the lock and then wakes those waiting. One mutex guards the queue, the mode and the list
 * of running jobs. Waits come in two strengths: for the whole pool, or only for jobs that a frame
 * depends on, which leaves out groups nobody has awaited yet.
 */
#include "engine/platform/ThreadPool.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <random>
#include <thread>

#include "engine/core/ThreadCheck.h"
#include "engine/core/Time.h"
#include "engine/platform/WorkOrder.h"

namespace engine {
namespace {

// A test-only switch: "HD_TEST_JOB_DELAY_MS=20-50" (or one number) holds every job that
// long before it runs, to show that nothing in the game waits on the pool's speed.
struct JobDelay {
    int minMs = 0, maxMs = 0;

    // "20-50" gives 20 to 50 ms and "30" gives exactly 30. A reversed "50-20" becomes 50 to 50,
    // and text without a number means no delay.
    JobDelay() {
        const char* text = std::getenv("HD_TEST_JOB_DELAY_MS");
        if (!text) return;
        char* end = nullptr;
        minMs = maxMs = static_cast<int>(std::strtol(text, &end, 10));
        if (end && *end == '-') maxMs = static_cast<int>(std::strtol(end + 1, nullptr, 10));
        minMs = std::max(0, minMs);
        maxMs = std::max(minMs, maxMs);
    }

    void Hold() const {
        if (maxMs <= 0) return;
        // One generator per thread, so workers draw without sharing state.
        thread_local std::minstd_rand draw(std::random_device{}());
        const int ms = std::uniform_int_distribution<int>(minMs, maxMs)(draw);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

const JobDelay& Delay() {
    static const JobDelay delay;
    return delay;
}

std::atomic<bool> g_joinedFrames{false};

// A job with the flag of its group, if it has one: while the flag is down, no frame waits
// for it.
struct Job {
    std::function<void()> run;
    std::shared_ptr<std::atomic<bool>> awaited;

    bool Awaited() const { return !awaited || awaited->load(); }
};

struct Pool {
    std::mutex mutex;
    std::condition_variable cv;
    std::condition_variable idle;
    std::deque<Job> jobs;
    std::vector<std::jthread> workers;
    // The group flags of the running jobs; null for a job outside any group.
    std::vector<std::shared_ptr<std::atomic<bool>>> running;
    ThreadPool::Mode mode = ThreadPool::Mode::Threaded;
    // Jobs taken but not finished; an empty queue alone does not mean the pool is idle.
    int busy = 0;
    bool stopping = false;

    bool Idle() const { return jobs.empty() && busy == 0; }

    // The caller holds the mutex. A queued or running job outside any group gives false; one whose
    // group flag is down is passed over.
    bool FrameWorkDone() const {
        for (const Job& job : jobs)
            if (job.Awaited()) return false;
        for (const auto& flag : running)
            if (!flag || flag->load()) return false;
        return true;
    }

    void EnsureWorkers() {
        if (!workers.empty()) return;
        // At least two workers, even where hardware_concurrency reports 0 or 1.
        unsigned n = std::max(2u, std::min(ThreadPool::kMostWorkers, std::thread::hardware_concurrency()));
        for (unsigned i = 0; i < n; ++i) workers.emplace_back([this] { Work(); });
    }

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                // In Manual mode workers sleep on even with jobs queued; stopping wakes them in
                // either mode.
                cv.wait(lock, [this] { return stopping || (mode == ThreadPool::Mode::Threaded && !jobs.empty()); });
                // Leaves only once the queue is empty, so jobs still waiting at the end are run.
                if (stopping && jobs.empty()) return;
                if (jobs.empty()) continue;
                job = std::move(jobs.front());
                jobs.pop_front();
                // Counted under the same lock as the pop, so no waiter can see the job as neither
                // queued nor running.
                ++busy;
                running.push_back(job.awaited);
            }
            // Run without the lock, so a job may submit further jobs.
            job.run();
            {
                std::lock_guard lock(mutex);
                --busy;
                // Jobs of one group share a flag and have equal entries here, so removing
                // whichever is found first is right.
                running.erase(std::find(running.begin(), running.end(), job.awaited));
            }
            // Sent after each job, not just the last: a frame's work may be done while other
            // groups still run.
            idle.notify_all();
        }
    }

    ~Pool() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        cv.notify_all();
        // Joins the threads here, while the members they use still exist; `running` is declared
        // after `workers` and would otherwise be destroyed first. The lock must be free by now,
        // since the workers need it to leave.
        workers.clear();
    }
};

Pool& P() {
    static Pool p;
    return p;
}

}  // namespace

namespace detail {
int HandOverFrame() { return Time::frameCount(); }

// With joined frames on, the main thread sees a job handed over in frame 10 as done from frame 11
// at the earliest, however fast it ran. Other threads, and a negative frame, get the plain answer.
bool SeenDone(bool done, int frame) {
    if (!done || frame < 0 || !g_joinedFrames.load() || !IsMainThread()) return done;
    return Time::frameCount() > frame;
}
}  // namespace detail

void ThreadPool::SetJoinedFrames(bool on) { g_joinedFrames = on; }

namespace {

void Queue(std::function<void()> job, std::shared_ptr<std::atomic<bool>> awaited) {
    Pool& p = P();
    // What the job posts to the main thread takes its place from where it was submitted.
    auto placed = [place = WorkOrder::Next(), job = std::move(job)]() mutable {
        // Moves the place out, so the wrapper can be run only once.
        WorkOrder::Scope scope(std::move(place));
        Delay().Hold();
        job();
    };
    {
        std::lock_guard lock(p.mutex);
        p.jobs.push_back(Job{std::move(placed), std::move(awaited)});
        if (p.mode == ThreadPool::Mode::Threaded) p.EnsureWorkers();
    }
    p.cv.notify_one();
}

}  // namespace

void ThreadPool::Submit(std::function<void()> job) { Queue(std::move(job), nullptr); }

ThreadPool::JobGroup::JobGroup() : awaited_(std::make_shared<std::atomic<bool>>(false)) {}

// Only raised: a frame that saw the group's jobs as not its own has already gone on.
void ThreadPool::JobGroup::Await() const { awaited_->store(true); }

// The job shares the group's flag, so raising it also reaches jobs already queued or running.
void ThreadPool::Submit(std::function<void()> job, const JobGroup& group) { Queue(std::move(job), group.awaited_); }

void ThreadPool::SetMode(Mode m) {
    Pool& p = P();
    {
        std::lock_guard lock(p.mutex);
        p.mode = m;
        if (m == Mode::Threaded) p.EnsureWorkers();
    }
    // The mode is part of the workers' wait condition, so they must wake to check it again.
    p.cv.notify_all();
}

ThreadPool::Mode ThreadPool::mode() {
    std::lock_guard lock(P().mutex);
    return P().mode;
}

// Runs jobs on the calling thread, including those that the jobs themselves submit, and returns
// how many it ran.
std::size_t ThreadPool::DrainPool() {
    std::size_t n = 0;
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(P().mutex);
            if (P().jobs.empty()) return n;
            job = std::move(P().jobs.front().run);
            P().jobs.pop_front();
        }
        job();
        ++n;
    }
}

// Must not be called from a job on a worker: that job counts as busy and would wait for itself.
void ThreadPool::WaitIdle() {
    Pool& p = P();
    if (mode() == Mode::Manual) {
        DrainPool();
        return;
    }
    std::unique_lock lock(p.mutex);
    p.idle.wait(lock, [&p] { return p.Idle(); });
}

bool ThreadPool::WaitIdleFor(double seconds) {
    Pool& p = P();
    std::unique_lock lock(p.mutex);
    // Manual mode answers at once, since waiting would not get a queued job run.
    if (p.mode == Mode::Manual) return p.jobs.empty();
    return p.idle.wait_for(lock, std::chrono::duration<double>(seconds), [&p] { return p.Idle(); });
}

bool ThreadPool::WaitFrameWorkFor(double seconds) {
    Pool& p = P();
    std::unique_lock lock(p.mutex);
    if (p.mode == Mode::Manual) return p.FrameWorkDone();
    return p.idle.wait_for(lock, std::chrono::duration<double>(seconds), [&p] { return p.FrameWorkDone(); });
}

// Only waits; the workers stay until the static pool is destroyed, and later submits still run.
void ThreadPool::Shutdown() { WaitIdle(); }

}  // namespace engine
