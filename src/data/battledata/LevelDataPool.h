#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

/// The per-level copies of one kind of battle data, pooled by the data's id. `T` gives
/// `PoolKey()`, `CurLevel()`, `SetCurLevel(int)`, `FromID`, `Clone()` and
/// `SetDataLevel(master, level)`. Main thread only.
template <class T>
class LevelDataPool {
public:
    /// Level 0 gives the shared master itself at level 0. Otherwise a spare copy of the
    /// id (returned as it is when already at that level) or a new deep copy, levelled and
    /// tagged with `fromId`; the caller owns it until `Recovery`.
    static std::shared_ptr<T> CopyData(const std::shared_ptr<T>& master, int level, int fromId) {
        if (!master) return nullptr;
        if (level == 0) {
            master->SetCurLevel(0);
            return master;
        }
        std::shared_ptr<T> copy;
        auto& spare = Pool()[master->PoolKey()];
        if (!spare.empty()) {
            copy = spare.front();
            spare.erase(spare.begin());
            if (copy->CurLevel() == level) return copy;
        } else {
            copy = master->Clone();
        }
        copy->SetCurLevel(level);
        copy->FromID = fromId;
        copy->SetDataLevel(*master, level);
        return copy;
    }
    /// A level-0 object (a master) is not pooled.
    static void Recovery(const std::shared_ptr<T>& copy) {
        if (!copy || copy->CurLevel() == 0) return;
        Pool()[copy->PoolKey()].push_back(copy);
    }
    static std::size_t SpareCount(int key) {
        auto found = Pool().find(key);
        return found == Pool().end() ? 0 : found->second.size();
    }

private:
    static std::map<int, std::vector<std::shared_ptr<T>>>& Pool() {
        static std::map<int, std::vector<std::shared_ptr<T>>> pool;
        static const bool hooked = (engine::AddResetHook([] { pool.clear(); }), true);
        (void)hooked;
        return pool;
    }
};
