/*
 * Numbers handlers from 1, leaving 0 to keys without a token, and waits on a taken list lock by
 * reading until it looks free, then exchanging.
 */
#include "engine/core/Delegate.h"

#include <thread>

namespace engine::detail {

std::uint64_t NextHandlerToken() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void ListLock::WaitFree() {
    do {
        while (busy_.load(std::memory_order_relaxed)) std::this_thread::yield();
    } while (busy_.exchange(true, std::memory_order_acquire));
}

}  // namespace engine::detail
