/*
 * Holds dropped singleton instances until an engine reset and registers the hooks that run on it.
 */
#include "framework/Singleton.h"

#include <mutex>

namespace NuvoFramework::Singleton::detail {
namespace {
std::mutex g_mutex;
std::vector<std::shared_ptr<void>> g_retired;
bool g_hooked = false;

void FreeRetired() {
    std::vector<std::shared_ptr<void>> old;
    {
        // Swapping under the lock lets the instances be destroyed after it is released; a
        // destructor that retires another instance would otherwise block on the same mutex.
        std::lock_guard lock(g_mutex);
        old.swap(g_retired);
    }
}
}  // namespace

void Retire(std::shared_ptr<void> instance) {
    std::lock_guard lock(g_mutex);
    g_retired.push_back(std::move(instance));
}

void RegisterReset(std::function<void()> fn) {
    {
        std::lock_guard lock(g_mutex);
        if (!g_hooked) {
            g_hooked = true;
            engine::AddResetHook(FreeRetired);
        }
    }
    engine::AddResetHook(std::move(fn));
}

}  // namespace NuvoFramework::Singleton::detail
