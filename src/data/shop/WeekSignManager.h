#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the weekly sign-in; its members come with the feature.
struct WeekSignLocalData : LocalDataRecord<WeekSignLocalData> {
    using Self = WeekSignLocalData;
    HD_JSON_FIELDS()
};

/// The weekly sign-in as the home page asks it. Until its days exist there is nothing to
/// sign: no sign-in is due and the sign-in counts as over.
class WeekSignManager : public MinimalFuncManager<WeekSignManager, WeekSignLocalData> {
public:
    /// A sign-in is due.
    bool IsRed() const { return false; }
    /// Every day of the sign-in has been taken.
    bool IsAllWeekSignOver() const { return true; }
    /// A sign-in day is left and the next day has begun (never yet).
    bool IsWeekSignAble() const { return false; }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::WeekSignLocalData;
using NuvoFramework::Persistent::WeekSignManager;
