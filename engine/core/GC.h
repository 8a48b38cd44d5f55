#pragma once

namespace engine {

/// The managed-memory collector of the original platform. Nothing is collected here;
/// forced collections are counted so that tests see where the game asks for one.
class GC {
public:
    static void Collect();
    static int CollectCount();
    static void Reset();
};

}  // namespace engine
