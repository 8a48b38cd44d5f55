#pragma once
#include <cstdint>
#include <map>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the traps; its members come with the feature.
struct TrapLocalData : LocalDataRecord<TrapLocalData> {
    using Self = TrapLocalData;
    HD_JSON_FIELDS()
};

class TrapManager : public MinimalFuncManager<TrapManager, TrapLocalData> {
public:
    /// The trap tab's red dot; none until the traps stand.
    bool RedTrapPoint() const { return false; }
    /// Trap id to attribute level, an entry per owned trap; empty until the traps are kept.
    const std::map<int, int>& AttribLevel() const {
        static const std::map<int, int> none;
        return none;
    }
    /// The trap's power, 0 when not owned (every trap, until the traps are kept).
    std::int64_t CountTrapPower(int) const { return 0; }
    /// The summed power of the traps placed on points; none until the traps stand.
    std::int64_t CountAllTrapPower() const { return 0; }
    /// At every main clear: opens the trap points that stage unlocks. Nothing until the
    /// traps stand.
    void IsNewTrapPointUnlocked(int /*levelID*/) {}
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::TrapLocalData;
using NuvoFramework::Persistent::TrapManager;
