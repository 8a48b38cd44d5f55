#pragma once
#include <type_traits>

#include "framework/IPoolClass.h"
#include "framework/StackPool.h"

namespace NuvoFramework::NuvoPool {

/// One pool of idle objects per T: `Get` calls `OnInit`, `Release` calls `OnRelease`.
/// Main thread only.
template <class T>
class ObjectPool {
    static_assert(std::is_base_of_v<IPoolClass, T>, "pooled objects implement IPoolClass");

public:
    static std::shared_ptr<T> Get() { return Pool().Get(); }
    static void Release(const std::shared_ptr<T>& element) { Pool().Release(element); }
    static int CountAll() { return Pool().CountAll(); }
    static int CountInactive() { return Pool().CountInactive(); }
    static int CountActive() { return Pool().CountActive(); }
    /// Forgets the idle objects and the count (between tests).
    static void Reset() { Pool().Reset(); }

private:
    static StackPool<T>& Pool() {
        static StackPool<T> pool([](T& t) { t.OnInit(); }, [](T& t) { t.OnRelease(); });
        return pool;
    }
};

}  // namespace NuvoFramework::NuvoPool
