#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the piggy bank; its members come with the feature.
struct PiggyBankLocalData : LocalDataRecord<PiggyBankLocalData> {
    using Self = PiggyBankLocalData;
    HD_JSON_FIELDS()
};

class PiggyBankManager : public MinimalFuncManager<PiggyBankManager, PiggyBankLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::PiggyBankLocalData;
using NuvoFramework::Persistent::PiggyBankManager;
