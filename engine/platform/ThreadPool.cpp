#include "engine/platform/ThreadPool.h"

#include <chrono>
#include <deque>
#include <thread>

namespace engine {
namespace {

struct Pool {
    std::mutex mutex;
    std::condition_variable cv;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> workers;
    ThreadPool::Mode mode = ThreadPool::Mode::Threaded;
    int busy = 0;
    bool stopping = false;

    void EnsureWorkers() {
        if (!workers.empty()) return;
        unsigned n = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
        for (unsigned i = 0; i < n; ++i) workers.emplace_back([this] { Work(); });
    }

    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                cv.wait(lock, [this] { return stopping || (mode == ThreadPool::Mode::Threaded && !jobs.empty()); });
                if (stopping && jobs.empty()) return;
                if (jobs.empty()) continue;
                job = std::move(jobs.front());
                jobs.pop_front();
                ++busy;
            }
            job();
            {
                std::lock_guard lock(mutex);
                --busy;
            }
            idle.notify_all();
        }
    }

    ~Pool() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        cv.notify_all();
        workers.clear();
    }
};

Pool& P() {
    static Pool p;
    return p;
}

}  // namespace

void ThreadPool::Submit(std::function<void()> job) {
    Pool& p = P();
    {
        std::lock_guard lock(p.mutex);
        p.jobs.push_back(std::move(job));
        if (p.mode == Mode::Threaded) p.EnsureWorkers();
    }
    p.cv.notify_one();
}

void ThreadPool::SetMode(Mode m) {
    Pool& p = P();
    {
        std::lock_guard lock(p.mutex);
        p.mode = m;
        if (m == Mode::Threaded) p.EnsureWorkers();
    }
    p.cv.notify_all();
}

ThreadPool::Mode ThreadPool::mode() {
    std::lock_guard lock(P().mutex);
    return P().mode;
}

std::size_t ThreadPool::DrainPool() {
    std::size_t n = 0;
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(P().mutex);
            if (P().jobs.empty()) return n;
            job = std::move(P().jobs.front());
            P().jobs.pop_front();
        }
        job();
        ++n;
    }
}

void ThreadPool::WaitIdle() {
    Pool& p = P();
    if (mode() == Mode::Manual) {
        DrainPool();
        return;
    }
    std::unique_lock lock(p.mutex);
    p.idle.wait(lock, [&p] { return p.jobs.empty() && p.busy == 0; });
}

bool ThreadPool::WaitIdleFor(double seconds) {
    Pool& p = P();
    std::unique_lock lock(p.mutex);
    if (p.mode == Mode::Manual) return p.jobs.empty();
    return p.idle.wait_for(lock, std::chrono::duration<double>(seconds),
                           [&p] { return p.jobs.empty() && p.busy == 0; });
}

void ThreadPool::Shutdown() { WaitIdle(); }

}  // namespace engine
