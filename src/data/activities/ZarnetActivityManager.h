#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "data/MinimalFuncManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/core/Delegate.h"
#include "framework/TimeTools.h"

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
/// server activities come with their feature; so no combination activity is stored.
class ZarnetActivityManager : public MinimalFuncManager<ZarnetActivityManager, ZarnetActivityLocalData> {
public:
    /// The stored combination activities that have started and not ended, by end time
    /// ascending; callers still test `IsActive`.
    std::vector<std::shared_ptr<ZarnetCombinationActivity>> CombinationActivityList() const {
        const std::int64_t now = TimeTools::GetTimeStamp();
        std::vector<std::shared_ptr<ZarnetCombinationActivity>> running;
        for (const auto& activity : combinationActivities)
            if (activity->startTime <= now && now < activity->endTime) running.push_back(activity);
        std::stable_sort(running.begin(), running.end(), [](const auto& a, const auto& b) { return a->endTime < b->endTime; });
        return running;
    }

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
    std::vector<std::shared_ptr<ZarnetCombinationActivity>> combinationActivities;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetActivity;
using NuvoFramework::Persistent::ZarnetActivityLocalData;
using NuvoFramework::Persistent::ZarnetActivityManager;
