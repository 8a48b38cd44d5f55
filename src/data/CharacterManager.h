#pragma once
#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the owned roles; its members come with the feature.
struct CharacterLocalData : LocalDataRecord<CharacterLocalData> {
    using Self = CharacterLocalData;
    HD_JSON_FIELDS()
};

class CharacterManager : public MinimalFuncManager<CharacterManager, CharacterLocalData> {};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CharacterLocalData;
using NuvoFramework::Persistent::CharacterManager;
