#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the server activities; its members come with the feature.
struct ZarnetActivityLocalData : LocalDataRecord<ZarnetActivityLocalData> {
    using Self = ZarnetActivityLocalData;
    HD_JSON_FIELDS()
};

class ZarnetActivityManager : public MinimalFuncManager<ZarnetActivityManager, ZarnetActivityLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetActivityLocalData;
using NuvoFramework::Persistent::ZarnetActivityManager;
