#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the trading mini-game; its members come with the feature.
struct QiHuoLocalData : LocalDataRecord<QiHuoLocalData> {
    using Self = QiHuoLocalData;
    HD_JSON_FIELDS()
};

class QiHuoManager : public MinimalFuncManager<QiHuoManager, QiHuoLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::QiHuoLocalData;
using NuvoFramework::Persistent::QiHuoManager;
