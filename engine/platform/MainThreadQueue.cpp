#include "engine/platform/MainThreadQueue.h"

#include <deque>
#include <mutex>

#include "engine/core/World.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    // Even an empty queue allocates its first block: most frames hand nothing over.
    {
        std::lock_guard lock(g_mutex);
        if (g_queue.empty()) return;
    }
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    for (auto& fn : batch) InvokeGuarded(nullptr, "main-thread hand-off", fn);
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainThreadQueue::Reset() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

}  // namespace engine
