#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the trading mini-game; its members come with the feature.
struct QiHuoLocalData : LocalDataRecord<QiHuoLocalData> {
    using Self = QiHuoLocalData;
    HD_JSON_FIELDS()
};

/// The trading game as the home page asks it; until the game exists no round is played.
class QiHuoManager : public MinimalFuncManager<QiHuoManager, QiHuoLocalData> {
public:
    /// The trading rounds played today.
    int BuyCount() const { return 0; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::QiHuoLocalData;
using NuvoFramework::Persistent::QiHuoManager;
