#pragma once
#include <functional>

namespace engine {

/// Functions posted from any thread, run on the main thread in the queue phase of the
/// next frame, in posting order.
class MainThreadQueue {
public:
    static void Post(std::function<void()> fn);
    /// Runs what was posted before the call; what those post runs next time.
    static void Drain();
    static std::size_t Pending();
    static void Reset();
};

}  // namespace engine
