#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/Log.h"

/// The per-level copies of one kind of battle data, pooled by the data's id. `T` gives
/// `PoolKey()`, `CurLevel()`, `SetCurLevel(int)`, `FromID`, `Clone()`, `IsLevelCopy()`,
/// `levelMaster` and `SetDataLevel(master, level)`. A `T` with `CopyOfSeed()` (a deep
/// copy made member by member, null when an element cannot be copied) has its new copies
/// made so from one unlevelled copy per id, which `Clone()` makes once through the file
/// form: a battle makes them at every cast while its pool grows. Main thread only.
///
/// Every caller gets a copy of its own, at every level: copies are written by their
/// users (counts, equipment rewrites), and the loaded master must stay as it was read.
template <class T>
class LevelDataPool {
public:
    /// A spare copy of the id (returned without re-levelling when already at `level`)
    /// or a new deep copy of `master`, always levelled, tagged with `fromId`; the caller
    /// owns it until `Recovery`. Null when `master` is.
    static std::shared_ptr<T> CopyData(const std::shared_ptr<T>& master, int level, int fromId) {
        if (!master) return nullptr;
        std::shared_ptr<T> copy;
        bool fresh = false;
        Spares& spares = Pool()[master->PoolKey()];
        // A reloaded id has a new master: copies of the old one would level stale elements.
        if (spares.master.lock() != master) {
            spares.master = master;
            spares.copies.clear();
            spares.seed.reset();
        }
        if (!spares.copies.empty()) {
            copy = spares.copies.front();
            spares.copies.erase(spares.copies.begin());
        } else {
            copy = NewCopy(spares, master);
            copy->levelMaster = master;
            fresh = true;
        }
        copy->FromID = fromId;
        // A new copy starts at the master's level without its level texts.
        if (!fresh && copy->CurLevel() == level) return copy;
        copy->SetCurLevel(level);
        copy->SetDataLevel(*master, level);
        return copy;
    }
    /// Takes back a copy. A master is never pooled, nor a copy of a master since replaced;
    /// a copy already pooled is refused, so one copy is never handed to two callers.
    static void Recovery(const std::shared_ptr<T>& copy) {
        if (!copy || !copy->IsLevelCopy()) return;
        Spares& spares = Pool()[copy->PoolKey()];
        const std::shared_ptr<const T> master = copy->levelMaster.lock();
        if (!master || master != spares.master.lock()) return;
        if (std::find(spares.copies.begin(), spares.copies.end(), copy) != spares.copies.end()) {
            Log::Error("LevelDataPool: copy of " + std::to_string(copy->PoolKey()) + " returned twice", LogColor::red);
            return;
        }
        spares.copies.push_back(copy);
    }
    static std::size_t SpareCount(int key) {
        auto found = Pool().find(key);
        return found == Pool().end() ? 0 : found->second.copies.size();
    }

private:
    /// The spare copies of one id and the master they were made from.
    struct Spares {
        std::weak_ptr<const T> master;
        std::vector<std::shared_ptr<T>> copies;
        std::shared_ptr<T> seed;  // never handed out
    };
    static std::shared_ptr<T> NewCopy(Spares& spares, const std::shared_ptr<T>& master) {
        if constexpr (requires(const T& t) { t.CopyOfSeed(); }) {
            if (!spares.seed) {
                spares.seed = master->Clone();
                spares.seed->levelMaster = master;
            }
            if (std::shared_ptr<T> copy = spares.seed->CopyOfSeed()) return copy;
        }
        return master->Clone();
    }
    static std::map<int, Spares>& Pool() {
        static std::map<int, Spares> pool;
        static const bool hooked = (engine::AddResetHook([] { pool.clear(); }), true);
        (void)hooked;
        return pool;
    }
};
