#include "engine/platform/MainThreadQueue.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/WorkOrder.h"

namespace engine {
namespace {
struct Posted {
    WorkOrder::Key place;
    std::function<void()> fn;
};
std::mutex g_mutex;
std::vector<Posted> g_queue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    Posted posted{WorkOrder::Next(), std::move(fn)};
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(posted));
}

void MainThreadQueue::Drain() {
    // Most frames hand nothing over: look before taking the batch.
    {
        std::lock_guard lock(g_mutex);
        if (g_queue.empty()) return;
    }
    std::vector<Posted> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    // By the main thread's order of the work that posted, not by which worker came first.
    std::stable_sort(batch.begin(), batch.end(), [](const Posted& a, const Posted& b) { return a.place < b.place; });
    for (auto& posted : batch) InvokeGuarded(nullptr, "main-thread hand-off", posted.fn);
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
