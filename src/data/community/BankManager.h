#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the bank; its members come with the feature.
struct BankLocalData : LocalDataRecord<BankLocalData> {
    using Self = BankLocalData;
    HD_JSON_FIELDS()
};

class BankManager : public MinimalFuncManager<BankManager, BankLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::BankLocalData;
using NuvoFramework::Persistent::BankManager;
