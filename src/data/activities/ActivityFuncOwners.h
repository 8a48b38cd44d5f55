#pragma once
#include <map>
#include <set>
#include <utility>

#include "framework/Singleton.h"

namespace NuvoFramework::Persistent {

/// Which stored activities use each function record. Two activities whose rows name the
/// same config id share one record, which must outlive all but the last of them. Counted
/// at run time: each owner claims its records when it creates or restores them. Main
/// thread only.
class ActivityFuncOwners : public NuvoFramework::Singleton::Singleton<ActivityFuncOwners> {
public:
    enum class Func { Gacha, PassReward, Task, Trial, GiftPack };

    void Claim(Func func, int configId, int owner) { owners[{func, configId}].insert(owner); }
    /// Drops the owner's claim; true when no other owner is left, so the record may go.
    bool Release(Func func, int configId, int owner) {
        auto it = owners.find({func, configId});
        if (it == owners.end()) return true;
        it->second.erase(owner);
        if (!it->second.empty()) return false;
        owners.erase(it);
        return true;
    }
    /// Whether another owner than `owner` holds a claim.
    bool HasOtherOwner(Func func, int configId, int owner) const {
        auto it = owners.find({func, configId});
        return it != owners.end() && (it->second.size() > 1 || !it->second.contains(owner));
    }
    void Clear() { owners.clear(); }

private:
    std::map<std::pair<Func, int>, std::set<int>> owners;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ActivityFuncOwners;
