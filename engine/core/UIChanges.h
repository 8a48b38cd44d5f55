#pragma once
#include <cstdint>

namespace engine {

/// A count of the scene changes that can move, resize, show or hide what the UI lays out
/// and hit-tests: transforms, the hierarchy, activation, components, texts, the screen.
/// The UI phase and the pointer compare it with the count they last worked from and
/// skip their work when nothing changed. Main thread only.
class UIChanges {
public:
    static void Note() { ++count_; }
    static std::uint64_t Count() { return count_; }

private:
    static inline std::uint64_t count_ = 1;
};

}  // namespace engine
