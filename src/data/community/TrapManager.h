#pragma once
#include <cstdint>
#include <map>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the traps; the rest of its members come with the feature.
struct TrapLocalData : LocalDataRecord<TrapLocalData> {
    using Self = TrapLocalData;
    /// Trap point (the battle scene's position number, from 0) to the trap placed on it;
    /// below 1 for an empty point. Nothing writes it until the trap screens stand.
    std::map<int, int> TrapConfigDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(TrapConfigDic))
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
    /// The player's trap placement: trap point to trap id.
    const std::map<int, int>& GetTrapData() { return Data().TrapConfigDic; }
    /// The trap's level, 0 when not owned (every trap, until the traps are kept).
    int TrapLevel(int aID) const;
    /// `Attack` and `TrapStar` of the trap's `Trap_LevelConfig` row at its current level;
    /// 0 (the lookup logs) when the table has no such row.
    int GetTrapCurAttack(int aId) const;
    int GetTrapCurStar(int aId) const;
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
