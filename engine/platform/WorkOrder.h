#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// The place of background work and of its hand-offs in the main thread's order. Work
/// started from the main thread takes the next place of the main thread; work started or
/// posted from inside background work takes a place under the work that started it. Two
/// places compare by what the main thread did, never by which thread was faster, so the
/// queue can run a frame's hand-offs in the same order on every machine.
class WorkOrder {
public:
    using Key = std::vector<std::uint64_t>;

    /// The next place of the calling thread's work (the main thread's own outside any).
    static Key Next();

    /// Runs the calling thread's work under `key` while it lives.
    class Scope {
    public:
        explicit Scope(Key key);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class WorkOrder;
        Key key_;
        std::uint64_t children_ = 0;
        Scope* outer_;
    };

    /// Back to the first place (between tests).
    static void Reset();
};

}  // namespace engine
