#pragma once
#include <algorithm>
#include <vector>

#include "data/MinimalFuncManager.h"
#include "engine/core/Delegate.h"

namespace NuvoFramework::Persistent {

/// One announced server activity; its kinds come with the feature.
class ZarnetActivity;

/// The saved state of the server activities; its members come with the feature.
struct ZarnetActivityLocalData : LocalDataRecord<ZarnetActivityLocalData> {
    using Self = ZarnetActivityLocalData;
    /// Featured roles of ended single-character activities.
    std::vector<int> charActivityHisRecList;
    HD_JSON_FIELDS(HD_JSON_FIELD(charActivityHisRecList))
};

/// So far the start-up request: every kind answers at once with no activity, until the
/// server activities come with their feature.
class ZarnetActivityManager : public MinimalFuncManager<ZarnetActivityManager, ZarnetActivityLocalData> {
public:
    void GetActivity() {
        getActivityNum = 3;
        for (int kind : {1, 3, 4}) OnActivityReply(kind);
    }
    bool IsGetActivityAllEnd() const { return getActivityNum <= 0; }
    /// Raised with the activity whose state changed (started, ended, a claim made).
    engine::Delegate<void(ZarnetActivity*)> OnActivityStateChanged;
    /// Raised when the stored activity list changes.
    engine::Delegate<void()> OnActivityDataListChanged;
    /// Whether the role's single-character activity has ended; false while no record is loaded.
    bool HasParticipateCharActivity(int roleId) const {
        if (!LocalData()) return false;
        const auto& list = LocalData()->charActivityHisRecList;
        return std::find(list.begin(), list.end(), roleId) != list.end();
    }

private:
    void OnActivityReply(int) { --getActivityNum; }
    int getActivityNum = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetActivity;
using NuvoFramework::Persistent::ZarnetActivityLocalData;
using NuvoFramework::Persistent::ZarnetActivityManager;
