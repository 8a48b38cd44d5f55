#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the gift packs by pool; its members come with the feature.
struct GiftPackByPoolLocalData : LocalDataRecord<GiftPackByPoolLocalData> {
    using Self = GiftPackByPoolLocalData;
    HD_JSON_FIELDS()
};

class GiftPackByPoolManager : public MinimalFuncManager<GiftPackByPoolManager, GiftPackByPoolLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GiftPackByPoolLocalData;
using NuvoFramework::Persistent::GiftPackByPoolManager;
