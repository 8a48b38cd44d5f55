#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the character-fragment instance; its members come with the feature.
struct CharFragInstanceLocalData : LocalDataRecord<CharFragInstanceLocalData> {
    using Self = CharFragInstanceLocalData;
    HD_JSON_FIELDS()
};

class CharFragInstanceManager : public MinimalFuncManager<CharFragInstanceManager, CharFragInstanceLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CharFragInstanceLocalData;
using NuvoFramework::Persistent::CharFragInstanceManager;
