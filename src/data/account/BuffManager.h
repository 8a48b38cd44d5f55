#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "data/BaseFuncManager.h"
#include "data/battledata/BuffEditorDic.h"

namespace NuvoFramework::Persistent {

/// The account buffs held: `CommonBuffConfig` id to expiry (game-clock seconds), -1 for
/// a permanent one.
struct BuffLocalData : LocalDataRecord<BuffLocalData> {
    using Self = BuffLocalData;
    std::map<int, std::int64_t> ComBuffIDDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(ComBuffIDDic))
};

/// Account-wide buffs granted for a time or for ever, expired lazily when read; also
/// fronts the battle buff data files. Main thread only.
class BuffManager : public BaseFuncManager<BuffManager, BuffLocalData> {
public:
    void Install() override {}
    void Uninstall() override {}
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// Grants or extends a buff; `seconds` 0 means the config's `Time`. The expiry never
    /// lies further than the config's `MaxTime` from now. A newly held buff broadcasts
    /// `AddComBuff` (185).
    void AddComBuff(int id, std::int64_t seconds = 0);
    /// Ends a buff at once, broadcasting `RemoveComBuff` (186).
    void RemoveComBuff(int id);
    /// Removes every expired buff (an expiry of now counts), broadcasting `RemoveComBuff`.
    /// The record is not marked changed.
    void CheckComBuff();
    /// The summed value of the live buffs of a `ComBuffTP` type, strengthening buffs
    /// included.
    float GetComBuff(int type);
    /// The summed value of the held `ComBuffAdd` buffs whose `Arg0` is `buffId`.
    float GetComBuff(float buffId);
    /// After purging: the expiry, -1 for permanent, 0 when not held.
    std::int64_t GetComBuffTime(int id);
    /// Held, without purging.
    bool HasComBuff(int id) const;
    bool IsHaveComBuff(int id) const { return HasComBuff(id); }

    std::shared_ptr<BuffData> CopyBattleBuffData(int id, int level, int fromId) {
        return BuffData::CopyData(BuffDataDic.Item(id), level, fromId);
    }
    void RecoveryBattleBuffData(const std::shared_ptr<BuffData>& data) { BuffData::Recovery(data); }

    BuffEditorDic BuffDataDic;

private:
    std::map<int, std::int64_t>& Held();
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::BuffLocalData;
using NuvoFramework::Persistent::BuffManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::BuffManager);
