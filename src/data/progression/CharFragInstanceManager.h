#pragma once
#include <map>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the character-fragment instance; the rest of its members come with
/// the feature.
struct CharFragInstanceLocalData : LocalDataRecord<CharFragInstanceLocalData> {
    using Self = CharFragInstanceLocalData;
    /// Battle site (0 to 5) to role id.
    std::map<int, int> BattleRoleDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(BattleRoleDic))
};

class CharFragInstanceManager : public MinimalFuncManager<CharFragInstanceManager, CharFragInstanceLocalData> {
public:
    /// The bonds active for this instance's formation: bond id to level.
    std::map<int, int> curFriendDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CharFragInstanceLocalData;
using NuvoFramework::Persistent::CharFragInstanceManager;
