#pragma once
#include <cstdint>

#include "data/BaseFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// The saved advert counters of the day.
struct AdFreeLocalData : LocalDataRecord<AdFreeLocalData> {
    using Self = AdFreeLocalData;
    int leftFreeAdTimes = 0;
    int leftNorAdTimes = 0;
    /// Uses left of the privilege granted by privilege-count buffs.
    int leftPrivilegeTimes = 0;
    /// Start of the day (game clock) of the last refill; 0: never refilled.
    std::int64_t refreshDay0 = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(leftFreeAdTimes), HD_JSON_FIELD(leftNorAdTimes), HD_JSON_FIELD(leftPrivilegeTimes),
                   HD_JSON_FIELD(refreshDay0))
};

/// The daily free and normal advert views and the advert-free privilege. The counters
/// are refilled on the first read of a new day, which raises `OnAdStateRefreshed`.
class AdFreeManager : public BaseFuncManager<AdFreeManager, AdFreeLocalData> {
public:
    void Install() override;
    void Uninstall() override {}
    void FirstIniteData() override {}
    void UpVersion() override {}

    bool HasFreeAdLeft();
    bool HasNorAdLeft();
    bool HasFreeAdPrivilege();
    void UseFreeAdTime();
    void UseNorAdTimes();
    /// Raised when the daily counters are refilled.
    engine::Delegate<void()> OnAdStateRefreshed;

private:
    AdFreeLocalData& Data();
    void RefreshDaily();
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AdFreeLocalData;
using NuvoFramework::Persistent::AdFreeManager;
