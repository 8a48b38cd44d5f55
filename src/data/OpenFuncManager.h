#pragma once
#include <algorithm>
#include <vector>

#include "data/MinimalFuncManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the feature unlocks.
struct OpenFuncLocalData : LocalDataRecord<OpenFuncLocalData> {
    using Self = OpenFuncLocalData;
    /// The opened feature ids in the order they opened.
    std::vector<int> UnlockFuncList;
    HD_JSON_FIELDS(HD_JSON_FIELD(UnlockFuncList))
};

/// Until the unlock rules stand only the saved list decides: what everything gated by
/// a feature asks (`IsFuncOpen`) and how a feature opens (`UnlockFuncID`).
class OpenFuncManager : public MinimalFuncManager<OpenFuncManager, OpenFuncLocalData> {
public:
    bool IsFuncOpen(int id) const {
        if (id < 1) return true;
        const auto* data = LocalData();
        return data && std::find(data->UnlockFuncList.begin(), data->UnlockFuncList.end(), id) != data->UnlockFuncList.end();
    }
    void UnlockFuncID(int id) {
        if (!LocalData()) return;
        LocalData()->UnlockFuncList.push_back(id);
        LocalData()->SaveFlag();
    }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::OpenFuncLocalData;
using NuvoFramework::Persistent::OpenFuncManager;
