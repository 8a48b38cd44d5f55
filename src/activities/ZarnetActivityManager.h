#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the server activities; its members come with the feature.
struct ZarnetActivityLocalData : LocalDataRecord<ZarnetActivityLocalData> {
    using Self = ZarnetActivityLocalData;
    HD_JSON_FIELDS()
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

private:
    void OnActivityReply(int) { --getActivityNum; }
    int getActivityNum = 0;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetActivityLocalData;
using NuvoFramework::Persistent::ZarnetActivityManager;
