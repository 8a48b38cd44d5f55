#pragma once
#include <map>

#include "data/activities/ActivityFuncManager.h"
#include "data/activities/GiftPackByPool.h"

namespace NuvoFramework::Persistent {

/// The saved state of the activity gift-pack sets.
struct GiftPackByPoolLocalData : LocalDataRecord<GiftPackByPoolLocalData> {
    using Self = GiftPackByPoolLocalData;
    /// Set config id to the set, from the activity's `AddRecord` to its `RemoveRecord`.
    std::map<int, GiftPackByPool> giftPackByPoolRecords;
    HD_JSON_FIELDS(HD_JSON_FIELD(giftPackByPoolRecords))
};

/// The activity gift-pack sets by config id; each re-syncs its packs with the config at
/// every start, and the daily counts clear at each new day. Main thread only.
class GiftPackByPoolManager
    : public ActivityFuncManager<GiftPackByPoolManager, GiftPackByPoolLocalData, GiftPackByPool,
                                 &GiftPackByPoolLocalData::giftPackByPoolRecords> {
public:
    void Install() override;
    void Uninstall() override;
    /// Clears the daily counts of every pack; totals and cool-downs stay.
    void UpdateDaily();
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GiftPackByPoolLocalData;
using NuvoFramework::Persistent::GiftPackByPoolManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::GiftPackByPoolManager);
