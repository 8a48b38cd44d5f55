#pragma once
#include <memory>
#include <vector>

#include "framework/StackPool.h"

namespace NuvoFramework::NuvoPool {

/// One pool of idle lists per element type; every list handed out is empty.
/// Main thread only.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    static std::shared_ptr<List> Get() { return listPool().Get(); }
    static void Release(const std::shared_ptr<List>& toRelease) {
        if (toRelease) Clear(*toRelease);
        listPool().Release(toRelease);
    }
    /// The take-back action.
    static void Clear(List& list) { list.clear(); }

    static int CountAll() { return listPool().CountAll(); }
    static int CountInactive() { return listPool().CountInactive(); }
    static int CountActive() { return listPool().CountActive(); }
    static void Reset() { listPool().Reset(); }

private:
    static StackPool<List>& listPool() {
        static StackPool<List> pool(nullptr, [](List& l) { Clear(l); });
        return pool;
    }
};

}  // namespace NuvoFramework::NuvoPool
